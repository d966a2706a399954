/*
 * Plays the turn announcement and the screen transition and turns their ends into battle messages.
 * PlayOn starts an animation and attaches a completion listener; that leads through
 * EndTrackEntryDelegate to EndAnimation, which picks the message and the clean-up by the
 * animation's name. If nothing can be played, PlayOn calls EndAnimation itself, so the battle
 * never waits for a missing effect. Apart from this, EndedCardIssue counts the ended deals of a
 * phase until ResetPhaseNotice starts the count again.
 */
#include "battle/view/hud/UIBattleDirectionBase.h"

#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"

using ID = MessageID;

namespace
{

/// Hides the transition effect and forgets what it played.
void ClearAndHide(engine::skeleton::SkeletonGraphic* fx)
{
    if (fx == nullptr)
        return;
    if (fx->GetAnimationState())
        fx->GetAnimationState()->ClearTracks();
    fx->GameObject().SetActive(false);
}

} // namespace

void UIBattleDirectionBase::SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

void UIBattleDirectionBase::SetActive(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure, bool active)
{
    if (engine::skeleton::SkeletonGraphic* f = figure.Get())
        f->GameObject().SetActive(active);
}

void UIBattleDirectionBase::ScreenIn(const engine::Payload& data)
{
    // Stored before PlayOn, because a missing figure or animation ends inside that call and
    // EndAnimation reads the flag there.
    _screenInStop = data.ValueOr<bool>(false);
    PlayOn(ScreenFx.Get(), Animaiton_ScreenIn);
}

void UIBattleDirectionBase::ScreenOut()
{
    PlayOn(ScreenFx.Get(), Animaiton_ScreenOut);
}

void UIBattleDirectionBase::EndedCardIssue()
{
    // Once the notice is out, further deals in the phase are not even counted.
    if (_waveStart)
        return;
    if (++_checkEndedCardIssue == 2)
    {
        SendMessage(ID::Event_Battle_BeginePhaseNotice);
        SendMessage(ID::Event_Battle_EndedPhaseNotice);
        _waveStart = true;
    }
}

void UIBattleDirectionBase::ResetPhaseNotice()
{
    _waveStart = false;
    _checkEndedCardIssue = 0;
}

void UIBattleDirectionBase::PlayOn(engine::skeleton::SkeletonGraphic* figure, const char* animation)
{
    if (figure == nullptr)
    {
        // A scene without the figure goes on as if the animation had played.
        EndAnimation(animation);
        return;
    }
    figure->GameObject().SetActive(true);
    engine::skeleton::AnimationState* state = figure->GetAnimationState();
    if (state == nullptr || !state->Data().FindAnimation(animation))
    {
        EndAnimation(animation);
        return;
    }
    // A listener from an earlier run is removed first. Otherwise its id would be overwritten
    // below, it could no longer be removed, and one end would be reported twice.
    DetachHandler(figure);
    int& listener = figure == ScreenFx.Get() ? _screenListener : _turnListener;
    // The listener holds a handle and not the bare pointer, as the direction may be gone when the
    // animation completes.
    listener = state->AddCompleteListener(
        [self = engine::Ref<UIBattleDirectionBase>(this)](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
            if (self)
                self->EndTrackEntryDelegate(entry);
        });
    state->SetAnimation(0, animation, false);
}

void UIBattleDirectionBase::DetachHandler(engine::skeleton::SkeletonGraphic* figure)
{
    if (figure == nullptr || figure->GetAnimationState() == nullptr)
        return;
    int& listener = figure == ScreenFx.Get() ? _screenListener : _turnListener;
    if (listener != 0)
        figure->GetAnimationState()->RemoveListener(listener);
    // Zero means that no listener is attached, so a second detach does nothing.
    listener = 0;
}

void UIBattleDirectionBase::EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
{
    if (entry)
        EndAnimation(entry->AnimationName());
}

void UIBattleDirectionBase::EndAnimation(const std::string& name)
{
    if (name == Animaiton_Ally || name == Animaiton_Enemy)
    {
        SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        DetachHandler(TurnDirection.Get());
        SetActive(TurnDirection, false);
    }
    else if (name == Animaiton_ScreenIn)
    {
        DetachHandler(ScreenFx.Get());
        if (!_screenInStop)
            ClearAndHide(ScreenFx.Get());
        // Sent last, because the receivers run inside this call. If one starts the next
        // transition, the listener slot is already free and the clearing above cannot wipe the new
        // animation.
        SendMessageImmediate(ID::Event_Battle_ScreenIn_End);
    }
    else if (name == Animaiton_ScreenOut)
    {
        DetachHandler(ScreenFx.Get());
        ClearAndHide(ScreenFx.Get());
        SendMessageImmediate(ID::Event_Battle_ScreenOut_End);
    }
}
