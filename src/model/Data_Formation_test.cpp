/*
 * Checks a formation's effects, places, aggro values and experience progress against small tables,
 * and counts the error lines that bad input must leave. Formations are built from the loaded rows,
 * so the tables have to be in place before the helper is called.
 */
#include "model/Data_Formation.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Formation_exp.h"

namespace
{

class DataFormationTest : public ::testing::Test
{
protected:
    DataFormationTest()
    {
        // Row 1 affects the own team and row 2 the opposing one. Row 2 also has "x" as its second
        // place to trigger the parse error, and row 3 has an apply type that matches neither side.
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,level_up_value,slot1_aggro_value,"
                                         "slot2_aggro_value,slot3_aggro_value,slot4_aggro_value,image_file,"
                                         "character_formation_info\n"
                                         "1,1,1,300,50,10,20,30,40,icon_f1,1.1#2.1#1.3#3.2\n"
                                         "2,2,2,200,100,25,25,25,25,icon_f2,1.1#x#2.2#3.3\n"
                                         "3,0,1,300,50,0,0,0,0,icon_f3,1.1#1.2#1.3#1.4\n");
        // Level 3 is the last row and has a maximum of 0, which makes it the top level.
        tables.Set<Table_Formation_exp>("level,formation_exp_maximum\n"
                                        "1,100\n"
                                        "2,400\n"
                                        "3,0\n");
        tables.Load();
    }

    static std::shared_ptr<Data_Formation> Formation(int32_t id, int32_t level, int32_t exp = 0)
    {
        return std::make_shared<Data_Formation>(Table_Manager::Instance().GetData<Table_Formation_Info>(id), level,
                                                exp);
    }

    // Declared before the tables, so it is built first and destroyed last.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

TEST_F(DataFormationTest, EffectsByApplyTypeAndLevel)
{
    // Expected values follow default + step × (level − 1): 300 + 50 × 0 = 300, 300 + 50 × 4 = 500
    // and 200 + 100 × 2 = 400. The side that a formation does not affect must report None together
    // with 0.
    const struct
    {
        int32_t id, level;
        Type_Attribution ally;
        int32_t allyValue;
        Type_Attribution enemy;
        int32_t enemyValue;
    } cases[] = {
        {1, 1, Type_Attribution::Attack, 300, Type_Attribution::None, 0},
        {1, 5, Type_Attribution::Attack, 500, Type_Attribution::None, 0},
        {2, 3, Type_Attribution::None, 0, Type_Attribution::Physics_Defence, 400},
        {3, 5, Type_Attribution::None, 0, Type_Attribution::None, 0}, // apply type 0: no effect
    };
    for (const auto& c : cases)
    {
        auto formation = Formation(c.id, c.level);
        EXPECT_EQ(formation->AllyAttribution(), c.ally) << c.id << "/" << c.level;
        EXPECT_EQ(formation->AllyAttributionValue(), c.allyValue) << c.id << "/" << c.level;
        EXPECT_EQ(formation->EnemyAttribution(), c.enemy) << c.id << "/" << c.level;
        EXPECT_EQ(formation->EnemyAttributionValue(), c.enemyValue) << c.id << "/" << c.level;
    }
}

TEST_F(DataFormationTest, PlacesAndAggro)
{
    auto formation = Formation(1, 1);
    EXPECT_EQ(formation->Aggros, (std::vector<int32_t>{10, 20, 30, 40}));
    ASSERT_EQ(formation->PlaceCount(), 4);
    // Each number is one less than in the table text: "1.3" gives {0, 2} and "3.2" gives {2, 1}.
    const int32_t expected[4][2] = {{0, 0}, {1, 0}, {0, 2}, {2, 1}};
    for (int32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(formation->GetPlaceInfo(i)->X, expected[i][0]) << i;
        EXPECT_EQ(formation->GetPlaceInfo(i)->Z, expected[i][1]) << i;
    }
    // Index 4 is the first past the end, and -1 must be refused before it is converted to an
    // unsigned size.
    EXPECT_EQ(formation->GetPlaceInfo(4), nullptr);
    EXPECT_EQ(formation->GetPlaceInfo(-1), nullptr);

    // A story battle moves a slot through the place it is handed.
    formation->GetPlaceInfo(0)->Set("3.4");
    EXPECT_EQ(formation->GetPlaceInfo(0)->X, 2);
    EXPECT_EQ(formation->GetPlaceInfo(0)->Z, 3);

    auto copy = formation->Copy();
    EXPECT_NE(copy->GetPlaceInfo(0), formation->GetPlaceInfo(0));
    // The original's first place was moved to X 2 above; the copy shows 0 because it reads the row
    // again.
    EXPECT_EQ(copy->GetPlaceInfo(0)->X, 0);
    copy->Aggros[0] = 99;
    EXPECT_EQ(formation->Aggros[0], 10);

    // Drops the error lines left by the two failed lookups above.
    log.Clear();
    auto broken = Formation(2, 1);
    // The unreadable place still answers for slot 1, at the origin, instead of being left out.
    EXPECT_EQ(broken->GetPlaceInfo(1)->X, 0);
    EXPECT_EQ(log.Count("Formation place \"x\"", engine::LogType::Error), 1u);
}

TEST_F(DataFormationTest, ExperienceProgress)
{
    EXPECT_FLOAT_EQ(Formation(1, 1, 25)->ExpRate(), 0.25f);
    // 100 of the 400 needed at level 2.
    EXPECT_FLOAT_EQ(Formation(1, 2, 100)->ExpRate(), 0.25f);
    // At the top level the experience is ignored, so 999 still gives exactly 1.
    EXPECT_EQ(Formation(1, 3, 999)->ExpRate(), 1.0f);
    EXPECT_TRUE(Formation(1, 3)->IsMaxLevel());
    EXPECT_FALSE(Formation(1, 2)->IsMaxLevel());
    // No row exists for level 8, so the rate falls back to 0 and one error line is logged.
    EXPECT_EQ(Formation(1, 8, 5)->ExpRate(), 0.0f);
    EXPECT_EQ(log.Count("no Formation_exp row for level 8", engine::LogType::Error), 1u);
}

} // namespace
