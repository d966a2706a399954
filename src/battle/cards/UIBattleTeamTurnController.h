#pragma once
// The team-turn sequencer: which side's team turn begins next, and its number in the phase.

#include <cstdint>

#include "core/MessageListener.h"

/// One per battle scene. The hands ask for a turn with `Call_Battle_NextTurnCheck` when they
/// are ready; the first turn of a phase begins on the second request (both sides have dealt),
/// the sides then alternate strictly and the turns are numbered from 1 across both. A request
/// during a turn or after the phase has ended is dropped: the hands ask again after their
/// next deal.
class UIBattleTeamTurnController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t TurnNumber() const { return _turnNumber; }
    bool AllyTurn() const { return _allyTurn; }
    bool TurnPlay() const { return _turnPlay; }

protected:
    void AddMessageListener() override;

private:
    void NextTurnCheck();
    void CheckTurn();

    int32_t _allyGroupID = 2;
    int32_t _enemyGroupID = 8;
    bool _allyTurn = true;
    bool _turnPlay = false;
    bool _phaseFinish = false;
    int32_t _turnNumber = 1;
    bool _firstTurnCheck = true;
    bool _firstMonsterCardIssueCehck = false;
};
