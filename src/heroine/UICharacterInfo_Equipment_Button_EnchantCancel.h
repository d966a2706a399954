#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Drops the chosen scrolls; its `Window` shows only while a scroll is chosen.
class UICharacterInfo_Equipment_Button_EnchantCancel : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};
