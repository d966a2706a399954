/*
 * Checks the pause count and the stored speeds against the engine time scale, first with a table
 * of short call sequences, then with single tests for the getters, the game clock and a second
 * engine. The tests share a fixture that puts the state back to speed 1 with no pause before and
 * after each one.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class TimeManagerTest : public engine::testing::EngineTest
{
protected:
    TimeManagerTest() { TimeManager::SetOrigin(); }
    ~TimeManagerTest() override { TimeManager::SetOrigin(); }
};

// Each row runs a sequence of calls from the origin state (speed 1, no pause) and checks the
// engine time scale and the pause flag afterwards.
TEST_F(TimeManagerTest, PauseCountingAndSpeeds)
{
    struct Case
    {
        const char* name;
        std::function<void()> steps;
        float expectedScale;
        bool expectedPause;
    };
    // The row with Lock, Resume and Pause guards the reset of the count: if Resume left it at -1,
    // the Pause after it would give 0 and the pause flag would read false instead of true.
    const std::vector<Case> cases = {
        {"nested pauses hold until the last resume",
         [] { TimeManager::SetBaseSpeed(1.4f); TimeManager::Pause(); TimeManager::Pause(); TimeManager::Resume(); },
         0.0f, true},
        {"second resume restores the base speed",
         [] { TimeManager::SetBaseSpeed(1.4f); TimeManager::Pause(); TimeManager::Pause(); TimeManager::Resume();
              // The count goes 2, 1, 0, and only this step reaches 0 and restores 1.4.
              TimeManager::Resume(); },
         1.4f, false},
        {"slow motion is replaced by pause and resume",
         [] { TimeManager::SetBaseSpeed(1.8f); TimeManager::SetSpeed(0.1f); TimeManager::Pause(); TimeManager::Resume(); },
         1.8f, false},
        {"slow motion alone leaves the stored speeds",
         [] { TimeManager::SetBaseSpeed(1.8f); TimeManager::SetSpeed(0.1f); },
         0.1f, false},
        {"base speed closes open pauses",
         [] { TimeManager::Pause(); TimeManager::Pause(); TimeManager::SetBaseSpeed(1.8f); },
         1.8f, false},
        {"unmatched resume applies the current speed",
         [] { TimeManager::SetBaseSpeed(1.4f); TimeManager::Lock(); TimeManager::Resume(); TimeManager::Pause(); },
         0.0f, true},
        {"unmatched resume keeps the count at zero",
         [] { TimeManager::Resume(); TimeManager::Resume(); TimeManager::Pause(); TimeManager::Resume(); },
         1.0f, false},
        {"lock stops time without a pause",
         [] { TimeManager::Lock(); },
         0.0f, false},
        {"set normal closes pauses at the base speed",
         [] { TimeManager::SetBaseSpeed(1.4f); TimeManager::Pause(); TimeManager::SetNormal(); },
         1.4f, false},
        {"a kept-pause speed waits for the last resume",
         [] { TimeManager::Pause(); TimeManager::Pause(); TimeManager::SetBaseSpeedKeepPause(1.8f);
              // One of two pauses is still open, so 1.8 is stored but the scale stays 0.
              TimeManager::Resume(); },
         0.0f, true},
        {"a kept-pause speed applies at the last resume",
         [] { TimeManager::Pause(); TimeManager::SetBaseSpeedKeepPause(1.4f); TimeManager::Resume(); },
         1.4f, false},
        {"a kept-pause speed applies at once without a pause",
         [] { TimeManager::SetBaseSpeedKeepPause(1.8f); },
         1.8f, false},
        {"a kept-pause speed becomes the base of set normal",
         [] { TimeManager::SetBaseSpeedKeepPause(1.4f); TimeManager::SetSpeed(0.1f); TimeManager::SetNormal(); },
         1.4f, false},
        {"set origin returns to 1",
         [] { TimeManager::SetBaseSpeed(1.8f); TimeManager::Pause(); TimeManager::SetOrigin(); },
         1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one engine, so each needs its own reset: without it the 1.4 stored by one
        // unmatched Resume row would reach the next, which expects 1.0.
        TimeManager::SetOrigin();
        c.steps();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.expectedScale);
        EXPECT_EQ(TimeManager::IsPause(), c.expectedPause);
    }
}

TEST_F(TimeManagerTest, CurrentTimeScaleIgnoresPausesAndSlowMotion)
{
    TimeManager::SetBaseSpeed(1.8f);
    TimeManager::Pause();
    // Writes 0.1 to the engine even with the pause open; the getter reads the stored 1.8 instead.
    TimeManager::SetSpeed(0.1f);
    EXPECT_FLOAT_EQ(TimeManager::CurrentTimeScale(), 1.8f);
}

TEST_F(TimeManagerTest, IsFastOnlyAboveOne)
{
    TimeManager::SetBaseSpeed(1.0f);
    EXPECT_FALSE(TimeManager::IsFast());
    TimeManager::SetBaseSpeed(1.4f);
    EXPECT_TRUE(TimeManager::IsFast());
    // IsFast reads the engine scale, now 0, so a paused battle speed of 1.4 does not count as
    // fast.
    TimeManager::Pause();
    EXPECT_FALSE(TimeManager::IsFast());
}

TEST_F(TimeManagerTest, PauseStopsGameTimeOnly)
{
    TimeManager::Pause();
    const double game = engine::Time::GameTime();
    const double real = engine::Time::RealtimeSinceStartup();
    // Ten frames of 0.1 s make 1 s of real time, while the scale of 0 holds game time at its start
    // value.
    RunFrames(10, 0.1);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), game);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - real, 1.0, 1e-9);
    TimeManager::Resume();
    RunFrames(10, 0.1);
    EXPECT_NEAR(engine::Time::GameTime() - game, 1.0, 1e-6);
}

} // namespace

namespace
{

TEST_F(TimeManagerTest, AFreshEngineStartsAtNormalSpeedWithNoPauseOpen)
{
    TimeManager::SetBaseSpeed(1.8f);
    TimeManager::Pause();
    {
        // A second engine becomes the current one while it lives, so the calls in this block work
        // on its own State.
        engine::Engine fresh;
        EXPECT_FALSE(TimeManager::IsPause());
        EXPECT_FLOAT_EQ(TimeManager::CurrentTimeScale(), 1.0f);
        TimeManager::Pause();
        EXPECT_TRUE(TimeManager::IsPause());
    }
    EXPECT_TRUE(TimeManager::IsPause()) << "the first engine keeps its own pause";
    // One Resume is enough, since the Pause on the second engine did not raise this count of 1.
    TimeManager::Resume();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.8f);
}

} // namespace
