/*
 * Turns the hands' requests into announcements of team turns. OnMessage keeps the flags up to
 * date, NextTurnCheck filters the requests by phase, and CheckTurn posts the turn. _turnPlay is
 * the gate between turns: CheckTurn closes it, and the end of a turn or of the phase opens it.
 */
#include "battle/cards/UIBattleTeamTurnController.h"

#include "battle/BattleCharacter.h"
#include "core/LogManager.h"

void UIBattleTeamTurnController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_Battle_CreatedAlly, MessageID::Event_Battle_CreatedMonster,
                         MessageID::Event_Battle_CreatedEnemy, MessageID::Evnet_Battle_TurnDecision,
                         MessageID::Call_Battle_NextTurnCheck, MessageID::Event_Battle_EndTeamTurn,
                         MessageID::Event_Battle_StagePhaseNumber, MessageID::Event_Battle_StagePhaseReady,
                         MessageID::Event_Battle_AllMonsterDead, MessageID::Event_Battle_AllValkyrieDead,
                         MessageID::Event_Battle_StagePhaseEnd})
        AddListener(id);
}

void UIBattleTeamTurnController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedAlly:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
            _allyGroupID = unit->GroupID;
        break;
    case MessageID::Event_Battle_CreatedMonster:
    // Monsters and enemies share one field, so the latest created unit decides: after an enemy of
    // group 4 the opposing turn is announced as 4 instead of the initial 8.
    case MessageID::Event_Battle_CreatedEnemy:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
            _enemyGroupID = unit->GroupID;
        break;
    case MessageID::Evnet_Battle_TurnDecision:
        // A payload without a bool keeps the side as it was.
        _allyTurn = data.ValueOr<bool>(_allyTurn);
        break;
    case MessageID::Call_Battle_NextTurnCheck:
        NextTurnCheck();
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        _turnPlay = false;
        break;
    case MessageID::Event_Battle_StagePhaseNumber:
    case MessageID::Event_Battle_StagePhaseReady:
        // _turnPlay stays as it is: if the phase changes during a turn, that turn has to end
        // before turn 1 of the new phase can begin. _allyTurn stays too, so an earlier decision
        // about the opening side holds.
        _phaseFinish = false;
        _turnNumber = 1;
        _firstTurnCheck = true;
        _firstMonsterCardIssueCehck = false;
        break;
    case MessageID::Event_Battle_AllMonsterDead:
    case MessageID::Event_Battle_AllValkyrieDead:
    case MessageID::Event_Battle_StagePhaseEnd:
        _phaseFinish = true;
        // The next phase opens with the allies unless a decision message says otherwise.
        _allyTurn = true;
        _turnPlay = false;
        _firstTurnCheck = true;
        _firstMonsterCardIssueCehck = false;
        break;
    default:
        break;
    }
}

void UIBattleTeamTurnController::NextTurnCheck()
{
    if (_phaseFinish)
        return;
    // Requests are counted, not told apart by side: the first sets the flag and returns, the
    // second clears _firstTurnCheck and goes on to CheckTurn.
    if (_firstTurnCheck)
    {
        // The first request of a phase only says that one side has dealt.
        if (!_firstMonsterCardIssueCehck)
        {
            _firstMonsterCardIssueCehck = true;
            return;
        }
        _firstTurnCheck = false;
    }
    CheckTurn();
}

void UIBattleTeamTurnController::CheckTurn()
{
    if (_turnPlay)
        return;
    LogManager::Instance().GameLog(LogManager::Tag::TURN,
                                   _allyTurn ? "아군 턴시작 --------------------------------------------------"
                                             : "적군 턴시작 --------------------------------------------------");
    SendMessage(MessageID::Event_Battle_BeginTeamTurn, engine::Payload(_allyTurn ? _allyGroupID : _enemyGroupID));
    _turnPlay = true;
    // Flipped after the group was sent, so from here _allyTurn names the side that comes next.
    // From the initial values, the first call sends group 2 and number 1, and the second sends 8
    // and 2.
    _allyTurn = !_allyTurn;
    SendMessage(MessageID::Event_Battle_BeginTeamTurnNumber, engine::Payload(_turnNumber));
    ++_turnNumber;
}
