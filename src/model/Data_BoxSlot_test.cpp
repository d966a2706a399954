/*
 * Drives slots with a clock the test sets by hand, so countdowns pass without waiting. One group
 * of checks covers the state chosen from grade, seconds and lock; the others cover the change to
 * ready, the countdown of a locked box and the row lookup.
 */
#include "model/Data_BoxSlot.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Box_item.h"

namespace
{

using namespace std::chrono_literals;
using State = Data_BoxSlot::State;

class DataBoxSlotTest : public engine::testing::EngineTest
{
protected:
    DataBoxSlotTest()
    {
        // The clock reads now at each call, so adding to it also moves time for slots already
        // built.
        engine::Time::SetUtcClock([this] { return now; });
        // Two rows share box_id 3; the first one has to win.
        tables.Set<Table_Box_item>("box_id,box_file_name\n"
                                   "3,box_advanced\n"
                                   "3,box_advanced_second\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000h;
};

TEST_F(DataBoxSlotTest, StateFromGradeSecondsLeftAndLock)
{
    // Each case builds a new slot, so no countdown is left over from an earlier one. That is why
    // the locked slot and the free box both show 0 seconds despite an eta of 120.
    const struct
    {
        int32_t grade, eta;
        bool locked;
        State state;
        int32_t remaining;
    } cases[] = {
        {3, 120, false, State::Activated, 120},
        {3, 0, false, State::Complete, 0},
        {3, -1, false, State::OpenEnable, 0},
        {-1, -1, false, State::Empty, 0},
        {3, 120, true, State::Lock, 0},   // locked first: no countdown
        {0, 120, false, State::Activated, 0}, // free box: no countdown
        {0, 0, false, State::Complete, 0},
    };
    for (const auto& c : cases)
    {
        Data_BoxSlot slot(2, c.grade, c.eta, c.locked);
        EXPECT_EQ(slot.SlotState(), c.state) << c.grade << "/" << c.eta;
        EXPECT_EQ(slot.RemainingTime(), c.remaining) << c.grade << "/" << c.eta;
        EXPECT_EQ(slot.Index(), 2);
    }
}

TEST_F(DataBoxSlotTest, AnOpeningBoxBecomesReadyOnlyThroughUpdateState)
{
    Data_BoxSlot slot(0, 3, 60, false);
    now += 59s;
    slot.UpdateState();
    EXPECT_EQ(slot.SlotState(), State::Activated);
    // The full 60 seconds are now over, yet the state stays Activated until UpdateState runs.
    now += 1s;
    EXPECT_EQ(slot.SlotState(), State::Activated);
    slot.UpdateState();
    EXPECT_EQ(slot.SlotState(), State::Complete);
}

TEST_F(DataBoxSlotTest, AFreeBoxWithoutCountdownIsReadyAtTheFirstUpdate)
{
    // Grade 0 creates no countdown, so the 500 seconds only select Activated and the first update
    // completes the box.
    Data_BoxSlot slot(0, 0, 500, false);
    slot.UpdateState();
    EXPECT_EQ(slot.SlotState(), State::Complete);
}

TEST_F(DataBoxSlotTest, ALockedBoxKeepsTheCountdownItHad)
{
    Data_BoxSlot slot(0, 3, 100, false);
    now += 40s;
    // The lock returns before the new 999 seconds are used; the old countdown runs on, leaving 100
    // - 40 = 60.
    slot.Set(3, 999, true);
    EXPECT_EQ(slot.SlotState(), State::Lock);
    EXPECT_EQ(slot.RemainingTime(), 60);
}

TEST_F(DataBoxSlotTest, RowOfTheGrade)
{
    Data_BoxSlot slot(0, 3, 0, false);
    EXPECT_EQ(slot.ID(), 3);
    EXPECT_EQ(slot.IconImageName(), "box_advanced");
    // Grade 5 has no row, so the id and image of grade 3 must be gone.
    slot.Set(5, 0, false);
    EXPECT_EQ(slot.ID(), -1);
    EXPECT_EQ(slot.IconImageName(), "");
}

} // namespace
