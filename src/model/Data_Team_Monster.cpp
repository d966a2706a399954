/*
 * Builds the monsters of a stage phase and readies them for battle. The placement constructor
 * turns each usable row into a record with position, level, gold and reward box, while the test
 * constructor takes finished monsters and places. Both end in PlayReady, so the records start with
 * recomputed stats and full hit points. Later calls work through the shared monster models inside
 * the records: a debuff changes the same objects that SlotCharacterList and GetMonsterInfo hand
 * out. Set the debuff after PlayReady, because PlayReady clears formation stats first.
 */
#include "model/Data_Team_Monster.h"

#include <fmt/format.h>

#include "game/GameFormula.h"
#include "engine/Log.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Formation.h"
#include "model/ModelMath.h"
#include "model/ModelRandom.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

// Adds the passive skills named by a "#"-separated id text, in text order.
void AddPassiveSkills(Data_Character_Monster& monster, const std::string& passiveIDs)
{
    // A monster without passives is normal, so an empty text ends here without an error line.
    if (passiveIDs.empty())
        return;
    for (std::string_view part : ModelMath::Split(passiveIDs, '#'))
    {
        // A part that is no number costs only itself: the error is logged and the loop goes on
        // with the next part.
        if (auto id = ModelMath::ParseInt(part))
            monster.AddPassiveSkill(*id);
        else
            engine::Log::Error(fmt::format("Monster {}: passive id \"{}\" is no number", monster.ID(), part));
    }
}

} // namespace

Data_Team_Monster::MonsterInfo::MonsterInfo(int32_t x, int32_t z, std::shared_ptr<Data_Character_Monster> monsterData,
                                            int32_t rewardGold, int32_t rewardBoxGrad, Type_Boss bossType,
                                            std::string turnEndMacro, std::string teamTurnEndMacro)
    : MonsterData(std::move(monsterData)), X(x), Z(z), RewardGold(rewardGold), RewardBoxGrade(rewardBoxGrad),
      BossType(bossType), TurnEndMacro(std::move(turnEndMacro)), TeamTurnEndMacro(std::move(teamTurnEndMacro))
{
}

Data_Team_Monster::Data_Team_Monster(
    int32_t power, const std::vector<std::shared_ptr<const Table_Stage_enemy_placement>>& placementTableDataList,
    int32_t rewardGold, std::vector<int32_t>& rewardBoxList, int32_t stageLevel, int32_t stageSkillLevel,
    bool onlyStageLevel)
    : _power(power)
{
    // Counts all rows, including those skipped below. The early return also keeps the divisions by
    // n away from zero.
    const auto n = static_cast<int32_t>(placementTableDataList.size());
    if (n == 0)
        return;
    // Integer division drops the rest, so it is kept apart: 100 gold over 3 rows gives a share of
    // 33 and a remainder of 1.
    const int32_t share = rewardGold / n;
    const int32_t remainder = rewardGold % n;
    for (int32_t i = 0; i < n; ++i)
    {
        const auto& row = placementTableDataList[static_cast<size_t>(i)];
        // An absent row leaves before the draw below and so uses up no box, unlike a row whose
        // enemy is missing.
        if (!row)
            continue;
        int32_t x = 0, z = 0;
        // The table counts places from 1, the grid from 0: "2.3" becomes X 1, Z 2. An unreadable
        // text is logged and the monster is still built, at (0, 0).
        if (auto place = ModelMath::ParseIntPair(row->enemy_formation_info, '.'))
        {
            x = place->first - 1;
            z = place->second - 1;
        }
        else
        {
            engine::Log::Error(fmt::format("Stage placement {}: enemy_formation_info \"{}\" is not two numbers joined "
                                           "by .",
                                           row->stage_id, row->enemy_formation_info));
        }
        // The box is drawn for every row, also for one whose enemy turns out to be missing.
        int32_t boxGrade = 0;
        // Rows draw in table order until the list is empty; later rows keep grade 0. With two
        // boxes over three rows, chance decides which box goes to which of the first two rows.
        if (!rewardBoxList.empty())
        {
            const int32_t pick = ModelRandom::Range(0, static_cast<int32_t>(rewardBoxList.size()));
            boxGrade = rewardBoxList[static_cast<size_t>(pick)];
            // Taking the grade out of the caller's list keeps one box from being given twice.
            // Boxes beyond the number of rows stay in that list.
            rewardBoxList.erase(rewardBoxList.begin() + pick);
        }
        auto enemy = Table_Manager::Instance().GetData<Table_Enemy>(row->enemy_id);
        if (!enemy)
        {
            engine::Log::Error(fmt::format("ENEMY ID:{}", row->enemy_id));
            continue;
        }
        // The sum is formed in 64 bits and then clamped, so large table values cannot overflow.
        // Row level 2 with stage level 5 gives 7; with onlyStageLevel the row's level is ignored.
        const int32_t level =
            onlyStageLevel ? stageLevel : ModelMath::ClampToInt(static_cast<int64_t>(row->level) + stageLevel);
        auto monster = std::make_shared<Data_Character_Monster>(enemy, level, stageSkillLevel,
                                                                row->appear_direction_macro, row->passive_id);
        AddPassiveSkills(*monster, row->passive_id);
        // The remainder belongs to the last row, not to the last monster built. If that row is
        // skipped, the remainder is lost along with its share.
        const int32_t gold = share + (i == n - 1 ? remainder : 0);
        _monsterInfoList.push_back(std::make_shared<MonsterInfo>(x, z, std::move(monster), gold, boxGrade,
                                                                 static_cast<Type_Boss>(row->boss_check),
                                                                 row->pattern_char_macro, row->pattern_team_macro));
    }
    PlayReady();
}

Data_Team_Monster::Data_Team_Monster(const std::vector<std::shared_ptr<Data_Character_Monster>>& monsterDataList,
                                     const std::vector<engine::Vector2>& posList)
{
    // Places are matched by position in the input list. An absent monster gets no record, yet the
    // monsters after it keep their own places.
    for (size_t i = 0; i < monsterDataList.size(); ++i)
    {
        const auto& monster = monsterDataList[i];
        if (!monster)
            continue;
        // The monster objects are the caller's, so the skills are added to them in place.
        AddPassiveSkills(*monster, monster->PassiveIDs);
        engine::Vector2 position;
        if (i < posList.size())
            position = posList[i];
        else
            engine::Log::Error(fmt::format("Test phase: monster {} at position {} has no place", monster->ID(), i));
        // Positions here already count from 0, so nothing is subtracted: (2.7, 1.2) becomes X 2, Z
        // 1.
        _monsterInfoList.push_back(std::make_shared<MonsterInfo>(GameFormula::TruncToInt(position.x),
                                                                 GameFormula::TruncToInt(position.y), monster, 0, 0,
                                                                 Type_Boss::None, "", ""));
    }
    PlayReady();
}

std::vector<std::shared_ptr<Data_Character_Monster>> Data_Team_Monster::SlotCharacterList() const
{
    std::vector<std::shared_ptr<Data_Character_Monster>> monsters;
    for (const auto& info : _monsterInfoList)
        monsters.push_back(info->MonsterData);
    return monsters;
}

// The index counts records, not placement rows. If the second of three rows was skipped, index 1
// gives the third row's monster.
std::shared_ptr<Data_Team_Monster::MonsterInfo> Data_Team_Monster::GetMonsterInfo(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _monsterInfoList.size())
        return nullptr;
    return _monsterInfoList[static_cast<size_t>(index)];
}

std::shared_ptr<Data_Character> Data_Team_Monster::GetCharacterDataByIndex(int32_t slot) const
{
    auto info = GetMonsterInfo(slot);
    return info ? info->MonsterData : nullptr;
}

std::shared_ptr<Data_Team_Monster::MonsterInfo> Data_Team_Monster::BossInfo() const
{
    for (const auto& info : _monsterInfoList)
        if (info->BossType != Type_Boss::None)
            return info;
    return nullptr;
}

void Data_Team_Monster::PlayReady()
{
    for (const auto& info : _monsterInfoList)
    {
        // The order matters: formation stats go first so that UpdateStat works without them, and
        // Reset comes last so that hit points are refilled from the new stats.
        info->MonsterData->ResetFormationAllStat();
        info->MonsterData->UpdateStat();
        info->MonsterData->Reset();
    }
}

void Data_Team_Monster::SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>& formationData)
{
    // A formation without an effect on the other side returns before the loop, so current hit
    // points and an earlier debuff stay as they are.
    if (!formationData || formationData->EnemyAttribution() == Type_Attribution::None)
        return;
    for (const auto& info : _monsterInfoList)
    {
        // The earlier debuff is cleared before the new one is set, so that repeated calls replace
        // it and do not pile up.
        info->MonsterData->ResetFormationDebuffStat();
        info->MonsterData->SetFormationDebuffStat(formationData->EnemyAttribution(),
                                                  formationData->EnemyAttributionValue());
        info->MonsterData->UpdateStat();
        info->MonsterData->Reset();
    }
}

void Data_Team_Monster::SetMonsterHPInfo(const std::map<int32_t, int32_t>&) {}
