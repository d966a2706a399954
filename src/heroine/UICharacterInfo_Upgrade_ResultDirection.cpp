/*
 * Runs a timed star sequence behind an input lock. The screen's own shown event starts it, a
 * routine then plays animation and sound, and a subclass supplies the animator, level and sound.
 * `_running` and `_animationEnded` tell the message handler whether the lock still has to be
 * defended.
 */
#include "heroine/UICharacterInfo_Upgrade_ResultDirection.h"

#include <charconv>
#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/skeleton/Animator.h"

void UICharacterInfo_Upgrade_ResultDirection::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_UI_Showed);
    AddListener(MessageID::Call_InputEvent_Unlock);
}

void UICharacterInfo_Upgrade_ResultDirection::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_UI_Showed)
    {
        const auto* name = data.As<std::string>();
        // The payload names the screen that was shown, so other screens' events are ignored;
        // `_running` stops a repeated event from starting a second sequence.
        if (name == nullptr || *name != ScreenName() || _running)
            return;
        _running = true;
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
        PlayStars();
    }
    else if (msgID == MessageID::Call_InputEvent_Unlock && _running && !_animationEnded)
    {
        // Whoever unlocks during the sequence, the screen keeps input locked until its end.
        SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    }
}

void UICharacterInfo_Upgrade_ResultDirection::PlayStars()
{
    // `self` is a parameter because parameters are copied into the coroutine frame; a capture
    // would live in the temporary lambda, which is gone when the routine resumes.
    StartRoutine([](UICharacterInfo_Upgrade_ResultDirection* self) -> engine::Routine {
        co_await engine::WaitFrames(1);
        if (engine::skeleton::Animator* animator = self->StarAnimator())
            animator->SetTrigger("star" + std::to_string(self->StarLevel()));
        self->SendMessage(MessageID::Call_Audio_PlayFX, self->StarSound());
        co_await engine::WaitRealSeconds(DirectionDelay);
        // Set before the unlock goes out, otherwise `OnMessage` would answer this very unlock with
        // a new lock.
        self->_animationEnded = true;
        self->SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    }(this));
}

void UICharacterInfo_Upgrade_ResultDirection::Update()
{
    UIBase::Update();
    // A debugging aid: replays the stars without a new lock; its end unlocks again.
    if (_running && engine::Application::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::Key::A))
        PlayStars();
}
