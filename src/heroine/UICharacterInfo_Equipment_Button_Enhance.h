#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UIMaterialImage;
class UIMaterialString;

/// The gold cost against the gold held, and the enhance request; with no material chosen
/// its `Disable` marker shows and a click only explains why.
class UICharacterInfo_Equipment_Button_Enhance : public UIButtonBase
{
public:
    engine::Ref<UIMaterialString> GoldValue;
    engine::Ref<UIMaterialImage> GoldButtonImage;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    bool _effect = false;
    bool _autoMode = false;
};
