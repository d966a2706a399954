#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
}

/// The claim: the box of the player's tier, usable while the server says the reward waits.
class UIRank_Button_Reward : public UIButtonBase
{
public:
    engine::Ref<UICommonRewardSlot> BoxIcon;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();
    bool _claiming = false;
};
