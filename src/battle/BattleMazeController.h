#pragma once
// The phase driver of a maze battle.

#include <cstdint>
#include <memory>

#include "battle/BattleTurnEndChecks.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Data_Maze;
class Data_Team_Monster;

/// Runs a maze floor's six phases: prepares each phase (resuming at the saved phase after a
/// revival reload), starts it, closes every unit turn and team turn once their turn-end graphs
/// have ended and, after a heroine's death, once the standby heroines have taken the fallen
/// slots (the count of BattleTurnEndChecks); moves on to the next phase through the buff
/// choice.
class BattleMazeController : public MessageListener
{
public:
    static constexpr float BuffSelectionDelay = 0.5f; // game seconds after a phase is prepared
    static constexpr float NextPhaseDelay = 1.0f;     // real seconds after the buff choice
    static constexpr float CardIssueDelay = 1.0f;     // game seconds

    /// Prepares the next phase (or the saved one after a revival).
    void PhaseReady();
    /// Starts the prepared phase after `delay` real seconds.
    void StartNextPhase(float delay);
    void UpdateWave();
    void SendEndTurn();

    int32_t Phase() const { return _phase; }
    bool LastPhase() const { return _lastPhase; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    static engine::Routine StartPhaseRoutine(engine::Ref<BattleMazeController> self, float delay);
    void BeginPhase();
    /// A closed unit turn or team turn goes on, after a heroine's death once the standby
    /// heroines have taken the fallen slots.
    void OnTurnChecksEnded();
    void OnTeamTurnChecksEnded();
    void ContinueAfterRevival();
    void IssueCards();

    int32_t _phase = 0;
    std::shared_ptr<Data_Maze> _mazeData;
    std::shared_ptr<Data_Team_Monster> _currentMonsterTeam;
    bool _lastPhase = false;
    bool _bossPhase = false;
    bool _turnReady = false;
    bool _playFinish = false;
    bool _nextPhaseCheck = false;
    bool _monsterAllDead = false;
    int32_t _currentTurnGroupID = 0;
    bool _endTurnSend = false;
    BattleTurnEndChecks _turnEndChecks;
    /// Goes on from a closed turn; false when `closed` is None.
    bool OnChecksClosed(BattleTurnEndChecks::Closed closed);
    bool _deadValyrie = false;
    int32_t _revivalCount = 0;
    bool _teamTurnEnd = false;
};
