#pragma once
// The screen curtain inside a scene.

#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UICurtainAnimation.h"

namespace engine::skeleton
{
class SkeletonGraphic;
}

/// Closes over the screen on Call_ChangeAction_Show (playing "in") and reports
/// Event_ChangeAction_Showed; opens on Call_ChangeAction_Hide, 0.5 real seconds later
/// (playing "out"), and reports Event_ChangeAction_Hidden. A close while closed, or an open
/// while open, only reports. Input is locked from the start of each animation to its end.
/// The curtain plays on real time, so it also runs while the game is paused.
class UIChangeAction : public MessageListener
{
public:
    static constexpr std::string_view Animaiton_ScreenIn = "in";
    static constexpr std::string_view Animaiton_ScreenOut = "out";
    static constexpr float HideDealy = 0.5f;

    engine::Ref<engine::skeleton::SkeletonGraphic> ScreenFx1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Show();
    void Hide();
    void PlayOut();
    void Play(std::string_view animation);
    void OnAnimationEnd(std::string_view animation);

    engine::Ref<engine::skeleton::SkeletonGraphic> _currentScreenFx;
    bool _showAnimation = false;
    bool _hideAnimation = false;
    bool _requestDirection = false;
    UICurtainAnimation _curtain;
};
