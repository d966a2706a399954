#pragma once
// The achievement window's controller.

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/NavigationTabs.h"

namespace engine
{
class GameObject;
}

/// The controller of "UIAchievement". It opens the stage-mission tab, keeps the content hidden
/// until the achievement counters have been asked for and answered, and turns every claim
/// reply of the four tabs into one reward dialog, an empty one too.
class UIAchievement : public MessageListener
{
public:
    using Tap = UIAchievementTap;

    /// The window's content, hidden from the start until the counters' reply.
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
};
