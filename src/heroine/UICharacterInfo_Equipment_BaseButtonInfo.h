#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

/// On the equipment tab: the row holding the enhance and the enchant buttons. It keeps the
/// player model; the buttons keep the look the template gives them.
class UICharacterInfo_Equipment_BaseButtonInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> EnhanceButton;
    engine::Ref<engine::GameObject> EnchantButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

protected:
    void AddMessageListener() override;
};
