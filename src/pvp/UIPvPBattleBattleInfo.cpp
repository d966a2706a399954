/*
 * Runs the opening of an arena battle as a one-way sequence of steps. The ready message supplies
 * the mode, the season and who starts; the first-direction message then shows the banner, whose
 * completion leads to the turn announcement, and that one's completion sends the opening messages.
 * _step guards each handover, so a late or repeated completion is ignored. The ready message has
 * to come first, as the banner and the turn rely on what it stores.
 */
#include "pvp/UIPvPBattleBattleInfo.h"

#include <cstdint>

#include "battle/BattlePvPRound.h"
#include "records/Msg_BattleStageReady.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

void UIPvPBattleBattleInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(BattleInfo, false);
    kit::Show(Fx, false);
    kit::Show(TurnDirection, false);
}

void UIPvPBattleBattleInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_PvPBattle_Ready);
    AddListener(ID::Call_PvPBattle_FirstUIDirection);
}

void UIPvPBattleBattleInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            OnReady(*ready);
        break;
    case ID::Call_PvPBattle_FirstUIDirection:
        // _step never returns to Hidden, so a repeated message cannot restart the banner.
        if (_step == Step::Hidden)
            ShowBanner();
        break;
    default: break;
    }
}

void UIPvPBattleBattleInfo::OnReady(const Msg_BattlePvPReady& ready)
{
    // Without user data the season info keeps its former value, which is null at first.
    if (ready.UserData)
        _pvpSeasonInfo = ready.UserData->PvPSeasonInfo();
    _pvp3vs3 = ready.PvP3vs3;
    const BattlePvPRoundTeams teams = PvPRoundTeams(ready);
    // Equal powers give the player the first turn, as the ready panel shows it; a side without
    // a team counts as power 0.
    const int32_t allyPower = teams.Ally ? teams.Ally->Power() : 0;
    const int32_t enemyPower = teams.Enemy ? teams.Enemy->Power() : 0;
    // With 5000 against 4800 the player starts; with 4800 against 5000 the opponent does.
    _allyTurn = allyPower >= enemyPower;
}

void UIPvPBattleBattleInfo::ShowBanner()
{
    _step = Step::Banner;
    kit::Show(BattleInfo, true);
    kit::Show(Fx, true);
    // A 3v3 round opens with the versus banner, whose end shows the round's number.
    const char* first = _pvp3vs3 ? Animation_Vs : Animation_Fight;
    // With nothing to play no completion will ever come, so the handler is called directly to keep
    // the sequence moving.
    if (!Play(SkeletonGraphic.Get(), _bannerListener, first))
        OnBannerComplete(first);
}

// The caller passes the listener field that belongs to the figure, and the field is filled on
// first use. On false no animation was started, and the caller must advance the sequence itself.
bool UIPvPBattleBattleInfo::Play(engine::skeleton::SkeletonGraphic* figure, int& listener, const std::string& animation)
{
    if (figure == nullptr)
        return false;
    figure->GameObject().SetActive(true);
    engine::skeleton::AnimationState* state = figure->GetAnimationState();
    if (state == nullptr || !state->Data().FindAnimation(animation))
        return false;
    // Zero means not attached yet. The versus and round banners share one listener; adding a
    // second would report each completion twice.
    if (listener == 0)
    {
        // The address of the field tells the banner from the turn figure, since both come through
        // this method.
        const bool banner = &listener == &_bannerListener;
        listener = state->AddCompleteListener(
            [self = engine::Ref<UIPvPBattleBattleInfo>(this),
             banner](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
                // The callback holds a Ref, so it does nothing once this component is gone.
                if (!self || !entry)
                    return;
                if (banner)
                    self->OnBannerComplete(entry->AnimationName());
                else if (entry->AnimationName() == Animation_MyTurn || entry->AnimationName() == Animation_EnemyTurn)
                    self->EndTurnDirection();
            });
    }
    state->SetAnimation(0, animation, false);
    return true;
}

void UIPvPBattleBattleInfo::Detach(engine::skeleton::SkeletonGraphic* figure, int& listener)
{
    if (listener != 0 && figure != nullptr && figure->GetAnimationState() != nullptr)
        figure->GetAnimationState()->RemoveListener(listener);
    // Zeroed even when the figure is gone, so that a later Play would attach afresh.
    listener = 0;
}

void UIPvPBattleBattleInfo::OnBannerComplete(const std::string& name)
{
    // Once the step has moved on, a further completion must not end the banner twice.
    if (_step != Step::Banner)
        return;
    if (name == Animation_Vs)
    {
        std::string next;
        if (!_pvp3vs3)
            next = Animation_Fight;
        else
        {
            // The stored round counts from 0 and the animations from 1: a stored 1 plays
            // "ui_round_2". A missing value counts as 0 and plays "ui_round_1".
            const int32_t round =
                UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::PvP3vs3_Play).ValueOr<int32_t>(0);
            if (round >= 0 && round <= 2)
                next = std::string(Animation_Round) + std::to_string(round + 1);
        }
        // If the next animation cannot play, this calls itself with that name, which reaches
        // EndBanner below instead of this branch, so it nests just once.
        if (!next.empty() && !Play(SkeletonGraphic.Get(), _bannerListener, next))
            OnBannerComplete(next);
        return;
    }
    if (name == Animation_Fight || name.starts_with(Animation_Round))
        EndBanner();
}

void UIPvPBattleBattleInfo::EndBanner()
{
    // Set before anything else, so that banner completions are ignored from here on and
    // EndTurnDirection is let through.
    _step = Step::Turn;
    Detach(SkeletonGraphic.Get(), _bannerListener);
    kit::Show(BattleInfo, false);
    kit::Show(Fx, false);
    // Sent before the announcement starts, so listeners can learn who begins without waiting for
    // the animation.
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(_allyTurn));
    kit::Show(TurnDirection, true);
    if (!Play(TurnDirection.Get(), _turnListener, _allyTurn ? Animation_MyTurn : Animation_EnemyTurn))
        EndTurnDirection();
}

void UIPvPBattleBattleInfo::EndTurnDirection()
{
    // Lets the opening messages go out once, whether reached from the completion or directly from
    // EndBanner.
    if (_step != Step::Turn)
        return;
    _step = Step::Done;
    // The order of these sends is the order of the battle's opening steps; keep it when adding
    // one.
    SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
    SendMessage(ID::Call_Battle_ActionLeaderSkill);
    SendMessage(ID::Call_Battle_RandomShowMegaphone);
    // A 3v3 battle skips the passive. In 1v1 the season info sent here can be null if the ready
    // message had no user data.
    if (!_pvp3vs3)
        SendMessage(ID::Call_BattlePvP_ActionPvPPassive, engine::Payload(_pvpSeasonInfo));
    SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
    SendMessage(ID::Event_PvPBattle_FirstUIDirection_End);
    SendMessage(ID::Event_Battle_Encounter);
    SendMessage(ID::Call_Battle_FirstCardIssue);
    SendMessage(ID::Call_Battle_ShowCharacterInfoBar);
    Detach(TurnDirection.Get(), _turnListener);
    kit::Show(TurnDirection, false);
}
