#include "model/Data_Character_Valkyrie.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Breaking_limits.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Equipment.h"
#include "tables/Table_House.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace
{

using Stat = Type_Attribution;

class DataCharacterValkyrieTest : public ::testing::Test
{
protected:
    DataCharacterValkyrieTest()
    {
        tables.Set<Table_Character>(
            "id,affiliation,grade,stat_id,skill_id,skill2_id,special_skill_id,passive_id,leader_skill_id,item1_eqip,"
            "item2_eqip,image_key,else_sd_key,else_sd_key_2,name\n"
            "1,1,4,10,1001,1002,1003,1004,1005,100,0,aria,wing,,hero_aria\n"
            "2,2,1,99,1001,1002,1003,1004,1005,100,0,bell,,,hero_bell\n");
        tables.Set<Table_Character_stat>(
            "id,grade,attack,defence,magic_defence,hp,critical,critical_value,critical_defence,dodge,hit,balance,"
            "attack_up,defence_up,magic_defence_up,hp_up\n"
            "10,4,100,50,40,1000,300,15000,200,100,900,50,25,5,4,120\n"
            "10,6,500,60,50,2000,400,16000,300,200,950,60,50,10,8,200\n");
        tables.Set<Table_Breaking_limits>(
            "limit_step,rebirth_grade,char_grade,attack_up,defence_up,magic_defence_up,hp_up,critical_up,attribution,"
            "attribution_value\n"
            "1,1,4,1000,0,0,1500,500,1,50\n"
            "2,3,4,2000,0,0,0,0,1,30\n"
            "3,2,4,0,0,0,0,0,2,-50\n"
            "4,1,5,0,0,0,0,0,1,999\n");
        tables.Set<Table_Equipment>("id,attribution1,attribution1_value\n"
                                    "100,1,10\n");
        tables.Set<Table_Skill_info>("id\n1001\n1002\n1003\n1004\n1005\n");
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                       "1,100\n"
                                       "100,200\n");
        tables.Set<Table_Tavrin_lv_exp>("level,account_exp_maximum\n"
                                        "1,100\n"
                                        "2,200\n");
        tables.Set<Table_Advancement>("advancement_id,max_level,equip_enhancement,open_ability\n"
                                      "0,20,5,0\n"
                                      "1,40,10,1\n"
                                      "2,60,15,2\n"
                                      "3,80,20,4\n");
        tables.Set<Table_House>("id,affiliation,page_number,attribution,attribution_value,position\n"
                                "11,1,1,1,7,1_1\n");
        tables.Set<Table_Content_resources>("key,file_type,icon_file_name\n"
                                            "1,2,icon_faction_rose\n");
        tables.Load();
        tables.UseTexts("hero_aria\tAria\n");
        log.Clear();
    }

    static std::shared_ptr<const Table_Character> Row(int32_t id)
    {
        return Table_Manager::Instance().GetData<Table_Character>(id);
    }
    static std::shared_ptr<Data_Character_Valkyrie> Heroine(int32_t level, int32_t rebirth, int32_t transcend = 0)
    {
        return std::make_shared<Data_Character_Valkyrie>(Row(1), level, 60, transcend, 10, 0, rebirth, 0, 3, 2, 1, 0,
                                                         0, false, 0);
    }

    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

TEST_F(DataCharacterValkyrieTest, UIStatsByLevelAndRebirth)
{
    const struct
    {
        int32_t level, rebirth;
        int32_t attack, defence, hp, critical;
    } cases[] = {
        {1, 0, 100, 50, 1000, 300},  // the stat row alone: no limit row for rebirth 0
        {11, 0, 350, 100, 2200, 300}, // + 10 levels of growth
        // Rebirth 1: the limit row adds 10 % of the base attack (10), 15 % of the base HP at
        // every level (150) and 5 % of the critical (15); its extra adds attack 50.
        {1, 1, 160, 50, 1150, 315},
        {11, 1, 410, 100, 2350, 315},
        // Rebirth 2: its own limit row has no rates; the extras of rebirth 1 and 2 count, and
        // the negative defence extra adds nothing.
        {1, 2, 150, 50, 1000, 300},
        // Rebirth 3: 20 % of the base attack, and both attack extras (50 + 30).
        {1, 3, 200, 50, 1000, 300},
    };
    for (const auto& c : cases)
    {
        auto heroine = Heroine(c.level, c.rebirth);
        EXPECT_EQ(heroine->GetUIStat(Stat::Attack), c.attack) << c.level << "/" << c.rebirth;
        EXPECT_EQ(heroine->GetUIStat(Stat::Physics_Defence), c.defence) << c.level << "/" << c.rebirth;
        EXPECT_EQ(heroine->GetUIStat(Stat::HP), c.hp) << c.level << "/" << c.rebirth;
        EXPECT_EQ(heroine->GetUIStat(Stat::Critical), c.critical) << c.level << "/" << c.rebirth;
        EXPECT_EQ(heroine->GetUIStat(Stat::Critical_Value), 15000);
        EXPECT_EQ(heroine->GetUIStat(Stat::Resist), 100);
        EXPECT_EQ(heroine->GetUIStat(Stat::Focus), 900);
        EXPECT_EQ(heroine->GetUIStat(Stat::Luck), 50);
        EXPECT_EQ(heroine->GetUIStat(Stat::None), 0);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataCharacterValkyrieTest, EquipmentAndResearchAddToTheUIStats)
{
    auto heroine = Heroine(1, 0);
    heroine->SetEquipmentLevel(0, 0);
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 110);
    auto board = std::make_shared<Data_Affiliation>(1);
    board->AddRuneData(Table_Manager::Instance().GetData<Table_House>(11));
    board->SetRuneLevel(11, 3);
    heroine->SetAffiliationData(board);
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 131);
    // A rune change reaches her at her next stat update only.
    board->SetRuneLevel(11, 4);
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 131);
    heroine->UpdateStat();
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 138);

    auto copy = std::dynamic_pointer_cast<Data_Character_Valkyrie>(heroine->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUIStat(Stat::Attack), 110); // equipment copied, research not
    EXPECT_EQ(copy->AffiliationData, nullptr);
    EXPECT_NE(copy->Active1Skill, heroine->Active1Skill);
    EXPECT_EQ(copy->Active1Skill->Level, 3);
    EXPECT_EQ(copy->Active1Skill->CharacterData(), copy.get());
    EXPECT_NE(copy->GetEquipment(0), heroine->GetEquipment(0));
    EXPECT_EQ(copy->GetInGameStat(Stat::Attack), 0);
}

TEST_F(DataCharacterValkyrieTest, TranscendenceRaisesTheGradeFromTheNextUpdate)
{
    auto heroine = Heroine(1, 0);
    EXPECT_EQ(heroine->OriginGrade(), Type_ValkyrieGrade::SSR);
    heroine->SetTranscend(2);
    EXPECT_EQ(static_cast<int32_t>(heroine->Grade()), 6);
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 100);
    heroine->UpdateStat();
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 500);
}

TEST_F(DataCharacterValkyrieTest, AMissingStatRowIsLoggedAndCountsZero)
{
    auto heroine = std::make_shared<Data_Character_Valkyrie>(Row(2), 5, 60, 0, 10, 0, 0, 0, 1, 1, 1, 0, 0, false, 0);
    EXPECT_EQ(log.Count("Not found StatTable - stat_id:99/ Grade:1", engine::LogType::Error), 1u); // one per UI update
    EXPECT_EQ(heroine->GetUIStat(Stat::HP), 0);
    heroine->SetEquipmentLevel(0, 0);
    EXPECT_EQ(heroine->GetUIStat(Stat::Attack), 10);
}

TEST_F(DataCharacterValkyrieTest, PowerCountsStatsAndSkillLevels)
{
    auto heroine = Heroine(1, 0);
    // Attack 100 × 1 + skill levels (3 + 2 + 1) × 2.
    EXPECT_EQ(heroine->Power, 112);
    heroine->Active1Skill->SetLevel(5);
    heroine->UpdatePower();
    EXPECT_EQ(heroine->Power, 116);
    heroine->SetLevel(11);
    EXPECT_EQ(heroine->Power, 350 + 16);
}

TEST_F(DataCharacterValkyrieTest, Growth)
{
    auto heroine = Heroine(1, 0);
    heroine->SetExp(50);
    EXPECT_FLOAT_EQ(heroine->ExpRate(), 0.5f);
    heroine->SetLevel(7); // no experience row for level 7
    EXPECT_EQ(heroine->ExpRate(), 0.0f);
    EXPECT_EQ(log.Count("has no experience cap", engine::LogType::Error), 1u);
    heroine->SetLevel(60);
    heroine->SetExp(12345);
    EXPECT_EQ(heroine->ExpRate(), 1.0f);
    EXPECT_TRUE(heroine->IsEnable());
    EXPECT_FALSE(Data_Character_Valkyrie(Row(1)).IsEnable());

    heroine->Awaken = 1;
    EXPECT_TRUE(heroine->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill));
    EXPECT_FALSE(heroine->IsEnableAbility(Type_OpenAbility_Awake::EquipmentEnchant));
    EXPECT_FALSE(heroine->IsMaxAwaken());
    heroine->Awaken = 3;
    EXPECT_TRUE(heroine->IsMaxAwaken());
    EXPECT_TRUE(heroine->IsEnableAbility(Type_OpenAbility_Awake::PassiveSkill));
    EXPECT_FALSE(heroine->IsEnableAbility(Type_OpenAbility_Awake::BreakingMaxLevel));
}

TEST_F(DataCharacterValkyrieTest, LevelAndAwakeningBands)
{
    const struct
    {
        int32_t level, awaken;
        int32_t levelAfterAwake; // brought into the band of the step
        int32_t awakenFromLevel; // the last step whose cap the level reached
    } cases[] = {
        {30, 2, 40, 0}, {70, 2, 60, 2}, {50, 2, 50, 1}, {10, 0, 10, 0}, {90, 3, 80, 3},
        {25, 9, 20, 0}, // a step without a row counts as the first
    };
    for (const auto& c : cases)
    {
        auto heroine = Heroine(c.level, 0);
        heroine->Awaken = c.awaken;
        heroine->UpdateLevelAwakeRebirthFromAwake();
        EXPECT_EQ(heroine->Level, c.levelAfterAwake) << c.level << "/" << c.awaken;
        heroine->Level = c.level;
        heroine->UpdateLevelAwakeRebirthFromLevel();
        EXPECT_EQ(heroine->Awaken, c.awakenFromLevel) << c.level << "/" << c.awaken;
    }
}

TEST_F(DataCharacterValkyrieTest, SkillsResourcesAndServerSlots)
{
    auto heroine = Heroine(1, 0);
    ASSERT_EQ(heroine->SkillList().size(), 5u);
    EXPECT_EQ(heroine->SkillList()[4], heroine->LeaderSkill);
    EXPECT_EQ(heroine->LeaderSkill->Type, Type_Skill::Leader);
    EXPECT_EQ(heroine->LeaderSkill->Level, 1);
    EXPECT_EQ(heroine->PassiveSkill->SkillIndex(), 3);
    EXPECT_EQ(heroine->AwakenSkill->ID(), 1003);
    EXPECT_EQ(heroine->Name(), "Aria");
    EXPECT_EQ(heroine->SDResourceName(), "sd_ally_aria_normal");
    EXPECT_EQ(heroine->SDSubResourceName1(), "sd_ally_aria_normal_wing");
    EXPECT_EQ(heroine->SDSubResourceName2(), std::nullopt);
    EXPECT_EQ(heroine->SkillSoundName(), "aria");
    EXPECT_EQ(heroine->Icon_Faction(), "icon_faction_rose");

    // Slots come from the server: one she does not have changes nothing.
    heroine->SetEquipmentLevel(2, 5);
    heroine->SetEquipmentEnchant(-1, 1, 1);
    EXPECT_EQ(heroine->GetEquipment(2), nullptr);
    EXPECT_EQ(log.Count("has no equipment slot", engine::LogType::Error), 3u);
    heroine->SetEquipmentUpgradeBonusPercent(1, 30);
    heroine->SetEquipmentUpgradeBonusPercent(1, -1);
    EXPECT_EQ(heroine->GetEquipment(1)->UpgradeBonusRate, 30);
}

TEST_F(DataCharacterValkyrieTest, WithoutARowSheIsEmpty)
{
    Data_Character_Valkyrie empty(nullptr);
    EXPECT_EQ(empty.ID(), 0);
    EXPECT_EQ(empty.Name(), "");
    EXPECT_TRUE(empty.SkillList().empty());
    EXPECT_EQ(empty.GetEquipmentValue(Stat::Attack), 0);
    empty.UpdateStat();
    EXPECT_EQ(empty.GetUIStat(Stat::Attack), 0);
}

} // namespace
