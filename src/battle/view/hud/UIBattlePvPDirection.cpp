/*
 * Stages a PvP battle on the HUD: it shows and hides the direction pieces as phases begin and end,
 * sends the phase start notice after the second ended deal, and runs the buff announcement. The
 * buff sequence is a chain of delayed calls, each as long as the animation just shown: the
 * announcement, then ShowBuffNotice, then Event_PvPBattle_EndBuffDirection. The chain still
 * reaches its end message when a piece is missing, so a listener waiting for it is not left
 * hanging.
 */
#include "battle/view/hud/UIBattlePvPDirection.h"

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using kit::Show;

} // namespace

// PvP direction -----------------------------------------------------------------------------

void UIBattlePvPDirection::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::ui::Image* picture = BuffNoticeCharacter.Get())
        ui_sprite::Apply(*picture, ResourceLoad::GetCharacterIllustImage(NoticeIllustImageKey, 0));
}

void UIBattlePvPDirection::Start()
{
    // Hides the pieces without the delay, so none of them shows before the first encounter.
    SetEnableDirectionUI(false, false);
}

void UIBattlePvPDirection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_StagePhaseEnd, ID::Event_Battle_EndedCardIssue, ID::Event_Battle_Encounter,
                  ID::Event_Battle_SkillAwakenActionBegin, ID::Event_Battle_SkillAwakenActionEnd,
                  ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure,
                  ID::Call_PvPBattle_BuffDirection})
        AddListener(id);
}

void UIBattlePvPDirection::SetEnableDirectionUI(bool enable, bool ani)
{
    if (ani && !enable)
    {
        // The list of handles is copied into the callback, which therefore does not need this
        // object to be alive 0.2 s later.
        engine::tween::DelayedCall(0.2f, [pieces = DirectionUIList] {
            for (const auto& piece : pieces)
                Show(piece, false);
        });
        return;
    }
    // Shown at once with the animation; without it every piece takes the state. Empty
    // entries of the list are skipped.
    for (const auto& piece : DirectionUIList)
        Show(piece, enable);
}

void UIBattlePvPDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_StagePhaseEnd: SetEnableDirectionUI(false, true); break;
    case ID::Event_Battle_EndedCardIssue:
        if (_waveStart)
            break;
        // The first ended deal brings the count to 1, the second to 2 and sends both notices in
        // this order. Later deals stop at the _waveStart check until the next encounter.
        if (++_checkEndedCardIssue == 2)
        {
            SendMessage(ID::Event_Battle_BeginePhaseNotice);
            SendMessage(ID::Event_Battle_EndedPhaseNotice);
            _waveStart = true;
        }
        break;
    case ID::Event_Battle_Encounter:
        SetEnableDirectionUI(true, true);
        // Both values are reset together; with _waveStart left true, the next phase would never
        // send its notice.
        _waveStart = false;
        _checkEndedCardIssue = 0;
        break;
    case ID::Event_Battle_SkillAwakenActionBegin: Show(InGameUI, false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: Show(InGameUI, true); break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure:
        // The HUD is destroyed and not hidden, so an awaken action that ends after the result
        // cannot bring it back.
        if (engine::GameObject* hud = InGameUI.Get())
            hud->Destroy();
        break;
    case ID::Call_PvPBattle_BuffDirection:
        SendMessage(ID::Event_PvPBattle_BeginBuffDirection);
        // Only the first request plays the full announcement, followed by text 0. Later ones go
        // straight to the notice with text 1, but the begin message goes out for both.
        if (_buffDirection)
        {
            ShowBuffNotice(1);
            break;
        }
        _buffDirection = true;
        if (engine::GameObject* announcement = PvPBuffDirection.Get())
        {
            announcement->SetActive(true);
            // The wait is the length of the announcement's current animator state, or zero without
            // an animator. The handle is checked in the callback because the battle view may be
            // gone by then.
            engine::tween::DelayedCall(AnimationLength(*announcement),
                                       [self = engine::Ref<UIBattlePvPDirection>(this)] {
                                           if (!self)
                                               return;
                                           Show(self->PvPBuffDirection, false);
                                           self->ShowBuffNotice(0);
                                       });
        }
        else
        {
            // Without the announcement the notice follows at once, so the sequence still
            // completes.
            ShowBuffNotice(0);
        }
        break;
    default: break;
    }
}

void UIBattlePvPDirection::ShowBuffNotice(int index)
{
    Show(PvPBuffNotice, true);
    // Exactly the text at index is shown and the others are hidden, which also clears the one from
    // an earlier notice. An index beyond the list hides them all.
    for (size_t i = 0; i < PvPBuffNoticeText.size(); ++i)
        Show(PvPBuffNoticeText[i], static_cast<int>(i) == index);
    engine::GameObject* notice = PvPBuffNotice.Get();
    // A missing notice gives a delay of zero, but the end message still goes through the same
    // callback.
    engine::tween::DelayedCall(notice ? AnimationLength(*notice) : 0.0f,
                               [self = engine::Ref<UIBattlePvPDirection>(this)] {
                                   if (!self)
                                       return;
                                   Show(self->PvPBuffNotice, false);
                                   self->SendMessage(ID::Event_PvPBattle_EndBuffDirection);
                               });
}

void UIBattlePvPDirection::AutoHideAnimator(engine::GameObject& element)
{
    // The element is held by handle, since it may be destroyed before the delay has passed.
    engine::tween::DelayedCall(AnimationLength(element), [ref = engine::Ref<engine::GameObject>(&element)] {
        Show(ref, false);
    });
}

float UIBattlePvPDirection::AnimationLength(engine::GameObject& element)
{
    const auto* animator = element.GetComponent<engine::skeleton::Animator>();
    // Zero for an object without an animator, which lets the delays built on it run out without a
    // wait.
    return animator ? animator->GetCurrentAnimatorStateInfo().length : 0.0f;
}

// Opening banner ----------------------------------------------------------------------------

// Stage notice ------------------------------------------------------------------------------

// Finish banner -----------------------------------------------------------------------------
