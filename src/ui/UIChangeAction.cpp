/*
 * Turns the show and hide messages into runs of the curtain, each of which locks input, plays one
 * animation and ends in OnAnimationEnd, which unlocks input and posts the report. Show plays at
 * once, while Hide goes through a delayed PlayOut. The graphic's active state tells a closed
 * curtain from an open one, and the two flags mark a run from its request to its end.
 */
#include "ui/UIChangeAction.h"

#include <string>

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"

void UIChangeAction::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _currentScreenFx = ScreenFx1;
    if (_currentScreenFx)
        _currentScreenFx->SetUnscaledTime(true);
}

void UIChangeAction::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_ChangeAction_Show);
    AddListener(MessageID::Call_ChangeAction_NewYearShow);
    AddListener(MessageID::Call_ChangeAction_Hide);
}

void UIChangeAction::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    _curtain.Stop();
}

void UIChangeAction::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_ChangeAction_Show:
    case MessageID::Call_ChangeAction_NewYearShow:
        Show();
        break;
    case MessageID::Call_ChangeAction_Hide:
        Hide();
        break;
    default:
        break;
    }
}

void UIChangeAction::Show()
{
    if ((_currentScreenFx && _currentScreenFx->GameObject().ActiveSelf()) || _showAnimation)
    {
        // No lock is sent on this path, since no animation is started here whose end would lift
        // it.
        SendMessage(MessageID::Event_ChangeAction_Showed);
        return;
    }
    _currentScreenFx = ScreenFx1;
    if (!_currentScreenFx)
    {
        // Without its graphic the curtain cannot close; whoever waits for it goes on at once.
        LogManager::LogError("UIChangeAction: no curtain graphic; reported closed at once");
        SendMessage(MessageID::Event_ChangeAction_Showed);
        return;
    }
    _currentScreenFx->SetUnscaledTime(true);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    // Set before Play because the end callback clears it; set afterwards, a callback arriving
    // during the call would leave it true.
    _showAnimation = true;
    _currentScreenFx->GameObject().SetActive(true);
    Play(Animaiton_ScreenIn);
}

void UIChangeAction::Hide()
{
    if (!_currentScreenFx)
        return;
    if (!_currentScreenFx->GameObject().ActiveSelf() || _hideAnimation)
    {
        SendMessage(MessageID::Event_ChangeAction_Hidden);
        return;
    }
    _hideAnimation = true;
    // The lock covers the half second of waiting as well as the animation.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    // The delayed call is not kept, so nothing cancels it; once the curtain is destroyed the weak
    // handle makes it do nothing.
    engine::tween::DelayedCall(
        HideDealy,
        [self = engine::Ref<UIChangeAction>(this)]
        {
            if (self)
                self->PlayOut();
        },
        true);
}

void UIChangeAction::PlayOut()
{
    if (_currentScreenFx)
        Play(Animaiton_ScreenOut);
}

void UIChangeAction::Play(std::string_view animation)
{
    _curtain.Play(*_currentScreenFx, animation,
                  [self = engine::Ref<UIChangeAction>(this)](std::string_view name)
                  {
                      if (self)
                          self->OnAnimationEnd(name);
                  });
}

void UIChangeAction::OnAnimationEnd(std::string_view animation)
{
    if (animation == Animaiton_ScreenIn)
    {
        _curtain.Stop();
        // The unlock is sent at once and the report only posted, so input is free before a
        // listener hears that the curtain is closed.
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        SendMessage(MessageID::Event_ChangeAction_Showed);
        _showAnimation = false;
    }
    else if (animation == Animaiton_ScreenOut)
    {
        _requestDirection = false;
        _curtain.Stop();
        // Drops "out" from the graphic, which would otherwise still name it as the current
        // animation after the curtain has opened.
        if (auto* state = _currentScreenFx->GetAnimationState())
            state->ClearTracks();
        _currentScreenFx->GameObject().SetActive(false);
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
        SendMessage(MessageID::Event_ChangeAction_Hidden);
        _hideAnimation = false;
    }
}
