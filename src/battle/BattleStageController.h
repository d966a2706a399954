#pragma once
// The phase driver of a stage battle.

#include <cstdint>
#include <memory>

#include "battle/BattleTurnEndChecks.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Data_Stage;
class Data_Team_Monster;
class Table_Story_low;

/// Brings the stage's monster teams in phase by phase, announces boss and last phases, decides
/// when a phase is over and closes every unit turn and team turn once all turn-end checks have
/// ended (the count of BattleTurnEndChecks). For a story battle it first plays the opening
/// scenario, the screen-in and -out.
class BattleStageController : public MessageListener
{
public:
    static constexpr float EndDelay = 0.1f;
    static constexpr int32_t GuildRaidBuffCount = 3;
    static constexpr float NextPhaseDelay = 0.5f;     // game seconds before the next phase
    static constexpr float CardIssueDelay = 1.0f;     // game seconds from a closed team turn to the next deal
    static constexpr float ScreenOutDelay = 1.0f;     // game seconds between screen-in and screen-out

    /// Starts the phase routine: the next phase's monsters after one frame.
    void UpdateWave();

    /// Posts a phase's arrival, in order: the end of the phase before (from phase 2), the
    /// monster team, the boss phase (and the main boss phase for a main or raid boss), and with
    /// `withNumber` the phase number and, on the last phase, the last phase.
    static void AnnouncePhase(MessageListener& sender, int32_t phase, const std::shared_ptr<Data_Team_Monster>& team,
                              bool lastPhase, bool withNumber);

    int32_t Phase() const { return _phase; }
    bool LastPhase() const { return _lastPhase; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    static engine::Routine PhaseRoutine(engine::Ref<BattleStageController> self);
    static engine::Routine PhaseLater(engine::Ref<BattleStageController> self, float seconds);
    /// The phase routine's body after its first frame; false when the phase has no team.
    bool EnterNextPhase();
    void OnReady(const engine::Payload& data);
    void OnAllMonsterDead();
    void ApplyGuildRaidBuffs();

    int32_t _phase = 0;
    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Team_Monster> _currentMonsterTeam;
    bool _lastPhase = false;
    bool _bossPhase = false;
    bool _turnReady = false;
    bool _playFinish = false;
    bool _nextPhaseCheck = false;
    bool _monsterAllDead = false;
    int32_t _currentTurnGroupID = 0;
    std::shared_ptr<const Table_Story_low> _storyTableData;
    bool _firstStory = true;
    BattleTurnEndChecks _turnEndChecks;
    /// Goes on from a closed turn; false when `closed` is None.
    bool OnChecksClosed(BattleTurnEndChecks::Closed closed);
};
