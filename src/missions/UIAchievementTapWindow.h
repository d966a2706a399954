#pragma once
// One tab page of the achievement window.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"

namespace engine
{
class GameObject;
}

/// Shows its page exactly while its own tab is selected.
class UIAchievementTapWindow : public MessageListener
{
public:
    UIAchievementTap Tap = UIAchievementTap::Tap1_Mission;
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
