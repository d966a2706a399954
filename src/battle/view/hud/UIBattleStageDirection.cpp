/*
 * Switches the battle HUD on and off as phases begin and end, and decides when a phase may start.
 * Begin and end messages of monster entrances move a counter; when it returns to zero, either the
 * all-ended message is posted or, in a boss phase, the turn announcement plays first. The
 * all-ended message also comes back to this object, which then shows the HUD and resets the phase
 * notice. Who gets the announced turn is settled earlier, when the stage ready message arrives.
 */
#include "battle/view/hud/UIBattleStageDirection.h"

#include "records/Msg_BattleStageReady.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"

using ID = MessageID;

void UIBattleStageDirection::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (IsMaze())
        SetActive(TurnDirection, false);
}

void UIBattleStageDirection::Start()
{
    SetActive(PhaseText, false);
    // Switches off each listed piece except DirectionInitShowUI, which stays visible until the
    // first phase.
    SetEnableDirectionUI(true, false, false);
    if (!IsMaze())
    {
        SetActive(TurnDirection, false);
        SetActive(RewardInfo, false);
    }
}

void UIBattleStageDirection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Event_Battle_EnterBossPhase, ID::Event_Battle_StagePhaseEnd,
                  ID::Event_Battle_EndedCardIssue, ID::Event_Battle_MonsterAearDirectionBegin,
                  ID::Event_Battle_MonsterAearDirectionEnd, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut, ID::Event_Battle_SkillAwakenActionBegin,
                  ID::Event_Battle_SkillAwakenActionEnd, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

// With `ani`, the two groups change one after the other: on enabling, the pieces come first and
// the reward information FadeDuration later; on disabling, the reward information goes first and
// the pieces follow. `initShow` counts only without `ani`.
void UIBattleStageDirection::SetEnableDirectionUI(bool initShow, bool enable, bool ani)
{
    const bool reward = !IsMaze();
    if (ani && enable)
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, true);
        if (reward)
            engine::tween::DelayedCall(
                FadeDuration, [info = RewardInfo] { SetActive(info, true); }, true);
    }
    else if (ani)
    {
        if (reward)
            SetActive(RewardInfo, false);
        // The callback holds its own copy of the list instead of `this`, so it does not depend on
        // this object still existing when the delay ends.
        engine::tween::DelayedCall(FadeDuration, [pieces = DirectionUIList] {
            for (const auto& piece : pieces)
                SetActive(piece, false);
        });
    }
    else
    {
        if (reward)
            SetActive(RewardInfo, enable);
        // The null test keeps an empty list entry from matching an empty DirectionInitShowUI.
        for (const auto& piece : DirectionUIList)
            SetActive(piece, enable || (initShow && piece.Get() != nullptr && piece.Get() == DirectionInitShowUI.Get()));
    }
}

void UIBattleStageDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        // A tie goes to the allies: 500 against 500 gives them the turn, 499 against 500 gives it
        // to the enemy. A record without team or stage leaves the former value, initially true.
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->AllyTeamData && ready->StageData)
            _allyTurn = ready->AllyTeamData->Power() >= ready->StageData->MonsterPower();
        break;
    case ID::Event_Battle_EnterBossPhase: _bossPhase = true; break;
    case ID::Event_Battle_StagePhaseEnd:
        _bossPhase = false;
        SetEnableDirectionUI(false, false, true);
        // Must come after the call above, which has just switched the reward information off; in
        // the reverse order it would stay hidden between phases.
        if (!IsMaze())
            SetActive(RewardInfo, true);
        break;
    case ID::Event_Battle_EndedCardIssue: EndedCardIssue(); break;
    case ID::Event_Battle_MonsterAearDirectionBegin: ++_checkMonsterApearDirectionCount; break;
    case ID::Event_Battle_MonsterAearDirectionEnd: MonsterAppearDirectionEnd(); break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd:
        _checkMonsterApearDirectionCount = 0;
        SetEnableDirectionUI(false, true, true);
        ResetPhaseNotice();
        break;
    case ID::Call_Battle_ScreenIn: ScreenIn(data); break;
    case ID::Call_Battle_ScreenOut: ScreenOut(); break;
    case ID::Event_Battle_SkillAwakenActionBegin: SetActive(InGameUI, false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: SetActive(InGameUI, true); break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure:
        if (engine::GameObject* hud = InGameUI.Get())
            hud->Destroy();
        break;
    default: break;
    }
}

// Two entrances begun and one ended leave the counter at 1, and nothing happens; the second end
// brings it to 0 and moves the phase on.
void UIBattleStageDirection::MonsterAppearDirectionEnd()
{
    --_checkMonsterApearDirectionCount;
    if (_checkMonsterApearDirectionCount != 0)
        return;
    if (IsMaze() || !_bossPhase)
    {
        SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        return;
    }
    // The all-ended message is not posted in this branch, because the phase has to wait for the
    // announcement to play.
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(_allyTurn));
    PlayOn(TurnDirection.Get(), _allyTurn ? Animaiton_Ally : Animaiton_Enemy);
    SendMessage(ID::Call_Audio_PlayFX,
                engine::Payload(_allyTurn ? Audio::ingame_effect_ally_turn : Audio::ingame_effect_enemy_turn));
}
