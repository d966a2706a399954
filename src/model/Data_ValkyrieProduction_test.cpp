/*
 * Checks the slot model against small tables and a clock the tests move by hand. The fixture
 * supplies the slot and faction rows, and each test builds a slot, advances `now` and reads the
 * state again. No test waits for real time.
 */
#include "model/Data_ValkyrieProduction.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Character_slot_value.h"
#include "tables/Table_Content_resources.h"

namespace
{

using namespace std::chrono_literals;

class DataValkyrieProductionTest : public engine::testing::EngineTest
{
protected:
    DataValkyrieProductionTest()
    {
        // The lambda reads `now` at each call, so a later `now += 1s` reaches slots that already
        // exist.
        engine::Time::SetUtcClock([this] { return now; });
        // Number 2 appears twice on purpose, to show which row supplies the unlock terms.
        tables.Set<Table_Character_slot_value>("index,free_account_level,dia\n"
                                               "1,0,0\n"
                                               "2,20,300\n"
                                               "2,99,999\n");
        // Only Fairysong gets a content row; the name test relies on Asirian having none.
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n"
                                            "3,2,name_fairysong,icon_faction_3\n");
        tables.Load();
        tables.UseTexts("name_fairysong\tFairysong\n");
    }

    model_testing::FixtureTables tables;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000h;
};

TEST_F(DataValkyrieProductionTest, UnlockLevelAndCostComeFromTheSlotRow)
{
    const struct
    {
        int32_t slotIndex;
        int32_t level, cost;
    } cases[] = {
        {0, 0, 0},
        {1, 20, 300}, // the first row of number 2
        {3, 0, 0},    // no row
    };
    for (const auto& c : cases)
    {
        // An `eta` of -1 makes the slot empty, which must not keep the table values from being
        // read.
        Data_ValkyrieProduction slot(c.slotIndex, -1, 0, true, Type_Affiliation::None);
        EXPECT_EQ(slot.UnlockLevel(), c.level) << c.slotIndex;
        EXPECT_EQ(slot.UnlockCost(), c.cost) << c.slotIndex;
    }
}

TEST_F(DataValkyrieProductionTest, TheServerSecondsLeftDecideTheState)
{
    const struct
    {
        int32_t eta;
        bool empty, doneAtOnce;
        int32_t leftAtOnce;
        bool doneLater; // an hour later
    } cases[] = {
        {30, false, false, 30, true},
        {0, false, true, 0, true},
        {-1, true, false, 0, false}, // empty: never done
    };
    for (const auto& c : cases)
    {
        // The slot is built after the previous case moved the clock, so its countdown starts from
        // the current `now` and the cases do not disturb each other.
        Data_ValkyrieProduction slot(1, c.eta, 3600, false, Type_Affiliation::Fairysong);
        EXPECT_EQ(slot.IsEmpty(), c.empty) << c.eta;
        EXPECT_EQ(slot.IsDone(), c.doneAtOnce) << c.eta;
        EXPECT_EQ(slot.LeftSecond(), c.leftAtOnce) << c.eta;
        now += 1h;
        EXPECT_EQ(slot.IsDone(), c.doneLater) << c.eta;
        // The seconds left stop at 0: 30 seconds minus an hour does not go negative.
        EXPECT_EQ(slot.LeftSecond(), 0) << c.eta;
    }
}

TEST_F(DataValkyrieProductionTest, ARunningProductionIsDoneOnceItsTimeHasPassed)
{
    Data_ValkyrieProduction slot(0, 30, 3600, false, Type_Affiliation::Fairysong);
    // One second before the end pins the boundary: 30 - 29 leaves 1 and the slot is not done,
    // while the next second completes it.
    now += 29s;
    EXPECT_FALSE(slot.IsDone());
    EXPECT_EQ(slot.LeftSecond(), 1);
    now += 1s;
    EXPECT_TRUE(slot.IsDone());
    EXPECT_EQ(slot.LeftSecond(), 0);

    // The next reply replaces the countdown and the flags.
    slot.Set(-1, 0, true, Type_Affiliation::None);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(slot.IsLock());
    EXPECT_FALSE(slot.IsDone());
}

TEST_F(DataValkyrieProductionTest, NameAndIconOfTheFaction)
{
    Data_ValkyrieProduction slot(0, 30, 3600, false, Type_Affiliation::Fairysong);
    EXPECT_EQ(slot.Name(), "Fairysong");
    EXPECT_EQ(slot.Icon_Name(), "icon_faction_3");
    // `Set` changes the faction of the same slot, so the name must be looked up anew and not kept
    // from Fairysong.
    slot.Set(30, 3600, false, Type_Affiliation::Asirian);
    EXPECT_EQ(slot.Name(), std::nullopt);
}

} // namespace
