#pragma once
// One tab button of the achievement window.

#include "engine/Ref.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
}

/// Selects its tab on a click; shows `Enable` while its tab is selected (drawn above its
/// siblings) and `Normal` otherwise.
class UIAchievement_Button_Tap : public UIButtonBase
{
public:
    UIAchievementTap Tap = UIAchievementTap::Tap1_Mission;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Normal;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
