// The daily dungeon's rules over a fixture stage table: the stages each dungeon lists, the
// selection, the icons by dungeon, the lock of an item, the reward gauge and the tab floors.

#include "modes/AstroneDungeonRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Stage.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace astrone_dungeon;

// Each test starts with the same nine stage rows and a player who has cleared nothing. The lock
// test relies on this fresh player already having stage data for the fixture's rows.
class AstroneDungeonRulesTest : public ui_testing::UIFrameworkTest
{
protected:
    AstroneDungeonRulesTest()
    {
        // Mine 20001 to 20003 and 30000 (type 6), 20000 below the range, 20004 of another type;
        // Treasure 30001 and 40000; Health only 50000.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy\n"
                                "20000,0,6,10\n20001,0,6,10\n20002,0,6,10\n20003,0,6,10\n20004,0,1,10\n"
                                "30000,0,6,10\n30001,0,6,10\n40000,0,6,10\n50000,0,6,10\n");
        tables.Load();
        player = builder.Build();
    }
    // Rows are shared pointers, so the tests compare their ids, not the pointers.
    static std::vector<int32_t> Ids(const std::vector<StageRow>& rows)
    {
        std::vector<int32_t> ids;
        for (const auto& row : rows)
            ids.push_back(row->id);
        return ids;
    }
    // Clears add up within a test: a later call keeps the stages that earlier ones cleared.
    void Clear(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            player->SetStageState(id, 1);
    }

    // Declared first and so destroyed last: the player is gone before the fixture empties the
    // tables.
    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
};

TEST_F(AstroneDungeonRulesTest, EachDungeonListsItsOwnAstronStages)
{
    EXPECT_EQ(Ids(StagesOf(TapAstrone::Mine)), (std::vector<int32_t>{20001, 20002, 20003, 30000}))
        << "20000 and the stage of another type are left out";
    EXPECT_EQ(Ids(StagesOf(TapAstrone::Treasure)), (std::vector<int32_t>{30001, 40000}));
    // 50000 is the inclusive upper end of Health's range, 40001 to 50000.
    EXPECT_EQ(Ids(StagesOf(TapAstrone::Health)), (std::vector<int32_t>{50000})) << "the fountain's last";
    EXPECT_TRUE(StagesOf(TapAstrone::None).empty());
}

TEST_F(AstroneDungeonRulesTest, TheSelectionFollowsTheLastClearedStage)
{
    const auto mine = StagesOf(TapAstrone::Mine);
    EXPECT_EQ(ChooseStage(mine, *player), 0u) << "nothing cleared: the first";
    // Position 2 is 20003, the first open stage whose neighbour before it, 20002, is cleared.
    Clear({20001, 20002});
    EXPECT_EQ(ChooseStage(mine, *player), 2u) << "cleared, cleared, open: the third";
    // With the two from before, all four of Mine's stages are now cleared, so the search finds no
    // open one.
    Clear({20003, 30000});
    EXPECT_EQ(ChooseStage(mine, *player), 3u) << "all cleared: the last";
    EXPECT_EQ(ChooseStage({}, *player), std::nullopt) << "an empty dungeon selects nothing";
}

TEST_F(AstroneDungeonRulesTest, IconsGoByTheDungeonAndLocksByThePreviousStage)
{
    // 30000 and 40000 are the last stages of Mine and Treasure; 50000 Health's.
    EXPECT_EQ(IconIndex(TapAstrone::Mine, false), 1);
    EXPECT_EQ(IconIndex(TapAstrone::Treasure, false), 2);
    EXPECT_EQ(IconIndex(TapAstrone::Health, false), 3);
    // The lock wins over the dungeon: the same tab gives 3 when open.
    EXPECT_EQ(IconIndex(TapAstrone::Health, true), 0);

    // Gives a copy of the row. The id must be in the fixture, since the result is dereferenced
    // unchecked.
    const auto stage = [&](int32_t id) { return *Table_Manager::Instance().GetData<Table_Stage>(id); };
    EXPECT_FALSE(IsLocked(stage(40000), *player)) << "39999 has no stage data";
    EXPECT_TRUE(IsLocked(stage(20002), *player)) << "20001 and 20002 both uncleared";
    // The stage before 30001 is 30000, which is Mine's last and still uncleared.
    EXPECT_TRUE(IsLocked(stage(30001), *player)) << "the previous id counts whatever its dungeon";
    Clear({20001});
    EXPECT_FALSE(IsLocked(stage(20002), *player));
}

TEST_F(AstroneDungeonRulesTest, TheGaugeFillsAtTenThousand)
{
    // One point short of full, exactly full, overfull and empty. 9999 shows that the percent
    // rounds down and does not reach 100 early.
    const struct
    {
        int32_t progress, percent;
        float fill;
        bool claimable;
    } cases[] = {{9999, 99, 0.9999f, false}, {10000, 100, 1.0f, true}, {15000, 150, 1.0f, true}, {0, 0, 0.0f, false}};
    for (const auto& c : cases)
    {
        const RewardGauge gauge = GaugeOf(c.progress);
        EXPECT_EQ(gauge.Percent, c.percent) << c.progress;
        EXPECT_FLOAT_EQ(gauge.Fill, c.fill) << c.progress;
        EXPECT_EQ(gauge.Claimable, c.claimable) << c.progress;
    }
}

TEST_F(AstroneDungeonRulesTest, TabFloorsAreTheFirstUnclearedStage)
{
    EXPECT_EQ(CurrentFloor(TapAstrone::Mine, *player), 1);
    // The next open id is 20004, of type 1, which StagesOf leaves out but the floor counts: 20004
    // modulo 10000 is 4.
    Clear({20001, 20002, 20003});
    EXPECT_EQ(CurrentFloor(TapAstrone::Mine, *player), 4) << "any stage type counts here";
    EXPECT_EQ(CurrentFloor(TapAstrone::Treasure, *player), 1);
    // Nothing between 30001 and 40000 is open now, so the last row seen, 40000, gives the floor.
    Clear({30001, 40000});
    EXPECT_EQ(CurrentFloor(TapAstrone::Treasure, *player), 0) << "all cleared: the last, 40000";
    // None looks at ids 0 to 9999, where the fixture has no rows.
    EXPECT_EQ(CurrentFloor(TapAstrone::None, *player), 0) << "no range: the first row, 20000";
}

} // namespace
