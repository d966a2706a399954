// Tests of Data_Stage and its tower, guild raid and test forms. (A file named after
// Data_Stage alone would differ from the Data_Stage_Test class files only in letter case.)
#include "model/Data_Stage.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Stage_Test.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Team_Monster.h"
#include "model/ModelRandom.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower_list.h"

namespace
{

// gtest constructs a new fixture for each test, so the tables start the same each time. Their ids
// link to one another: the stage, tower and raid rows name placements and reward ids defined in
// the other tables, so changing one number here can shift the expected values of several tests.
class DataStageTest : public ::testing::Test
{
protected:
    DataStageTest()
    {
        tables.Set<Table_Enemy>("id,hp,image_key\n1,100,slime\n2,500,golem\n3,900,dragon\n");
        // A boss_check of 0 marks an ordinary monster; the tests expect 2 to give the Main boss
        // kind and 3 the Raid kind. Placement 10 holds six monsters, a number the reward box cases
        // rely on.
        tables.Set<Table_Stage_enemy_placement>(
            "stage_id,wave,phase_ai,enemy_id,boss_check,enemy_formation_info\n"
            // Placement 10: waves 1, 1, 2, 3, 3, 3 (the rows of a wave need not stand together).
            "10,1,ai_one,1,0,1.1\n"
            "10,2,ai_two,2,1,1.1\n"
            "10,1,ignored,1,0,1.2\n"
            "10,3,ai_three,1,0,1.1\n"
            "10,3,,3,2,1.2\n"
            "10,3,,1,0,1.3\n"
            // Placement 20: waves 1 and 3 only, one monster each.
            "20,1,ai_a,1,0,1.1\n"
            "20,3,ai_b,1,0,1.1\n"
            // Placement 30: one monster.
            "30,1,ai_c,2,0,1.1\n"
            // Placement 40: a raid boss without an enemy row after a boss with one.
            "40,1,,2,0,1.1\n"
            "40,1,,3,3,1.2\n");
        tables.Set<Table_Stage>("id,world_id,stage_name,stage_level,skill_level,stage_type,stage_degree,need_energy,"
                                "stage_atkpower,stage_enemy_data,gold,reward_table_id,first_reward_table_id,"
                                "mapfile_name,info_background,info_reward_box,reward_character_id\n"
                                "101,2,stage_101,5,3,3,2,6,4200,10,1000,7,8,map_forest,bg_101,box_101,12\n"
                                "102,2,stage_102,1,1,1,1,6,100,30,10,0,0,map_cave,,,0\n");
        // The two rows of id 7 have a row of id 8 between them, so a reward list must be gathered
        // by id, not by taking neighbouring rows.
        tables.Set<Table_Stage_reward>("id,reward_type,reward_id,reward_count\n"
                                       "7,1,1,500\n"
                                       "8,2,9,1\n"
                                       "7,3,40,2\n");
        // This floor uses placement 20 and reward id 8, which is why the tower test expects two
        // phases and one reward.
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina,st_lv,st_power,st_background,st_background_img,"
                                           "enemy_id,enemy_skill,reward_resource,reward_id,stage_name\n"
                                           "9001,3,4,20,7700,map_tower,bg_tower,20,2,box_tower,8,tower_9001\n");
        // The row has stage_id 1 and id 501, while the raid test passes level 6, so confusing any
        // of the three numbers shows up as a failure.
        tables.Set<Table_Guild_raid_info>("stage_id,id,condition_count,mapfile_name,info_background,name,"
                                          "boss_battlepower,clear_pt,reward_id,enter_item_id,enter_guild_coin,"
                                          "enemy_palcement_id,stage_level,skill_level\n"
                                          "1,501,3,map_raid,bg_raid,raid_501,99000,250,7,77,2,40,30,4\n");
        tables.Load();
        // The fixed seed makes model draws repeat from run to run. Clearing the log after loading
        // means the error counts in the tests start at zero, whatever loading wrote.
        ModelRandom::SetSeed(11);
        log.Clear();
    }

    // The gold of every monster of a phase, in placement order.
    static std::vector<int32_t> Gold(const Data_Stage& stage, int32_t phase)
    {
        std::vector<int32_t> gold;
        for (const auto& info : stage.GetPhaseMonsterTeam(phase)->Monsters())
            gold.push_back(info->RewardGold);
        return gold;
    }
    // Leaves out monsters without a box (grade 0) and sorts the rest, so a test can check which
    // grades were placed without depending on which monster received them.
    static std::vector<int32_t> Boxes(const Data_Stage& stage)
    {
        std::vector<int32_t> boxes;
        for (const auto& [phase, team] : stage.MonsterTeams())
            for (const auto& info : team->Monsters())
                if (info->RewardBoxGrade != 0)
                    boxes.push_back(info->RewardBoxGrade);
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    }

    // Declared before the tables, so the recorder is constructed first and destroyed last, and
    // outlives them.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

// Placement 10 returns to wave 1 after wave 2, so this test fails if rows are grouped by adjacency
// instead of by wave number.
TEST_F(DataStageTest, PhasesInFirstOccurrenceOrderWithTheirGold)
{
    Data_Stage stage(101, "", 4);
    ASSERT_EQ(stage.PhaseCount(), 3);
    std::vector<int32_t> order;
    for (const auto& [phase, team] : stage.MonsterTeams())
        order.push_back(phase);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
    // 1000 gold: 333, 333 and 334 per phase; phase 3's monsters get 111, 111 and 112.
    EXPECT_EQ(Gold(stage, 1), (std::vector<int32_t>{166, 167}));
    // A lone monster takes its phase's whole share. Where a share does not divide evenly the
    // remainder lands on the last monster, as in phase 1, where 333 becomes 166 and 167.
    EXPECT_EQ(Gold(stage, 2), (std::vector<int32_t>{333}));
    EXPECT_EQ(Gold(stage, 3), (std::vector<int32_t>{111, 111, 112}));
    // The first row of a wave names its graph: wave 1 keeps ai_one although a later row says
    // "ignored", and the empty names after ai_three do not replace it.
    EXPECT_EQ(stage.GetPhaseMonsterAIMacroFileName(1), "ai_one");
    EXPECT_EQ(stage.GetPhaseMonsterAIMacroFileName(3), "ai_three");
    EXPECT_EQ(stage.GetPhaseMonsterAIMacroFileName(4), std::nullopt);
    EXPECT_EQ(stage.GetPhaseMonsterTeam(4), nullptr);
    EXPECT_FALSE(stage.IsLastPhase(2));
    EXPECT_TRUE(stage.IsLastPhase(3));
    // The later boss row wins the stage's boss kind and key; the boss model is the last
    // phase's boss.
    EXPECT_EQ(stage.BossType, Type_Boss::Main);
    EXPECT_EQ(stage.BossResouceKey, "dragon");
    ASSERT_NE(stage.BossMonsterData(), nullptr);
    EXPECT_EQ(stage.BossMonsterData()->ID(), 3);
    // Power is not divided among the phases as gold is: the teams carry the stage's 4200, so the
    // maximum is 4200 too.
    EXPECT_EQ(stage.MonsterPower(), 4200);
    EXPECT_EQ(stage.GetPhaseMonsterTeam(1)->Monsters()[0]->MonsterData->Level, 5);
    EXPECT_EQ(stage.PlayCount(), 4);
    EXPECT_TRUE(stage.IsCleared());
}

TEST_F(DataStageTest, FieldsFromTheStageRowAndRewards)
{
    Data_Stage stage(101, "token", 0);
    EXPECT_EQ(stage.MapName, "map_forest");
    EXPECT_EQ(stage.StageType, Type_Stage::Expert);
    EXPECT_EQ(stage.WorldID, 2);
    EXPECT_EQ(stage.StageID, 101);
    EXPECT_EQ(stage.NeedEnergy, 6);
    EXPECT_EQ(stage.NameKey, "stage_101");
    EXPECT_EQ(stage.Degree, 2);
    EXPECT_EQ(stage.StagePower, 4200);
    EXPECT_EQ(stage.RewardGold, 1000);
    EXPECT_EQ(stage.UIBackgroundName, "bg_101");
    EXPECT_EQ(stage.RewardBox, "box_101");
    EXPECT_EQ(stage.RewardCharacterID, 12);
    EXPECT_EQ(stage.FirstRewardTableID, 8);
    EXPECT_FALSE(stage.IsCleared());
    // Reward id 7 matches two rows. The row behind FirstRewardTableID 8 is not added to this list,
    // and index 1 shows that table order is kept.
    ASSERT_EQ(stage.Rewards.size(), 2u);
    EXPECT_EQ(stage.Rewards[1].Type, 3);
    EXPECT_EQ(stage.Rewards[1].ID, 40);
    EXPECT_EQ(stage.Rewards[1].Count, 2);

    Data_Stage missing(999, "", 0);
    EXPECT_EQ(missing.PhaseCount(), 0);
    EXPECT_EQ(log.Count("no Stage row 999", engine::LogType::Error), 1u);
}

TEST_F(DataStageTest, PlacementsWithoutRowsOrWithGaps)
{
    // Placement 77 has no rows. The stage keeps the type it was given, while its boss fields stay
    // at their defaults.
    Data_Stage none(77, "map", 100, 1, 1, 50, Type_Stage::StoryStage);
    EXPECT_EQ(none.PhaseCount(), 0);
    EXPECT_EQ(none.MonsterPower(), 0);
    EXPECT_EQ(none.BossMonsterData(), nullptr);
    EXPECT_EQ(none.BossType, Type_Boss::None);
    // With no phases there is no team 1, so even phase 0 counts as the last.
    EXPECT_TRUE(none.IsLastPhase(0));
    EXPECT_EQ(none.StageType, Type_Stage::StoryStage);
    EXPECT_EQ(none.StageID, 0);

    // Wave numbers become phase numbers unchanged, so placement 20 gives phases 1 and 3.
    // IsLastPhase looks for a team at phase + 1, and with no team 2 it reports phase 1 as last.
    Data_Stage gaps(20, "map", 100, 1, 1, 0, Type_Stage::StoryStage);
    EXPECT_EQ(gaps.PhaseCount(), 2);
    EXPECT_TRUE(gaps.IsLastPhase(1));
    EXPECT_NE(gaps.GetPhaseMonsterTeam(3), nullptr);
}

TEST_F(DataStageTest, RewardBoxesFromTheToken)
{
    // The first eight characters are read one by one. For 30020000xyz they give 3, 0, 0, 2 and
    // four more zeros; a zero announces no box and xyz lies past the eighth, leaving grades 3 and
    // 2. A token that is too short or holds other characters still yields its digits, with one
    // error line, while an empty token logs nothing.
    const struct
    {
        int32_t placement;
        const char* token;
        std::vector<int32_t> grades; // announced, in token order
        std::vector<int32_t> placed; // carried by the monsters, sorted
        size_t errors;
    } cases[] = {
        {10, "30020000xyz", {3, 2}, {2, 3}, 0},
        {30, "30020000", {3, 2}, {}, 0},          // more boxes than monsters: none placed
        {10, "", {}, {}, 0},
        {10, "11111100", {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 0}, // every monster carries one
        {10, "302", {3, 2}, {2, 3}, 1},            // a short token
        {10, "3a2-0000", {3, 2}, {2, 3}, 1},       // characters that are no digits count as none
    };
    for (const auto& c : cases)
    {
        // The recorder lives as long as the whole test, so without this the errors of earlier
        // cases would count towards later ones.
        log.Clear();
        Data_Stage stage(c.placement, "map", 100, 1, 1, 0, Type_Stage::Story);
        // The placement constructor takes no token, and boxes are read while the phases are built.
        // The token therefore has to be assigned before PlayReady runs again.
        stage.Token = c.token;
        stage.PlayReady(c.placement, 100, 1, 1, 0);
        EXPECT_EQ(stage.RewardBoxGradeList, c.grades) << c.token;
        EXPECT_EQ(Boxes(stage), c.placed) << c.token;
        EXPECT_EQ(log.Count("box digits", engine::LogType::Error), c.errors) << c.token;
    }
}

TEST_F(DataStageTest, TowerGuildRaidAndTestForms)
{
    // Floor 4, tower 3 and row id 9001 differ on purpose of the checks below: TowerLevel comes
    // from the argument, TowerID from st_floor and StageID from the row's id.
    Data_Stage_Tower floor(4, Table_Manager::Instance().GetData<Table_Stage_tower_list>(9001), "");
    EXPECT_EQ(floor.StageType, Type_Stage::Tower);
    EXPECT_EQ(floor.TowerLevel, 4);
    EXPECT_EQ(floor.StageID, 9001);
    EXPECT_EQ(floor.TowerID, 3);
    EXPECT_EQ(floor.StagePower, 7700);
    EXPECT_EQ(floor.NeedEnergy, 4);
    EXPECT_EQ(floor.MapName, "map_tower");
    EXPECT_EQ(floor.UIBackgroundName, "bg_tower");
    EXPECT_EQ(floor.RewardBox, "box_tower");
    EXPECT_EQ(floor.PhaseCount(), 2);
    EXPECT_EQ(floor.GetPhaseMonsterTeam(1)->Monsters()[0]->MonsterData->Level, 20);
    ASSERT_EQ(floor.Rewards.size(), 1u);
    EXPECT_EQ(floor.RewardGold, 0);

    Data_Stage_GuildRaid raid(6, Table_Manager::Instance().GetData<Table_Guild_raid_info>(501), "");
    EXPECT_EQ(raid.StageID, 6);
    EXPECT_EQ(raid.Level, 6);
    EXPECT_EQ(raid.StageType, Type_Stage::GuildRaid);
    EXPECT_EQ(raid.StagePower, 99000);
    EXPECT_EQ(raid.ClearPoint, 250);
    EXPECT_EQ(raid.NeedEnergy, 2);
    EXPECT_EQ(raid.Enter_item_id, 77);
    EXPECT_EQ(raid.Condition_count, 3);
    EXPECT_EQ(raid.NameKey, "raid_501");
    // The first row of placement 40 has boss_check 0 and is passed over; the second names enemy 3,
    // whose image key is dragon.
    EXPECT_EQ(raid.Boss_Resource, "dragon");
    EXPECT_EQ(raid.BossType, Type_Boss::Raid);
    // The only row of placement 30 has boss_check 0, so the search runs to the end and logs the
    // error counted next.
    EXPECT_EQ(Data_Stage_GuildRaid::GetBossResourKeyToID(30), "");
    EXPECT_EQ(log.Count("placement 30 has no boss row", engine::LogType::Error), 1u);

    Data_Stage_Test test(10, "map_test", 5000, 9, 2, "ai_test");
    EXPECT_EQ(test.StageType, Type_Stage::None);
    EXPECT_EQ(test.PhaseCount(), 3);
    // The graph given to the constructor replaces the names in the placement rows, here ai_one and
    // ai_three.
    EXPECT_EQ(test.GetPhaseMonsterAIMacroFileName(1), "ai_test");
    EXPECT_EQ(test.GetPhaseMonsterAIMacroFileName(3), "ai_test");
    EXPECT_EQ(test.MonsterPower(), 5000);
    EXPECT_EQ(test.GetPhaseMonsterTeam(2)->Monsters()[0]->MonsterData->Level, 9);
    EXPECT_EQ(test.GetPhaseMonsterTeam(2)->Monsters()[0]->RewardGold, 0);
    EXPECT_TRUE(test.Rewards.empty());
}

} // namespace
