/*
 * Press, release and the frame update drive one hold, whose steps become removal requests capped
 * at the last reported count.
 */
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "heroine/EnhanceHold.h"
#include "ui/UIButtonBase.h"

/// Removes pieces of one material while held, never more than are chosen.
class UICharacterInfo_Equipment_Button_EnchantListCancel : public UIButtonBase
{
public:
    int32_t ItemID = 0;
    engine::Ref<engine::GameObject> TriggerBtn;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnPress();
    void OnRelease();

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void Remove(int32_t pieces);

    EnhanceHold _hold;
    // Set by messages; a removal request doesn't lower it by itself.
    int32_t _hasCount = 0;
    float _targetRate = 0.0f;
    bool _autoMode = false;
};
