#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// The rebirth button: `Disable` without an avatar. A press or the tutorial's press asks for
/// the rebirth, never at the maximum rebirth, wherever the template puts the button.
class UICharacterInfo_Upgrade_Button_Rebirth : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();

    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
