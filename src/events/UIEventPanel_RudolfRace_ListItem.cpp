/*
 * Moves a runner along the track by tweens and reports the end of each stage by message. A run
 * goes from `StartPositionX` to `EndPositionX` and ends in `ArriveEnd`; a win message for this
 * runner's id then leads to `PlayWinAnimation` and `CeremonyEnd`. Both stages share `_tween`,
 * which is killed before a new move so that two tweens don't write x at once. The animator's two
 * flags are set alongside the movement.
 */
#include "events/UIEventPanel_RudolfRace_ListItem.h"

#include <cmath>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"

// Runner --------------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_ListItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_RudolfRace_OnClick_GetReward);
    AddListener(MessageID::Call_RudolfRace_Win_Animation);
}

void UIEventPanel_RudolfRace_ListItem::OnMessage(MessageID msgID, MessageListener* sender,
                                                 const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_RudolfRace_OnClick_GetReward)
        InitRudolf();
    else if (msgID == MessageID::Call_RudolfRace_Win_Animation)
    {
        const auto info = data.As<RaceInfo>();
        // The win message names one runner, so each compares the id with its own; a runner without
        // data ignores it.
        if (info && RudolfInfo && info->rudolf.id == RudolfInfo->rudolf.id)
            PlayWinAnimation();
    }
}

float UIEventPanel_RudolfRace_ListItem::PositionX() const
{
    return GameObject().Transform().LocalPosition().x;
}

void UIEventPanel_RudolfRace_ListItem::ToStart()
{
    // The tween goes first, or its next step would overwrite the position set here.
    _tween.Kill();
    engine::Transform& transform = GameObject().Transform();
    // Only x is replaced, so the runner keeps its lane.
    engine::Vector3 position = transform.LocalPosition();
    position.x = StartPositionX;
    transform.SetLocalPosition(position);
}

void UIEventPanel_RudolfRace_ListItem::SetRun(bool isRun, bool isWin)
{
    if (!Animator)
        return;
    Animator->SetBool("isRun", isRun);
    Animator->SetBool("isWin", isWin);
}

void UIEventPanel_RudolfRace_ListItem::SetRudolf(std::shared_ptr<RaceInfo> data, bool /*isRestart*/)
{
    RudolfInfo = std::move(data);
    // The reset comes before the null check, so a runner given no data still stands idle at the
    // start, with its old image.
    ToStart();
    SetRun(false, false);
    if (!RudolfInfo)
        return;
    if (RudolfImg)
        RudolfImg->SetSprite(RudolfInfo->rudolfImg);
    // The name object marks a bet: a `cash` of 0 hides it, 1 or more shows it.
    UpdateBettingData(RudolfInfo->bettingDia.cash > 0);
}

void UIEventPanel_RudolfRace_ListItem::UpdateBettingData(bool isbet)
{
    kit::Show(RudolfName, isbet);
}

void UIEventPanel_RudolfRace_ListItem::SetRudolfEventEnd(const std::string& sprite)
{
    SetRun(false, false);
    if (RudolfImg)
        RudolfImg->SetSprite(sprite);
    kit::Show(RudolfName, false);
}

void UIEventPanel_RudolfRace_ListItem::InitRudolf()
{
    ToStart();
    SetRun(false, false);
}

void UIEventPanel_RudolfRace_ListItem::SetAniTime(float time)
{
    ToStart();
    SetRun(true, false);
    // Must be set before `DefaltTween`, which takes the run's length from `AniTime`.
    AniTime = time;
    DefaltTween();
}

void UIEventPanel_RudolfRace_ListItem::DefaltTween()
{
    // One of linear, sine in, sine out and sine in-out.
    Run(AniTime, engine::Random::Current().Range(1, 5));
}

void UIEventPanel_RudolfRace_ListItem::PlayRudolfAnimation(float time, int32_t type)
{
    ToStart();
    SetRun(true, false);
    Run(time, type);
}

void UIEventPanel_RudolfRace_ListItem::Run(float time, int32_t ease)
{
    // Always from the start, wherever the runner stood.
    ToStart();
    const engine::Ref<UIEventPanel_RudolfRace_ListItem> self(this);
    // The distance is 630 - (-114) = 744 units, so a linear run of 4 seconds covers 186 units a
    // second. The ease changes the pace on the way, not the arrival time, which depends on `time`
    // alone.
    _tween = engine::tween::LocalMoveX(GameObject().Transform(), EndPositionX, time)
                 .SetEase(engine::tween::EaseFromInt(ease))
                 .OnComplete(
                     [self]
                     {
                         if (auto* runner = self.Get())
                             runner->ArriveEnd();
                     });
}

void UIEventPanel_RudolfRace_ListItem::ArriveEnd()
{
    SetRun(false, false);
    // The data goes along so that the receiver can tell which runner arrived.
    SendMessage(MessageID::Call_RudolfRace_Arrive_End, RudolfInfo);
}

void UIEventPanel_RudolfRace_ListItem::PlayWinAnimation()
{
    if (Animator)
        Animator->SetBool("isWin", true);
    // Unlike `ToStart`, this keeps the position: the ceremony move begins wherever the runner
    // stands, after a full run at 630, which leaves 30 units to cover in one second.
    _tween.Kill();
    const engine::Ref<UIEventPanel_RudolfRace_ListItem> self(this);
    engine::Transform* transform = &GameObject().Transform();
    // Linear and snapped to whole units.
    _tween = engine::tween::To([transform] { return transform->LocalPosition().x; },
                               [transform](float x)
                               {
                                   engine::Vector3 p = transform->LocalPosition();
                                   // A tween value of 644.6 puts the runner at 645.
                                   p.x = std::round(x);
                                   transform->SetLocalPosition(p);
                               },
                               CeremonyPosition, 1.0f)
                 .SetTarget(engine::tween::Target(&GameObject()))
                 .SetEase(engine::tween::Ease::Linear)
                 .OnComplete(
                     [self]
                     {
                         if (auto* runner = self.Get())
                             runner->CeremonyEnd();
                     });
}

void UIEventPanel_RudolfRace_ListItem::CeremonyEnd()
{
    if (Animator)
        Animator->SetBool("isWin", false);
    // Sent without data, unlike the arrival message.
    SendMessage(MessageID::Call_RudolfRace_CeremonyEnd);
}
