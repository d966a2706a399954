/*
 * Checks the tower model against small tables written as text: floor numbering and power range,
 * the floor to play next for cleared levels inside and outside the tower, and a model built
 * without a row. The fixture loads the tables before a test body runs, and the tests fetch their
 * tower rows through it.
 */
#include "model/Data_Tower.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Stage_Tower.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"

namespace
{

class DataTowerTest : public engine::testing::EngineTest
{
protected:
    DataTowerTest()
    {
        // Tower 2 has no floor rows, which gives the tests a tower that exists but is empty.
        tables.Set<Table_Stage_tower>("id,tower_name\n"
                                      "1,tower_one\n"
                                      "2,tower_empty\n");
        // Tower 1 has four floors; their rows are not next to each other.
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_power\n"
                                           "9101,1,500\n"
                                           "9102,1,300\n"
                                           "9301,3,1\n"
                                           "9103,1,900\n"
                                           "9104,1,700\n");
        tables.Load();
    }

    static std::shared_ptr<const Table_Stage_tower> Row(int32_t id)
    {
        return Table_Manager::Instance().GetData<Table_Stage_tower>(id);
    }

    model_testing::FixtureTables tables;
};

TEST_F(DataTowerTest, FloorsInRowOrderWithTheirPowerRange)
{
    Data_Tower tower(Row(1));
    EXPECT_EQ(tower.TowerID(), 1);
    const auto floors = tower.Stages();
    // An assertion rather than an expectation, because the indexing below would read past the end
    // of a shorter list.
    ASSERT_EQ(floors.size(), 4u);
    // The list counts from 0 and the floors from 1, so index 1 is floor 2.
    EXPECT_EQ(floors[1]->StageID, 9102);
    EXPECT_EQ(floors[1]->TowerLevel, 2);
    EXPECT_EQ(tower.GetTowerStage(3)->StageID, 9103);
    EXPECT_EQ(tower.GetTowerStageByID(9104)->TowerLevel, 4);
    EXPECT_EQ(tower.GetTowerStage(5), nullptr);
    // Row 9301 belongs to tower 3 and has power 1; a lowest power of 300 shows that it was left
    // out.
    EXPECT_EQ(tower.LowPower(), 300);
    EXPECT_EQ(tower.HighPower(), 900);

    Data_Tower empty(Row(2));
    EXPECT_EQ(empty.LowPower(), 100000000);
    EXPECT_EQ(empty.HighPower(), 0);
    EXPECT_TRUE(empty.IsAllClear());
}

TEST_F(DataTowerTest, ClearedLevelAndTheFloorToPlayNext)
{
    const struct
    {
        int32_t cleared;
        int32_t current;
        bool allClear;
        int32_t clearedFloors;
    } cases[] = {
        {0, 1, false, 0},
        {2, 3, false, 2},
        {3, 4, false, 3},
        {4, 4, true, 4}, // the top floor stays current
        {9, 4, true, 4}, // beyond the floors (logged): still the top floor
        {-2, 1, false, 0},
    };
    for (const auto& c : cases)
    {
        Data_Tower tower(Row(1));
        tower.SetClearLevel(c.cleared);
        EXPECT_EQ(tower.ClearedLevel(), c.cleared);
        EXPECT_EQ(tower.CurrentLevel(), c.current) << c.cleared;
        EXPECT_EQ(tower.IsAllClear(), c.allClear) << c.cleared;
        int32_t cleared = 0;
        for (const auto& floor : tower.Stages())
            cleared += floor->IsCleared() ? 1 : 0;
        EXPECT_EQ(cleared, c.clearedFloors) << c.cleared;
        // Holds for 9 and -2 as well: the current level names a real floor even when the cleared
        // level does not.
        EXPECT_NE(tower.GetTowerStage(tower.CurrentLevel()), nullptr);
    }
    // The levels 9 and -2 log one error each; 4 equals the number of floors and is in range.
    EXPECT_EQ(log.Count("Data_Tower.SetClearLevel", engine::LogType::Error), 2u);
}

TEST_F(DataTowerTest, AMissingTowerRowGivesAnEmptyTower)
{
    Data_Tower tower(nullptr);
    EXPECT_EQ(tower.TowerID(), 0);
    EXPECT_TRUE(tower.Stages().empty());
    EXPECT_EQ(log.Count("Data_Tower: no tower row", engine::LogType::Error), 1u);
}

} // namespace
