/*
 * Drives an arena battle from one team turn to the next by answering messages. A turn's ready
 * notice is passed on as the end itself, and the end of a team turn either deals cards at once or
 * first asks for the damage-over-time notice. In that case the deal waits for the message that
 * ends the notice. The turn count and the group that ended last are kept between these messages,
 * and the finish flag makes a team turn's end do nothing.
 */
#include "battle/BattlePvPController.h"

#include <memory>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleCharacterCondition.h"

using ID = MessageID;

bool BattlePvPController::IsDotTurn(int32_t turn)
{
    // With 20 and 5, turn 25 passes (5 % 5 is 0) and turn 23 does not (3 % 5 is 3). The
    // greater-than test is needed because turn 15 would give -5 % 5, which is also 0.
    return turn == DotFirstTurn || (turn > DotFirstTurn && (turn - DotFirstTurn) % DotTurnStep == 0);
}

void BattlePvPController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_EndTeamTurn,
                  ID::Event_PvPBattle_EndBuffDirection, ID::Event_Battle_EndTurnReady, ID::Event_Battle_EndTeamTurnReady,
                  ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_BeginFinishAction, ID::Call_PvP3vs3_BattleSkip})
        AddListener(id);
}

void BattlePvPController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready: StartRoutine(PhaseNumberLater(engine::Ref<BattlePvPController>(this))); break;
    case ID::Event_Battle_BeginTeamTurn: ++_turn; break;
    case ID::Event_Battle_EndTeamTurn:
        if (_pvpFinish)
            break;
        // Kept in a field because the deal may come only after the notice, whose own payload is
        // not read. A payload without a number counts as group 0.
        _trunEndedGroupID = data.ValueOr<int32_t>(0);
        if (IsDotTurn(_turn))
            SendMessage(ID::Call_PvPBattle_BuffDirection);
        else
            IssueCards();
        break;
    case ID::Event_PvPBattle_EndBuffDirection:
        ApplyDot();
        IssueCards();
        break;
    // Both pass on at once, inside the call that announced the turn's end.
    case ID::Event_Battle_EndTurnReady: SendMessageImmediate(ID::Event_Battle_EndTurn, data); break;
    case ID::Event_Battle_EndTeamTurnReady: SendMessageImmediate(ID::Event_Battle_EndTeamTurn, data); break;
    case ID::Event_Battle_AllValkyrieDead:
        if (!_pvpFinish)
        {
            StopAllRoutines();
            _pvpFinish = true;
        }
        break;
    case ID::Event_Battle_BeginFinishAction: _pvpFinish = true; break;
    case ID::Call_PvP3vs3_BattleSkip: SendMessage(ID::Event_Battle_GameResult_Failure); break;
    default: break;
    }
}

engine::Routine BattlePvPController::PhaseNumberLater(engine::Ref<BattlePvPController> self)
{
    co_await engine::NextFrame();
    // The controller may be destroyed during the frame's wait, so the routine holds a Ref and
    // checks it before sending.
    if (self)
        self->SendMessage(ID::Event_PvPBattle_PhaseNumber);
}

void BattlePvPController::ApplyDot()
{
    // Without a registry no damage is sent, but the caller still issues the cards and the battle
    // goes on.
    if (CharacterController == nullptr)
        return;
    for (int32_t group : {CharacterGroupID::Ally, CharacterGroupID::Enemy})
        for (BattleCharacter* unit : CharacterController->GetCharacterList(group).value_or(
                 BattleCharacterController::CharacterList{}))
        {
            // A unit at 0 HP is passed over even if it is not yet marked dead.
            if (unit == nullptr || unit->IsDead || unit->CurrentHp() <= 0)
                continue;
            // The name carries the turn, so turn 20 sends "pvpdot20" and turn 25 "pvpdot25".
            auto dot = std::make_shared<Msg_BattleCharacterCondition_Dot>(
                DotName(_turn), FatigueCondition, engine::Ref<BattleCharacter>(unit),
                engine::Ref<BattleCharacter>(unit), DotValue, true, false, -1, std::nullopt);
            SendMessage(ID::Call_PvPBattle_BuffApply, engine::Payload(std::move(dot)));
        }
}

void BattlePvPController::IssueCards()
{
    SendMessage(ID::Event_Battle_UpdateTurn);
    SendMessageDelay(ID::Event_Battle_BeginCardIssue, engine::Payload(_trunEndedGroupID), CardIssueDelay);
}
