#pragma once
// A playable stage: its identity and display data, the player's clear count, and its phases
// of monster teams with their gold, reward boxes and automatic-play graphs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Type_Stage.h"
#include "engine/Payload.h"

class Data_Character_Monster;
class Data_Team_Monster;

/// One stage of the story, difficulty, guild request and daily dungeon modes (from
/// `Table_Stage`), or a story-scenario battle built from a placement id; the tower and guild
/// raid forms and the developer test form derive from it. The phases are built once, in the
/// order in which a wave first occurs among the placement rows: each phase's monster team,
/// graph name, share of the stage's gold and the reward boxes the server's battle token
/// announces. Afterwards only the clear count changes.
class Data_Stage : public engine::PayloadObject
{
public:
    /// How many reward box digits the battle token starts with.
    static constexpr int32_t TockenToRewardBoxCount = 8;

    /// One possible reward of the stage.
    struct Reward
    {
        int32_t Type = 0;
        int32_t ID = 0;
        int32_t Count = 0;
    };
    using PhaseTeams = std::vector<std::pair<int32_t, std::shared_ptr<Data_Team_Monster>>>;

    /// An empty stage: numbers 0, no token, no phases.
    Data_Stage();
    /// The `Table_Stage` row `stageID` with the server's battle token and the clear count. A
    /// stage id without a row gives an empty stage, with one error line.
    Data_Stage(int32_t stageID, std::string token, int32_t count);
    /// A story-scenario battle from a placement id.
    Data_Stage(int32_t placementID, std::string mapName, int32_t stagePower, int32_t stageLevel,
               int32_t monsterSkillLevel, int32_t stageRewardGold, Type_Stage stageType);
    ~Data_Stage() override;
    Data_Stage(const Data_Stage&) = delete;
    Data_Stage& operator=(const Data_Stage&) = delete;

    std::string NameKey;
    Type_Stage StageType = Type_Stage::None;
    int32_t WorldID = 0;
    int32_t StageID = 0;
    std::string MapName;
    /// The server's battle token; "" when none.
    std::string Token;
    std::string BossResouceKey;
    Type_Boss BossType = Type_Boss::None;
    /// The box grades the token announces, in token order.
    std::vector<int32_t> RewardBoxGradeList;
    int32_t RewardGold = 0;
    int32_t NeedEnergy = 0;
    int32_t Degree = 0;
    /// Recommended power; also the power of every phase's team.
    int32_t StagePower = 0;
    std::string UIBackgroundName;
    int32_t RewardTableID = 0;
    int32_t RewardCharacterID = 0;
    std::string RewardBox;
    int32_t FirstRewardTableID = 0;
    std::vector<Reward> Rewards;

    /// Builds the phases from the placement rows of `checkStageID` (see the .cpp).
    virtual void PlayReady(int32_t checkStageID, int32_t stagePower, int32_t stageLevel, int32_t monsterSkillLevel,
                           int32_t stageRewardGold);

    bool IsCleared() const { return _stagePlayCount > 0; }
    int32_t PlayCount() const { return _stagePlayCount; }
    void SetStagePlayCount(int32_t count) { _stagePlayCount = count; }

    int32_t PhaseCount() const { return static_cast<int32_t>(_monsterTeamDic.size()); }
    const PhaseTeams& MonsterTeams() const { return _monsterTeamDic; }
    std::shared_ptr<Data_Team_Monster> GetPhaseMonsterTeam(int32_t phase) const;
    std::optional<std::string> GetPhaseMonsterAIMacroFileName(int32_t phase) const;
    /// True when no team exists for the next phase number.
    bool IsLastPhase(int32_t phase) const { return GetPhaseMonsterTeam(phase + 1) == nullptr; }
    std::shared_ptr<Data_Character_Monster> BossMonsterData() const { return _bossData; }
    /// The highest power among the phase teams; 0 without phases.
    int32_t MonsterPower() const;

protected:
    /// Steps 1 to 6 of the phase build, shared by every form. `phaseAi` replaces each
    /// phase's graph name when given.
    void BuildPhases(int32_t checkStageID, int32_t stagePower, int32_t stageLevel, int32_t monsterSkillLevel,
                     int32_t stageRewardGold, const std::optional<std::string>& phaseAi);

private:
    void ReadRewardBoxes();

    PhaseTeams _monsterTeamDic;
    std::vector<std::pair<int32_t, int32_t>> _monsterTeamRewarGold;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> _monsterTeamRewarBox;
    std::vector<std::pair<int32_t, std::string>> _monsterAIMacroFiles;
    int32_t _stagePlayCount = 0;
    std::shared_ptr<Data_Character_Monster> _bossData;
};
