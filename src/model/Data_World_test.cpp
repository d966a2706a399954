/*
 * Checks a world's starting state, its timed search, server records and the choice of the next
 * stage. The fixture's tables give world 1 every stage type, world 3 a story stage only and world
 * 2 a stage but no world row. Search tests move the `now` clock by hand, and clears are entered
 * through `SetStageClear`.
 */
#include "model/Data_World.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Stage.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"

namespace
{

using namespace std::chrono_literals;

// Reduces stages to their ids in list order, so one comparison checks both membership and order.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<Data_Stage>>& stages)
{
    std::vector<int32_t> ids;
    for (const auto& stage : stages)
        ids.push_back(stage->StageID);
    return ids;
}

class DataWorldTest : public engine::testing::EngineTest
{
protected:
    DataWorldTest()
    {
        // Reads `now` at each call, so moving it affects searches already running.
        engine::Time::SetUtcClock([this] { return now; });
        tables.Set<Table_World>("id,local_enter_level,limit_string\n"
                                "1,5,limit_world_1\n"
                                "3,9,limit_world_3\n");
        // Stage types: 1 story, 2 beginner, 3 expert, 4 veteran.
        tables.Set<Table_Stage>("id,world_id,stage_type\n"
                                "102,1,2\n"
                                "101,1,2\n"
                                "90,1,1\n"
                                "201,1,3\n"
                                "301,1,4\n"
                                "501,2,2\n"
                                "91,3,1\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000h;
};

TEST_F(DataWorldTest, ANewWorldHasNoSearchAndFourEmptyBuildings)
{
    Data_World world(1);
    EXPECT_TRUE(world.IsSearchEmpty());
    EXPECT_FALSE(world.IsSearchComplete());
    EXPECT_EQ(world.SearchRemainingTime(), -1);
    EXPECT_EQ(world.BuildingCounts(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(world.Progress(), 0);
    EXPECT_EQ(world.EnterLevel(), 5);
    EXPECT_EQ(world.LimitString(), "limit_world_1");
    EXPECT_EQ(Ids(world.Stages()), (std::vector<int32_t>{102, 101, 90, 201, 301}));
    EXPECT_EQ(Ids(world.GetStages(Type_Stage::Beginner)), (std::vector<int32_t>{102, 101}));

    // World 100 has neither a row nor stages; building it must still work and give the neutral
    // values.
    Data_World withoutRow(100);
    EXPECT_EQ(withoutRow.EnterLevel(), 0);
    EXPECT_EQ(withoutRow.LimitString(), std::nullopt);
    EXPECT_TRUE(withoutRow.Stages().empty());
}

TEST_F(DataWorldTest, ARunningSearchCompletesOnTheReadAfterItsTime)
{
    Data_World world(1);
    world.SetSearchRemainingTime(120);
    now += 100s;
    // 120 seconds minus the 100 elapsed leaves 20, and this read also stores the 20.
    EXPECT_EQ(world.SearchRemainingTime(), 20);
    now += 30s;
    // The search ended 10 seconds ago, but `IsSearchComplete` looks only at the stored 20. The
    // next read brings it to 0.
    EXPECT_FALSE(world.IsSearchComplete()); // not refreshed yet
    EXPECT_EQ(world.SearchRemainingTime(), 0);
    EXPECT_TRUE(world.IsSearchComplete());
    now += 1h;
    // Once complete, the search stays at 0 however much time passes.
    EXPECT_EQ(world.SearchRemainingTime(), 0);
}

TEST_F(DataWorldTest, ServerRecordsMoveTheSearchBetweenStates)
{
    const struct
    {
        int32_t eta;
        bool complete, empty;
        int32_t remaining;
    } cases[] = {
        {0, true, false, 0},
        {-1, false, true, -1},
        {300, false, false, 300},
    };
    // One world goes through all the cases, so each record must also replace the state the
    // previous one left: complete, then none, then running.
    Data_World world(1);
    // The address is taken before the first record, to prove later that `Set` refilled this very
    // list.
    const auto* counts = &world.BuildingCounts();
    for (const auto& c : cases)
    {
        Network::WorldInfo info;
        info.world_id = 1;
        info.progress = 40;
        info.progress_reward = 1;
        // Five entries against the four a new world starts with.
        info.building_counts = {1, 2, 3, 4, 5};
        info.eta = c.eta;
        // The 0 in the middle is an empty place and has to survive, so that 9 keeps its position.
        info.search_hero_ids = {7, 0, 9};
        world.Set(info);
        EXPECT_EQ(world.IsSearchComplete(), c.complete) << c.eta;
        EXPECT_EQ(world.IsSearchEmpty(), c.empty) << c.eta;
        EXPECT_EQ(world.SearchRemainingTime(), c.remaining) << c.eta;
    }
    // Five counts stay five: the list is neither padded nor cut, and stays the same list.
    EXPECT_EQ(world.BuildingCounts(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(&world.BuildingCounts(), counts);
    EXPECT_EQ(world.SearchHeroIDList(), (std::vector<int32_t>{7, 0, 9}));
    EXPECT_EQ(world.RewardedProgress(), Data_World::RewardGrade::Grade30);
    EXPECT_EQ(world.Progress(), 40);
}

TEST_F(DataWorldTest, TheStageToOfferNext)
{
    const struct
    {
        int32_t world;
        std::vector<int32_t> cleared;
        // Stage ids here are positive, so 0 is free to mean that no stage is offered.
        int32_t expected; // 0 for none
        bool beginnerAllCleared;
    } cases[] = {
        {1, {}, 101, false},
        {1, {101, 102}, 201, true},
        {1, {101, 102, 201}, 301, true},
        {1, {101, 102, 201, 301, 90}, 301, true}, // everything cleared: the highest id
        {1, {201}, 101, false},
        {3, {}, 0, false},                        // story stages only
    };
    for (const auto& c : cases)
    {
        // A fresh world per case keeps the clears of one case out of the next.
        Data_World world(c.world);
        for (int32_t id : c.cleared)
            world.SetStageClear(id, 1);
        // With 101 and 102 cleared, the lowest uncleared id is 201. With only 201 cleared, the
        // offer goes back to 101. Story stage 90 is never offered, although its id is lower than
        // both.
        const auto offered = world.GetNotClearedStage();
        EXPECT_EQ(offered ? offered->StageID : 0, c.expected);
        EXPECT_EQ(world.IsBeginnerAllCleared(), c.beginnerAllCleared);
    }
}

TEST_F(DataWorldTest, ClearsOfStagesOutsideTheWorldAreIgnored)
{
    Data_World world(1);
    // Stage 501 exists in the table but belongs to world 2, so the call must change nothing and
    // add no stage.
    world.SetStageClear(501, 3);
    EXPECT_EQ(world.GetStageData(501), nullptr);
    // The same call for one of the world's own stages does store the count, which shows that the
    // id alone made the difference.
    world.SetStageClear(201, 3);
    EXPECT_EQ(world.GetStageData(201)->PlayCount(), 3);
}

} // namespace
