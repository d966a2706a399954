#pragma once
// The scene curtain: closes before a scene load and opens after it.

#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UICurtainAnimation.h"

namespace engine::skeleton
{
class SkeletonGraphic;
}

/// In step with the scene switcher: Call_Scene_Load (after posting Event_SceneChange_Start)
/// or Event_SceneChange_Start_ActionBegin closes it ("in"), after which it posts
/// Event_SceneChange_Start_ActionEnd and the switcher loads; Event_SceneChange_End opens it
/// ("out"), after which it posts Event_SceneChange_End_ActionEnd. It locks input when it
/// starts closing and never unlocks it: the first window shown in the new scene does. It
/// plays on real time.
class UISceneChangeAction : public MessageListener
{
public:
    static constexpr std::string_view Animaiton_ScreenIn = "in";
    static constexpr std::string_view Animaiton_ScreenOut = "out";

    engine::Ref<engine::skeleton::SkeletonGraphic> ScreenFx;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void Close();
    void Open();
    void Play(std::string_view animation);
    void OnAnimationEnd(std::string_view animation);

    bool _animation = false;
    bool _requestDirection = false;
    UICurtainAnimation _curtain;
};
