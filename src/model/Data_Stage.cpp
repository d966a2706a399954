/*
 * Builds the battle of a stage: phases of monster teams, each with its share of the gold and
 * reward boxes. The constructors that take stage data lead to PlayReady, which calls BuildPhases
 * and then collects the reward rows of RewardTableID; a stage id without a row stops before that.
 * BuildPhases groups the placement rows by wave, splits the gold, reads box grades from Token and
 * creates the teams last, because each team is given its finished shares. The results are kept as
 * pairs of wave number and value, which the phase getters search.
 */
#include "model/Data_Stage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "engine/Log.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Team_Monster.h"
#include "model/ModelRandom.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"

namespace
{

// Searches by the stored wave number, not by position, so waves 1 and 3 are found as 1 and 3. The
// pointer leads into the given list and is valid only until that list changes; null means no such
// phase.
template <class Value> const Value* FindPhase(const std::vector<std::pair<int32_t, Value>>& phases, int32_t phase)
{
    for (const auto& [number, value] : phases)
        if (number == phase)
            return &value;
    return nullptr;
}

} // namespace

Data_Stage::Data_Stage() = default;

Data_Stage::~Data_Stage() = default;

Data_Stage::Data_Stage(int32_t stageID, std::string token, int32_t count)
{
    auto row = Table_Manager::Instance().GetData<Table_Stage>(stageID);
    if (!row)
    {
        engine::Log::Error(fmt::format("Data_Stage: no Stage row {}", stageID));
        // Token and play count are kept even without a row; no phases are built.
        Token = std::move(token);
        _stagePlayCount = count;
        return;
    }
    MapName = row->mapfile_name;
    StageType = static_cast<Type_Stage>(row->stage_type);
    WorldID = row->world_id;
    StageID = row->id;
    NeedEnergy = row->need_energy;
    NameKey = row->stage_name;
    Degree = row->stage_degree;
    StagePower = row->stage_atkpower;
    UIBackgroundName = row->info_background;
    RewardTableID = row->reward_table_id;
    RewardCharacterID = row->reward_character_id;
    RewardBox = row->info_reward_box;
    FirstRewardTableID = row->first_reward_table_id;
    // Token, StageID and RewardTableID have to be set before PlayReady, which reads the box digits
    // from the first, names the second in its error line and selects rewards by the third.
    Token = std::move(token);
    // Placements are looked up by the row's stage_enemy_data, not by the stage's own id.
    PlayReady(row->stage_enemy_data, row->stage_atkpower, row->stage_level, row->skill_level, row->gold);
    _stagePlayCount = count;
}

Data_Stage::Data_Stage(int32_t placementID, std::string mapName, int32_t stagePower, int32_t stageLevel,
                       int32_t monsterSkillLevel, int32_t stageRewardGold, Type_Stage stageType)
{
    MapName = std::move(mapName);
    StageType = stageType;
    PlayReady(placementID, stagePower, stageLevel, monsterSkillLevel, stageRewardGold);
}

void Data_Stage::PlayReady(int32_t checkStageID, int32_t stagePower, int32_t stageLevel, int32_t monsterSkillLevel,
                           int32_t stageRewardGold)
{
    // Passing nullopt lets each phase take its AI macro name from its placement rows.
    BuildPhases(checkStageID, stagePower, stageLevel, monsterSkillLevel, stageRewardGold, std::nullopt);
    // Emptied first, so a repeated call does not list the rewards twice. One id may have several
    // rows, and each becomes a reward.
    Rewards.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
        if (row->id == RewardTableID)
            Rewards.push_back({row->reward_type, row->reward_id, row->reward_count});
}

void Data_Stage::BuildPhases(int32_t checkStageID, int32_t stagePower, int32_t stageLevel, int32_t monsterSkillLevel,
                             int32_t stageRewardGold, const std::optional<std::string>& phaseAi)
{
    const auto& tables = Table_Manager::Instance();
    RewardGold = stageRewardGold;
    _monsterAIMacroFiles.clear();

    // The placement rows of each phase, phases in the order a wave first occurs.
    std::vector<std::pair<int32_t, std::vector<std::shared_ptr<const Table_Stage_enemy_placement>>>> phases;
    for (const auto& row : tables.GetDataList<Table_Stage_enemy_placement>())
    {
        if (row->stage_id != checkStageID)
            continue;
        // A linear search in a vector keeps the phases in order of first appearance, which a map
        // sorted by wave would lose. The rows of a wave need not be adjacent.
        auto phase = std::find_if(phases.begin(), phases.end(), [&row](const auto& p) { return p.first == row->wave; });
        if (phase == phases.end())
        {
            phases.emplace_back(row->wave, std::vector<std::shared_ptr<const Table_Stage_enemy_placement>>());
            phase = phases.end() - 1;
            // Runs only for the first row of a wave, so that row's phase_ai counts for the whole
            // phase and later ones are ignored. A given phaseAi replaces it in all phases.
            _monsterAIMacroFiles.emplace_back(row->wave, phaseAi ? *phaseAi : row->phase_ai);
        }
        phase->second.push_back(row);
        // With several boss rows the last one read decides the type, and likewise the image key
        // when its enemy row exists.
        if (row->boss_check != 0)
        {
            BossType = static_cast<Type_Boss>(row->boss_check);
            if (auto enemy = tables.GetData<Table_Enemy>(row->enemy_id))
                BossResouceKey = enemy->image_key;
        }
    }

    // Gold: an even share per phase, the last phase takes the remainder.
    const auto p = static_cast<int32_t>(phases.size());
    _monsterTeamRewarGold.clear();
    _monsterTeamRewarBox.clear();
    std::vector<int32_t> capacity;
    int32_t monsterCount = 0;
    for (int32_t i = 0; i < p; ++i)
    {
        // With 100 gold and 3 phases the shares are 33, 33 and 34. Without phases the loop does
        // not run, so there is no division by zero.
        const int32_t gold = RewardGold / p + (i == p - 1 ? RewardGold % p : 0);
        const auto rows = static_cast<int32_t>(phases[static_cast<size_t>(i)].second.size());
        // Capacity starts as the phase's number of monsters and counts down as boxes are handed
        // out.
        capacity.push_back(rows);
        _monsterTeamRewarBox.emplace_back(phases[static_cast<size_t>(i)].first, std::vector<int32_t>());
        _monsterTeamRewarGold.emplace_back(phases[static_cast<size_t>(i)].first, gold);
        monsterCount += rows;
    }

    // Reward boxes: each grade goes to a random phase that still has a monster without a box.
    ReadRewardBoxes();
    // With more boxes than monsters no team gets a box at all, though the grades stay in
    // RewardBoxGradeList. Equal numbers are allowed and give each monster's place one box.
    if (static_cast<int32_t>(RewardBoxGradeList.size()) > monsterCount)
    {
        LogManager::LogWarning("(RewardBoxGradeList.Count > monsterCount)");
    }
    else
    {
        for (int32_t grade : RewardBoxGradeList)
        {
            std::vector<size_t> open;
            for (size_t i = 0; i < capacity.size(); ++i)
                if (capacity[i] > 0)
                    open.push_back(i);
            // The check above ensures that a free place is left for each grade, so open is not
            // empty here. The draw is among phases, not monsters: a phase with one free place is
            // as likely as one with five.
            const size_t phase = open[static_cast<size_t>(ModelRandom::Range(0, static_cast<int32_t>(open.size())))];
            _monsterTeamRewarBox[phase].second.push_back(grade);
            --capacity[phase];
        }
    }

    _monsterTeamDic.clear();
    for (size_t i = 0; i < phases.size(); ++i)
    {
        // The three lists were filled in the same phase order, so index i means the same phase in
        // each.
        auto team = std::make_shared<Data_Team_Monster>(stagePower, phases[i].second, _monsterTeamRewarGold[i].second,
                                                        _monsterTeamRewarBox[i].second, stageLevel, monsterSkillLevel,
                                                        false);
        // When several teams have a boss, the last one in phase order is kept.
        if (auto boss = team->BossInfo())
            _bossData = boss->MonsterData;
        _monsterTeamDic.emplace_back(phases[i].first, std::move(team));
    }
}

// The token starts with one digit per reward box, 0 for none. A token that is shorter, or
// holds something other than a digit there, gives the boxes of the digits it has, with one
// error line.
void Data_Stage::ReadRewardBoxes()
{
    RewardBoxGradeList.clear();
    // An empty token means no boxes and is not an error.
    if (Token.empty())
        return;
    bool wellFormed = Token.size() >= static_cast<size_t>(TockenToRewardBoxCount);
    // Limits the loop to the characters present, so a short token is not read past its end.
    const size_t digits = std::min(Token.size(), static_cast<size_t>(TockenToRewardBoxCount));
    for (size_t i = 0; i < digits; ++i)
    {
        const char c = Token[i];
        if (c < '0' || c > '9')
        {
            // A wrong character is skipped without ending the loop, so digits behind it still
            // count. The error is logged once after the loop, however many there are.
            wellFormed = false;
            continue;
        }
        // Zeros leave no gap in the list: the digits 0, 2, 0 give the single grade 2, so a
        // position in the list is not a position in the token.
        if (c != '0')
            RewardBoxGradeList.push_back(c - '0');
    }
    if (!wellFormed)
        engine::Log::Error(fmt::format("Data_Stage {}: the battle token does not start with {} box digits", StageID,
                                       TockenToRewardBoxCount));
}

std::shared_ptr<Data_Team_Monster> Data_Stage::GetPhaseMonsterTeam(int32_t phase) const
{
    const auto* team = FindPhase(_monsterTeamDic, phase);
    return team ? *team : nullptr;
}

std::optional<std::string> Data_Stage::GetPhaseMonsterAIMacroFileName(int32_t phase) const
{
    const auto* name = FindPhase(_monsterAIMacroFiles, phase);
    // Returns a copy of the name; nullopt means that the stage has no such phase.
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

int32_t Data_Stage::MonsterPower() const
{
    // The stage counts as strong as its strongest phase, not as the sum: teams of 300, 500 and 400
    // give 500. Without teams the result is 0.
    int32_t power = 0;
    for (const auto& [phase, team] : _monsterTeamDic)
        power = std::max(power, team->Power());
    return power;
}
