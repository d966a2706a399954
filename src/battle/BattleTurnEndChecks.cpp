#include "battle/BattleTurnEndChecks.h"

#include "battle/BattleCharacter.h"
#include "core/MessageListener.h"

using ID = MessageID;

BattleTurnEndChecks::Closed BattleTurnEndChecks::OnMessage(MessageID msgID, const engine::Payload& data)
{
    switch (msgID)
    {
    case ID::Event_Battle_EndTurnReady:
        _endTurnCheckCount = 0;
        _endTrunCharacter = BattleCharacter::FromPayload(data);
        _endturn = false;
        break;
    case ID::Event_Battle_EndTurnCheckMacroStart:
        if (!_endturn)
            ++_endTurnCheckCount;
        break;
    case ID::Event_Battle_EndTurnCheckMacroEnd:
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

void BattleTurnEndChecks::BeginTeamTurnChecks(MessageListener& sender, const engine::Payload& data)
{
    sender.SendMessageImmediate(ID::Event_Battle_UpdateTurn);
    sender.SendMessage(ID::Event_Battle_EndTeamTurnReady, data);
    sender.SendMessage(ID::Event_Battle_EndTeamTurnCheckBegin);
}
