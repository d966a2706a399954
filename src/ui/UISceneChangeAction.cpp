/*
 * Plays the curtain over a scene change and reports by message when each half is done. OnMessage
 * starts Close or Open, both go through Play, and OnAnimationEnd finishes the step according to
 * the animation's name. The active state of the ScreenFx object tells whether the curtain covers
 * the screen, and _animation is set while it moves. A request that does not suit these two is
 * dropped, not queued.
 */
#include "ui/UISceneChangeAction.h"

#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"

void UISceneChangeAction::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // On game time the curtain would stand still while the game is paused, and the end message
    // that the scene change waits for would not come.
    if (ScreenFx)
        ScreenFx->SetUnscaledTime(true);
}

void UISceneChangeAction::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Scene_Load);
    AddListener(MessageID::Event_SceneChange_Start_ActionBegin);
    AddListener(MessageID::Event_SceneChange_End);
}

void UISceneChangeAction::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    _curtain.Stop();
}

void UISceneChangeAction::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Scene_Load:
        // The start is announced first. If Event_SceneChange_Start_ActionBegin follows, its call
        // to Close finds the curtain already active and does nothing.
        MessageManager::SendMessage(MessageID::Event_SceneChange_Start);
        Close();
        break;
    case MessageID::Event_SceneChange_Start_ActionBegin:
        Close();
        break;
    case MessageID::Event_SceneChange_End:
        Open();
        break;
    default:
        break;
    }
}

void UISceneChangeAction::Close()
{
    // An active curtain is already closed or on its way, so a second request neither restarts it
    // nor locks input again.
    if (!ScreenFx || ScreenFx->GameObject().ActiveSelf() || _animation)
        return;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    _animation = true;
    ScreenFx->GameObject().SetActive(true);
    Play(Animaiton_ScreenIn);
}

void UISceneChangeAction::Open()
{
    if (!ScreenFx || !ScreenFx->GameObject().ActiveSelf() || _animation)
        return;
    _animation = true;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    Play(Animaiton_ScreenOut);
}

void UISceneChangeAction::Play(std::string_view animation)
{
    // The callback holds a Ref instead of a bare this, so an animation that ends after this
    // component is gone is ignored.
    _curtain.Play(*ScreenFx, animation,
                  [self = engine::Ref<UISceneChangeAction>(this)](std::string_view name)
                  {
                      if (self)
                          self->OnAnimationEnd(name);
                  });
}

void UISceneChangeAction::OnAnimationEnd(std::string_view animation)
{
    if (animation == Animaiton_ScreenIn)
    {
        // ScreenFx stays active after "in", which keeps the screen covered during the load and
        // lets Open pass its check later.
        _curtain.Stop();
        MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionEnd);
        _animation = false;
    }
    else if (animation == Animaiton_ScreenOut)
    {
        _requestDirection = false;
        _curtain.Stop();
        // The tracks are cleared before the object is hidden, so the finished "out" animation is
        // not left on them for the next closing.
        if (auto* state = ScreenFx->GetAnimationState())
            state->ClearTracks();
        ScreenFx->GameObject().SetActive(false);
        MessageManager::SendMessage(MessageID::Event_SceneChange_End_ActionEnd);
        _animation = false;
    }
}
