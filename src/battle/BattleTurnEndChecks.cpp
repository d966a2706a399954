/*
 * Keeps two independent counts of running end checks, one for a unit turn and one for a team turn,
 * and reports when either turn closes. OnMessage closes a turn on the end of its last check;
 * Unanswered, asked once a frame, closes one whose begin brought no start. Both set the same
 * closed flag, so a turn is reported at most once until the next ready message clears it.
 */
#include "battle/BattleTurnEndChecks.h"

#include "battle/BattleCharacter.h"
#include "core/MessageListener.h"
#include "engine/Time.h"

using ID = MessageID;

BattleTurnEndChecks::Closed BattleTurnEndChecks::OnMessage(MessageID msgID, const engine::Payload& data)
{
    switch (msgID)
    {
    case ID::Event_Battle_EndTurnReady:
        _endTurnCheckCount = 0;
        _endTrunCharacter = BattleCharacter::FromPayload(data);
        _endturn = false;
        _turnBegunFrame = -1;
        break;
    case ID::Event_Battle_EndTurnCheckBegin:
        if (!_endturn)
            _turnBegunFrame = engine::Time::FrameCount();
        break;
    case ID::Event_Battle_EndTurnCheckMacroStart:
        if (!_endturn)
            ++_endTurnCheckCount;
        break;
    case ID::Event_Battle_EndTurnCheckMacroEnd:
        // The count drops on every end of an open turn: from 2 to 1 it stays open, from 1 to 0 it
        // closes. An end at 0 leaves -1, so the next start and end still close nothing.
        if (!_endturn && _endTurnCheckCount-- == 1)
        {
            _endturn = true;
            return Closed::Turn;
        }
        break;
    case ID::Event_Battle_EndTeamTurnReady:
        _endTeamTurnCheckCount = 0;
        _endTeamturn = false;
        _endTeamGrouopID = data.ValueOr<int32_t>(0);
        _teamTurnBegunFrame = -1;
        break;
    case ID::Event_Battle_EndTeamTurnCheckBegin:
        if (!_endTeamturn)
            _teamTurnBegunFrame = engine::Time::FrameCount();
        break;
    case ID::Event_Battle_EndTeamTurnCheckMacroStart:
        if (!_endTeamturn)
            ++_endTeamTurnCheckCount;
        break;
    case ID::Event_Battle_EndTeamTurnCheckMacroEnd:
        if (!_endTeamturn && _endTeamTurnCheckCount-- == 1)
        {
            _endTeamturn = true;
            return Closed::TeamTurn;
        }
        break;
    default: break;
    }
    return Closed::None;
}

BattleTurnEndChecks::Closed BattleTurnEndChecks::Unanswered()
{
    // A count of 0 on an open turn means no check started: a started one that ended closed it.
    const int64_t frame = engine::Time::FrameCount();
    // A begin on frame 10 can be closed here from frame 11 on. If both turns are due, the unit
    // turn is reported first and the team turn on the next call.
    if (!_endturn && _turnBegunFrame >= 0 && _turnBegunFrame < frame && _endTurnCheckCount == 0)
    {
        _endturn = true;
        return Closed::Turn;
    }
    if (!_endTeamturn && _teamTurnBegunFrame >= 0 && _teamTurnBegunFrame < frame && _endTeamTurnCheckCount == 0)
    {
        _endTeamturn = true;
        return Closed::TeamTurn;
    }
    return Closed::None;
}

void BattleTurnEndChecks::BeginTeamTurnChecks(MessageListener& sender, const engine::Payload& data)
{
    sender.SendMessageImmediate(ID::Event_Battle_UpdateTurn);
    // The ready has to arrive before the begin, since it resets the begin's frame to -1.
    sender.SendMessage(ID::Event_Battle_EndTeamTurnReady, data);
    sender.SendMessage(ID::Event_Battle_EndTeamTurnCheckBegin);
}
