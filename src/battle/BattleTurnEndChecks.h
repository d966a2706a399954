#pragma once
// The count of a unit turn's and a team turn's running end checks, shared by the stage and
// maze phase drivers.

#include <array>
#include <cstdint>

#include "core/MessageID.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class MessageListener;

/// A turn closes when its last running end check has ended. The ready message starts the
/// count at 0 and names the turn (its unit, or its team's group); each check start counts
/// one more and each check end one less. The units send each start at once and each end
/// later, so the count cannot reach 0 before every start is in. Once a turn has closed, its
/// late check messages are ignored until the next ready message. A check begin that no unit
/// answers (every unit that would check fell in the same tick) closes its turn on the frame
/// after it, through `Unanswered`.
class BattleTurnEndChecks
{
public:
    enum class Closed
    {
        None,
        Turn,     // the unit turn's checks have all ended
        TeamTurn, // the team turn's checks have all ended
    };

    /// The eight messages `OnMessage` counts, for the owner to subscribe to.
    static constexpr std::array<MessageID, 8> Messages = {
        MessageID::Event_Battle_EndTurnReady,         MessageID::Event_Battle_EndTurnCheckBegin,
        MessageID::Event_Battle_EndTurnCheckMacroStart, MessageID::Event_Battle_EndTurnCheckMacroEnd,
        MessageID::Event_Battle_EndTeamTurnReady,     MessageID::Event_Battle_EndTeamTurnCheckBegin,
        MessageID::Event_Battle_EndTeamTurnCheckMacroStart, MessageID::Event_Battle_EndTeamTurnCheckMacroEnd};

    /// Counts one of `Messages` (others change nothing) and says which turn it closed.
    Closed OnMessage(MessageID msgID, const engine::Payload& data);
    /// Once a frame: closes a turn whose check began on an earlier frame and was started by
    /// no unit (the units start their checks inside the begin's delivery), so that a turn
    /// whose checking units all fell at once still ends.
    Closed Unanswered();

    /// At a team turn's end: the turn is updated at once, then its end checks begin (next
    /// frame), the team turn's ready message naming the group of `data`.
    static void BeginTeamTurnChecks(MessageListener& sender, const engine::Payload& data);

    /// The unit whose turn the checks close.
    BattleCharacter* TurnCharacter() const { return _endTrunCharacter.Get(); }
    /// The group whose team turn the checks close.
    int32_t TeamGroupID() const { return _endTeamGrouopID; }

private:
    int32_t _endTurnCheckCount = 0;
    int32_t _endTeamTurnCheckCount = 0;
    bool _endturn = false;
    bool _endTeamturn = false;
    int32_t _endTeamGrouopID = 0;
    int64_t _turnBegunFrame = -1;     // frame of the unit turn's check begin; -1 none since its ready
    int64_t _teamTurnBegunFrame = -1; // the same for the team turn
    engine::Ref<BattleCharacter> _endTrunCharacter;
};
