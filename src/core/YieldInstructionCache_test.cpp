/*
 * Checks the cache from two sides: by comparing the addresses it returns, and by running routines
 * that await the same object at once. The routines count their completions, so a wait that ends
 * early, late or for only one of its users shows up as a wrong number.
 */
#include "core/YieldInstructionCache.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class Host : public engine::Component
{
};

// The counter is reached through a pointer, so it has to outlive the routine.
engine::Routine WaitGame(int* done, float seconds)
{
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    ++*done;
}

engine::Routine WaitReal(int* done, float seconds)
{
    co_await YieldInstructionCache::WaitForSecondsRealtime(seconds);
    ++*done;
}

using YieldInstructionCacheTest = engine::testing::EngineTest;

TEST_F(YieldInstructionCacheTest, OneSharedObjectPerDurationAndKind)
{
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.5f));
    EXPECT_NE(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.25f));
    // The two waits have unrelated types, whose pointers compare only after a cast to a common
    // one.
    EXPECT_NE(static_cast<const void*>(&YieldInstructionCache::WaitForSeconds(0.5f)),
              static_cast<const void*>(&YieldInstructionCache::WaitForSecondsRealtime(0.5f)));
    EXPECT_FLOAT_EQ(YieldInstructionCache::WaitForSecondsRealtime(0.5f).seconds, 0.5f);

    // Many durations later the first object is still the same one.
    engine::WaitSeconds* first = &YieldInstructionCache::WaitForSeconds(0.125f);
    // Adds 500 distinct keys, 1000 to 1499, so that the map has to rehash while `first` is held.
    for (int i = 0; i < 500; ++i)
        YieldInstructionCache::WaitForSeconds(1000.0f + static_cast<float>(i));
    EXPECT_EQ(first, &YieldInstructionCache::WaitForSeconds(0.125f));
}

TEST_F(YieldInstructionCacheTest, EqualFloatsShareNaNIsOneKey)
{
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(0.0f), &YieldInstructionCache::WaitForSeconds(-0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(&YieldInstructionCache::WaitForSeconds(nan), &YieldInstructionCache::WaitForSeconds(nan));
}

TEST_F(YieldInstructionCacheTest, SharedWaitsServeConcurrentRoutines)
{
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int game = 0;
    int real = 0;
    host->StartRoutine(WaitGame(&game, 1.0f));
    host->StartRoutine(WaitGame(&game, 1.0f));
    host->StartRoutine(WaitReal(&real, 1.0f));
    engine::Time::SetTimeScale(0.0f);
    // 12 frames of 0.1 make 1.2 real seconds, past the 1.0 of the real wait, while scale 0 holds
    // both game waits.
    RunFrames(12, 0.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine::Time::SetTimeScale(1.0f);
    // Game time starts counting only now: 1.1 seconds, one frame more than the wait needs.
    RunFrames(11, 0.1);
    EXPECT_EQ(game, 2);
}

} // namespace
