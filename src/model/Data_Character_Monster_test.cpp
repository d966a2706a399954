/*
 * Checks the monster model against two enemy rows: linear growth by level, skill indexes,
 * appearance names and scales, and the empty state without a row. The fixture loads the same rows
 * before each test, so the expected numbers can be traced back to the columns there. Log output is
 * recorded as well, and two of the tests also check which lines were written.
 */
#include "model/Data_Character_Monster.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Skill.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Skill_info.h"

namespace
{

using Stat = Type_Attribution;

class DataCharacterMonsterTest : public ::testing::Test
{
protected:
    DataCharacterMonsterTest()
    {
        // Row 1 has growth values, an empty second skill and a readable touch area. Row 2 has no
        // growth, no skills and an unreadable touch area, which leads to the fallback.
        tables.Set<Table_Enemy>(
            "id,name,monster_type,size,cd_fx_size,sd_touch_area_size,attack,defence,magic_defence,hp,critical,"
            "critical_value,critical_defence,dodge,hit,balance,attack_up,defence_up,magic_defence_up,hp_up,image_key,"
            "else_sd_key,else_sd_key_2,skill_id,skill2_id,special_skill_id\n"
            "1,mob_slime,0,12000,0,0.8#1.25,50,20,10,500,100,15000,30,40,900,60,5,2,1,120,slime,,glow,301,0,303\n"
            "2,mob_hero,1,10000,5000,bad,70,0,0,800,0,0,0,0,0,0,0,0,0,0,rival,wing,,0,0,0\n");
        tables.Set<Table_Skill_info>("id\n301\n303\n501\n502\n");
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                       "1,100\n"
                                       "4,10\n");
        tables.Load();
        // Drops whatever was recorded during loading, so the log checks see just the lines that
        // follow.
        log.Clear();
    }

    // Skill level is fixed at 2, which is where the level expected of skill 301 comes from.
    static std::shared_ptr<Data_Character_Monster> Monster(int32_t id, int32_t level)
    {
        return std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(id), level, 2,
                                                        "appear_jump", "");
    }

    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

TEST_F(DataCharacterMonsterTest, StatsGrowLinearlyAndTheMonsterIsReadyAtOnce)
{
    // Each level above 1 adds the growth column once: level 10 gives attack 50 + 9 × 5 = 95 and hp
    // 500 + 9 × 120 = 1580. Level 0 lands one step below the base, so attack is 45.
    const struct
    {
        int32_t level;
        int32_t attack, defence, hp;
    } cases[] = {{1, 50, 20, 500}, {10, 95, 38, 1580}, {0, 45, 18, 380}};
    for (const auto& c : cases)
    {
        auto monster = Monster(1, c.level);
        EXPECT_EQ(monster->GetUIStat(Stat::Attack), c.attack) << c.level;
        EXPECT_EQ(monster->GetUIStat(Stat::Physics_Defence), c.defence) << c.level;
        EXPECT_EQ(monster->GetUIStat(Stat::HP), c.hp) << c.level;
        EXPECT_EQ(monster->GetInGameStat(Stat::Attack), c.attack) << c.level;
        EXPECT_EQ(monster->GetCurrentStat(Stat::Attack), c.attack) << c.level;
        EXPECT_EQ(monster->CurrentHp, c.hp) << c.level;
        // The power rows weigh attack at 100% and hp at 10%: level 10 gives 95 + 158 = 253. The hp
        // values all divide evenly by 10, so rounding plays no part.
        EXPECT_EQ(monster->Power, c.attack + c.hp / 10) << c.level;
    }
    auto monster = Monster(1, 3);
    // These stats have no growth column, so level 3 still shows the row's own values; Resist,
    // Focus and Luck read `dodge`, `hit` and `balance`.
    EXPECT_EQ(monster->GetUIStat(Stat::Critical_Value), 15000);
    EXPECT_EQ(monster->GetUIStat(Stat::Resist), 40);
    EXPECT_EQ(monster->GetUIStat(Stat::Focus), 900);
    EXPECT_EQ(monster->GetUIStat(Stat::Luck), 60);
    EXPECT_EQ(monster->MaxLevel, 0);
}

TEST_F(DataCharacterMonsterTest, SkillsKeepTheirIndexWhenOneIsMissing)
{
    auto monster = Monster(1, 1);
    ASSERT_EQ(monster->SkillList().size(), 2u);
    EXPECT_EQ(monster->SkillList()[0]->ID(), 301);
    EXPECT_EQ(monster->SkillList()[1]->ID(), 303);
    // List position and skill index differ here: the missing second skill takes no list entry, yet
    // 303 keeps index 2.
    EXPECT_EQ(monster->SkillList()[1]->SkillIndex(), 2);
    EXPECT_EQ(monster->SkillList()[1]->Type, Type_Skill::Awaken);
    EXPECT_EQ(monster->SkillList()[0]->Level, 2);
    monster->AddPassiveSkill(501);
    monster->AddPassiveSkill(502);
    ASSERT_EQ(monster->SkillList().size(), 4u);
    EXPECT_EQ(monster->SkillList()[2]->SkillIndex(), 3);
    EXPECT_EQ(monster->SkillList()[3]->SkillIndex(), 4);
    EXPECT_EQ(monster->SkillList()[3]->Type, Type_Skill::Passive);
    EXPECT_EQ(monster->SkillList()[3]->Level, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataCharacterMonsterTest, AppearanceReadings)
{
    auto slime = Monster(1, 1);
    EXPECT_FLOAT_EQ(slime->Scale(), 1.2f);
    EXPECT_EQ(slime->ConditionScale(), 0.0f);
    EXPECT_EQ(slime->SDResourceName(), "sd_enemy_slime");
    EXPECT_EQ(slime->SDSubResourceName1(), std::nullopt);
    EXPECT_EQ(slime->SDSubResourceName2(), "sd_enemy_slime_glow");
    EXPECT_EQ(slime->SkillSoundName(), "slime");
    EXPECT_EQ(slime->GetCollisionSizeRate(), engine::Vector2(0.8f, 1.25f));
    EXPECT_EQ(slime->AppearDirectionMacroName, "appear_jump");

    auto rival = Monster(2, 1);
    // Monster type 1 takes its figure name from the ally pattern, where type 0 uses the enemy one.
    EXPECT_EQ(rival->MonsterType(), Type_Monster::Tavrin);
    EXPECT_EQ(rival->SDResourceName(), "sd_ally_rival_normal");
    EXPECT_EQ(rival->SDSubResourceName1(), "sd_ally_rival_normal_wing");
    EXPECT_FLOAT_EQ(rival->ConditionScale(), 0.5f);
    EXPECT_EQ(rival->GetCollisionSizeRate(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(log.Count("sd_touch_area_size \"bad\"", engine::LogType::Error), 1u);
}

TEST_F(DataCharacterMonsterTest, WithoutARowItStaysEmpty)
{
    Data_Character_Monster monster(nullptr, 5, 1, "", "");
    EXPECT_EQ(monster.ID(), 0);
    EXPECT_EQ(monster.Name(), "");
    EXPECT_TRUE(monster.SkillList().empty());
    EXPECT_EQ(monster.GetUIStat(Stat::HP), 0);
    EXPECT_EQ(monster.CurrentHp, 0);
}

} // namespace
