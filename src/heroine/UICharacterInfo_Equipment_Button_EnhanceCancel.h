#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Drops the chosen materials. Its `Window` shows only after a material was picked from
/// outside the popup (Event_CharacterInfo_Equipment_SelectedEnhanceItem); a new piece, a new
/// heroine, a cancel or a request hides it again.
class UICharacterInfo_Equipment_Button_EnhanceCancel : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
