#pragma once
// The monsters of one stage phase, each with its place, gold, reward box and boss kind.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "model/Data_Team.h"

class Data_Character_Monster;
class Table_Stage_enemy_placement;

/// One phase (wave) of a stage, built once from the phase's placement rows; its records never
/// change, the monster models inside them change during battle. The phase's gold is split
/// evenly over the monsters (the last one takes the remainder) and each reward box of the
/// phase goes to a random monster.
class Data_Team_Monster : public Data_Team
{
public:
    /// One monster of the phase, with what the placement row says about it.
    class MonsterInfo
    {
    public:
        MonsterInfo(int32_t x, int32_t z, std::shared_ptr<Data_Character_Monster> monsterData, int32_t rewardGold,
                    int32_t rewardBoxGrad, Type_Boss bossType, std::string turnEndMacro, std::string teamTurnEndMacro);

        std::shared_ptr<Data_Character_Monster> MonsterData;
        int32_t X = 0; // 0-based column on the battle grid
        int32_t Z = 0; // 0-based row
        int32_t RewardGold = 0;
        int32_t RewardBoxGrade = 0; // a `Type_BoxGrade`; 0 for none
        Type_Boss BossType = Type_Boss::None;
        std::string TurnEndMacro;     // graph run at the end of the monster's turn
        std::string TeamTurnEndMacro; // graph run at the end of the team's turn
    };

    /// The phase from its placement rows in table order. Every drawn box grade is taken out of
    /// `rewardBoxList`. A row whose enemy has no row is skipped with one error line (its gold
    /// share and drawn box are lost).
    Data_Team_Monster(int32_t power, const std::vector<std::shared_ptr<const Table_Stage_enemy_placement>>& placementTableDataList,
                      int32_t rewardGold, std::vector<int32_t>& rewardBoxList, int32_t stageLevel,
                      int32_t stageSkillLevel, bool onlyStageLevel);
    /// The developer test screen's phase: given monsters at given places, no rewards. A
    /// monster without a place stands at (0, 0), with one error line.
    Data_Team_Monster(const std::vector<std::shared_ptr<Data_Character_Monster>>& monsterDataList,
                      const std::vector<engine::Vector2>& posList);

    int32_t Power() const override { return _power; }
    const std::vector<std::shared_ptr<MonsterInfo>>& Monsters() const { return _monsterInfoList; }
    int32_t MonsterCount() const { return static_cast<int32_t>(_monsterInfoList.size()); }
    std::vector<std::shared_ptr<Data_Character_Monster>> SlotCharacterList() const;
    /// The record at `index`; none outside the list.
    std::shared_ptr<MonsterInfo> GetMonsterInfo(int32_t index) const;
    std::shared_ptr<Data_Character> GetCharacterDataByIndex(int32_t slot) const override;
    /// The first record with a boss kind, or none.
    std::shared_ptr<MonsterInfo> BossInfo() const;
    bool HasBoss() const { return BossInfo() != nullptr; }

    /// Fresh stats and full hit points for every monster.
    void PlayReady() override;
    void SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>& formationData) override;
    /// Kept for the callers; monster teams take no stored hit points.
    void SetMonsterHPInfo(const std::map<int32_t, int32_t>& hps);
    void Reset() {}

private:
    std::vector<std::shared_ptr<MonsterInfo>> _monsterInfoList;
    int32_t _power = 0;
};
