#pragma once

#include "engine/Ref.h"
#include "heroine/EnchantChoice.h"
#include "ui/UIButtonBase.h"

class UIMaterialImage;
class UIMaterialString;

/// The gold the picked row and the chosen scrolls cost, and the apply click.
class UICharacterInfo_Equipment_Button_EnchantApply : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonImage;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();

    EnchantChoice _choice;
};
