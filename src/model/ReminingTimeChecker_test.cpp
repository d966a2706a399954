#include "model/ReminingTimeChecker.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using namespace std::chrono_literals;

// The device's UTC clock stands still until the test moves it.
class ReminingTimeCheckerTest : public engine::testing::EngineTest
{
protected:
    ReminingTimeCheckerTest()
    {
        engine::Time::SetUtcClock([this] { return now; });
    }

    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000h;
};

TEST_F(ReminingTimeCheckerTest, OneReadAppliesTheElapsedSeconds)
{
    const struct
    {
        int32_t value, cap, left;      // start, with interval 300 s and 1 per interval
        std::chrono::milliseconds wait; // before the one read
        int32_t expectedValue, expectedLeft;
    } cases[] = {
        {3, 10, 100, 0ms, 3, 100},
        {3, 10, 100, 999ms, 3, 100},     // less than a whole second counts nothing
        {3, 10, 100, 99s, 3, 1},
        {3, 10, 100, 100s, 4, 300},      // the first gain, then a full interval
        {3, 10, 100, 1000s, 7, 300},     // 3 + 1 + 900 / 300
        {3, 10, 100, 1050s, 7, 250},     // 300 - 950 mod 300
        {9, 10, 5, 10000s, 10, 300},     // capped: a full interval as seconds left
        {12, 10, 40, 10000s, 12, 40},    // above the cap from outside: nothing moves
    };
    for (const auto& c : cases)
    {
        ReminingTimeChecker counter(c.value, c.cap, 1, 300, c.left);
        now += c.wait;
        EXPECT_EQ(counter.Value(), c.expectedValue) << c.wait.count();
        EXPECT_EQ(counter.RemainingTime(), c.expectedLeft) << c.wait.count();
    }
}

TEST_F(ReminingTimeCheckerTest, AFullCounterStaysPutWhateverTimePasses)
{
    ReminingTimeChecker counter(9, 10, 1, 300, 5);
    now += 10000s;
    ASSERT_EQ(counter.Value(), 10);
    now += 12345s;
    EXPECT_EQ(counter.Value(), 10);
    EXPECT_EQ(counter.RemainingTime(), 300);
}

// Frequent reads must not slow the counter down: the part of a second not yet counted at one
// read is counted at a later one, so the countdown ends when its time has passed on the wall
// clock, whatever the reading rhythm.
TEST_F(ReminingTimeCheckerTest, FrequentReadsDoNotDrift)
{
    const std::chrono::microseconds steps[] = {22222us, 700ms, 1500ms, 999ms};
    for (const auto step : steps)
    {
        const auto start = now;
        ReminingTimeChecker countdown(60);
        bool done = false;
        while (!done)
        {
            now += step;
            const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
            const int32_t left = countdown.RemainingTime();
            done = countdown.Value() == 1;
            ASSERT_EQ(left, elapsed >= 60 ? 0 : 60 - elapsed) << step.count() << "us at " << elapsed;
            ASSERT_EQ(done, elapsed >= 60) << step.count() << "us at " << elapsed;
        }
    }
}

TEST_F(ReminingTimeCheckerTest, RegenerationKeepsPaceUnderFrequentReads)
{
    ReminingTimeChecker hearts(0, 100, 2, 10, 10);
    // Frames of 1/45 s: 45 of them fall just short of a second, so a catch-up that dropped
    // the fraction would count one second per 46 frames.
    for (int frame = 0; frame < 4501; ++frame) // 100.02 s
    {
        now += 22222us;
        hearts.Value();
    }
    // Gains at 10, 20, ..., 100 s; the next at 110 s.
    EXPECT_EQ(hearts.Value(), 20);
    EXPECT_EQ(hearts.RemainingTime(), 10);
}

TEST_F(ReminingTimeCheckerTest, SpendingOneUnit)
{
    const struct
    {
        int32_t value;          // cap 10, interval 300 s, 40 s left
        int32_t expectedValue;  // right after spending
        int32_t expectedLeft;   // right after spending
        int32_t valueAfter300s;
    } cases[] = {
        {10, 9, 300, 10}, // exactly full: a full wait starts now
        {12, 11, 40, 11}, // above the cap: still no regeneration
        {0, 0, 40, 1},    // nothing to spend; the running wait goes on
        {5, 4, 40, 5},
    };
    for (const auto& c : cases)
    {
        ReminingTimeChecker counter(c.value, 10, 1, 300, 40);
        counter.SpandValue();
        EXPECT_EQ(counter.Value(), c.expectedValue) << c.value;
        EXPECT_EQ(counter.RemainingTime(), c.expectedLeft) << c.value;
        now += 300s;
        EXPECT_EQ(counter.Value(), c.valueAfter300s) << c.value;
    }
}

TEST_F(ReminingTimeCheckerTest, ACapBelowOneIsRefused)
{
    ReminingTimeChecker counter(3, 10, 1, 300, 100);
    counter.SetMax(0);
    EXPECT_EQ(counter.MaxValue(), 10);
    EXPECT_EQ(log.Count("SetMax:0", engine::LogType::Error), 1u);
    counter.SetMax(2);
    EXPECT_EQ(counter.MaxValue(), 2);
    EXPECT_EQ(counter.Value(), 3); // the value is not clamped to the new cap
}

TEST_F(ReminingTimeCheckerTest, ACopyTakesTheStoredNumbersAndStartsItsClockNow)
{
    ReminingTimeChecker source(3, 10, 2, 300, 100);
    now += 50s; // not read: the source still holds 100 s left
    const auto copy = source.Copy();
    EXPECT_EQ(copy->IntervalSecond(), 300);
    EXPECT_EQ(copy->IntervalValue(), 2);
    EXPECT_EQ(copy->MaxValue(), 10);
    EXPECT_EQ(copy->RemainingTime(), 100);
    now += 60s;
    EXPECT_EQ(copy->RemainingTime(), 40);
    EXPECT_EQ(source.RemainingTime(), 0 + 300 - 10); // 110 s since its clock: gain at 100, 10 s into the next
    EXPECT_EQ(source.Value(), 5);
}

TEST_F(ReminingTimeCheckerTest, AClockSetBackChangesNothingUntilItCatchesUp)
{
    ReminingTimeChecker countdown(30);
    now -= 1h;
    EXPECT_EQ(countdown.RemainingTime(), 30);
    now += 1h + 10s;
    EXPECT_EQ(countdown.RemainingTime(), 20);
}

TEST_F(ReminingTimeCheckerTest, SettingSecondsLeftRestartsTheClock)
{
    ReminingTimeChecker countdown(30);
    now += 20s;
    countdown.SetRemainingTime(30);
    now += 20s;
    EXPECT_EQ(countdown.RemainingTime(), 10);
    EXPECT_EQ(countdown.Value(), 0);
}

} // namespace
