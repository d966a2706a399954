/*
 * Plays the enhancement result animation, then shows the result popup and closes the run. Play
 * keeps the message in _current and starts the animations; when the success or fail clip
 * completes, OnTrackComplete opens the popup, starts FillResult for the next frame and drops the
 * listener. Close puts both layers back to idle and posts the end message, and in automatic mode
 * it also posts the result and counts runs against _enhanCount.
 */
#include "heroine/UICharacterInfo_Equipment_EnhanceDirect.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceDirectClose.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "ui/UICharacterInfo_Equipment_Slot.h"
#include "ui/UIEnhanceDirection.h"
#include "ui/UIWorkshopAffiliationRune.h"

namespace
{

// A GameObject is switched itself, a component through the object it belongs to; an empty ref is
// passed over.
template <class C> void SetShown(const engine::Ref<C>& ref, bool shown)
{
    if constexpr (std::is_same_v<C, engine::GameObject>)
    {
        if (ref)
            ref->SetActive(shown);
    }
    else if (ref)
        ref->GameObject().SetActive(shown);
}

engine::skeleton::AnimationState* StateOf(const engine::Ref<engine::skeleton::SkeletonGraphic>& graphic)
{
    return graphic ? graphic->GetAnimationState() : nullptr;
}

} // namespace

void UICharacterInfo_Equipment_EnhanceDirect::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_EnhanceDirection_Play);
    AddListener(MessageID::Event_CharacterInfo_Equipment_EnhanceDirectClose);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
}

// The complete listener is taken off Front before the base class tears down.
void UICharacterInfo_Equipment_EnhanceDirect::OnDestroyImpl()
{
    Unsubscribe();
    MessageListener::OnDestroyImpl();
}

void UICharacterInfo_Equipment_EnhanceDirect::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_EnhanceDirection_Play:
        if (auto play = data.As<Msg_EnhanceDirection>())
            Play(std::move(play));
        break;
    case MessageID::Event_CharacterInfo_Equipment_EnhanceDirectClose:
        Close();
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance:
        if (const int32_t* count = data.As<int32_t>())
            _enhanCount = *count;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_EnhanceDirect::Play(std::shared_ptr<Msg_EnhanceDirection> data)
{
    _current = std::move(data);
    const Msg_EnhanceDirection& play = *_current;
    if (!enhance_result::DressLayers(play, Front.Get(), Back.Get(), DirectionAffiliationRune.Get()) &&
        DirectionEquipmentSlot)
    {
        DirectionEquipmentSlot->SetInfo(play.Equipment);
        SetShown(DirectionEquipmentSlot, true);
    }

    // Without a front animation state nothing can report completion, so the popup is not opened
    // from here.
    engine::skeleton::AnimationState* front = StateOf(Front);
    if (front == nullptr)
        return;
    // A second Play before the first has finished keeps the one listener; two would open the popup
    // and start FillResult twice.
    if (_completeListener < 0)
    {
        engine::Ref<UICharacterInfo_Equipment_EnhanceDirect> self(this);
        _completeListener = front->AddCompleteListener(
            [self](const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
            {
                if (self && entry)
                    self->OnTrackComplete(entry->AnimationName());
            });
    }
    if (!play.Succeed)
        if (engine::skeleton::AnimationState* back = StateOf(Back))
            back->SetAnimation(0, Animation_Idle_weapon_upgrade_start, false);
    front->SetAnimation(0, Animation_Idle_weapon_upgrade_start, false);
    // Queued on the same track, so the result clip follows the start clip instead of replacing it.
    front->AddAnimation(0, play.Succeed ? Animation_Succeed : Animation_Fail, false, 0.0f);
}

void UICharacterInfo_Equipment_EnhanceDirect::OnTrackComplete(const std::string& name)
{
    // The start clip completes on this listener too and must not open the popup.
    if (name != Animation_Succeed && name != Animation_Fail)
        return;
    if (UICharacterInfo_Equipment_EnhanceDirectClose* close = Popup.Get())
    {
        // Set before showing: showing starts the button's closing sequence.
        close->Auto = _autoMode;
        close->GameObject().SetActive(true);
    }
    StartRoutine(FillResult());
    Unsubscribe();
}

engine::Routine UICharacterInfo_Equipment_EnhanceDirect::FillResult()
{
    co_await engine::NextFrame();
    // _current is read after the wait, so if another Play came in between, its result is the one
    // shown.
    if (!_current)
        co_return;
    enhance_result::Fill(*this, *_current,
                         {EquipmentSlot.Get(), AffiliationRune.Get(), SucceedFx.Get(), FailFx.Get(), ItemName.Get(),
                          ResultText.Get()});
}

void UICharacterInfo_Equipment_EnhanceDirect::Close()
{
    SetShown(SucceedFx, false);
    SetShown(FailFx, false);
    for (const auto* layer : {&Front, &Back})
        if (engine::skeleton::AnimationState* state = StateOf(*layer))
        {
            // Clearing first removes a clip that is still queued, before the looping idle begins.
            state->ClearTracks();
            state->SetAnimation(0, Animation_Idle_weapon_upgrade, true);
        }
    if (!_autoMode)
    {
        SendMessageImmediate(MessageID::Event_EnhanceDirection_End);
        return;
    }
    ++_currentenhanCount;
    // A close with no play stored counts as a failure.
    const bool succeeded = _current && _current->Succeed;
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhanResult,
                         succeeded ? UICharacterInfo_Equipment::State::Success : UICharacterInfo_Equipment::State::Fail);
    // Sent after the result, because UICharacterInfo_Equipment_EnhanceCalcu resets its record of
    // chosen materials on this message.
    SendMessageImmediate(MessageID::Event_EnhanceDirection_End);
    // With _enhanCount 3 the first two closes only count up and the third sets both counters back
    // to 0; with _enhanCount 0 the first close already does so.
    if (_currentenhanCount >= _enhanCount)
    {
        _currentenhanCount = 0;
        _enhanCount = 0;
    }
}

// The id is tested first, so a call after the clip and another on destruction remove the listener
// once. Setting it back to -1 lets the next Play register afresh.
void UICharacterInfo_Equipment_EnhanceDirect::Unsubscribe()
{
    if (_completeListener < 0)
        return;
    if (engine::skeleton::AnimationState* front = StateOf(Front))
        front->RemoveListener(_completeListener);
    _completeListener = -1;
}
