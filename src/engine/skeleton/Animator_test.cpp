/*
 * Checks the Animator's times, events, triggers and enabling on an object made by MakeAnimator,
 * whose handlers log the events they receive. Some tests run whole frames, so that the engine's
 * clock drives the animator; others call Update with a chosen step. Both paths end in the same
 * advance of the layers.
 */
#include "engine/skeleton/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace engine::skeleton
{
namespace
{

class AnimatorTest : public engine::testing::EngineTest
{
protected:
    Animator* MakeAnimator()
    {
        GameObject* o = GameObject::Create("popup");
        // Inactive while the states are added: activating it at the end plays the default state,
        // which must exist by then. "Show" is that state, being the first one added.
        o->SetActive(false);
        auto* animator = o->AddComponent<Animator>();
        // "Flash" is listed before "Begin" although it comes later, so the expected logs also rely
        // on AddState sorting the events.
        animator->AddState("Show", AnimationClip{"show", 0.5f, false, {{0.25f, "Flash", 2, 0, ""}, {0.0f, "Begin"}}});
        animator->AddState("Loop", AnimationClip{"loop", 1.0f, true, {{0.5f, "Flash", 7, 0, ""}}});
        animator->AddTrigger("PlayTrigger", "Loop");
        // The number tells which clip the event came from: 2 for "Show", 7 for "Loop".
        animator->SetEventHandler("Flash", [this](const ClipEvent& e) { events.push_back("Flash " + std::to_string(e.intParameter)); });
        animator->SetEventHandler("Begin", [this](const ClipEvent&) { events.push_back("Begin"); });
        o->SetActive(true);
        return animator;
    }

    std::vector<std::string> events;
};

TEST_F(AnimatorTest, NormalisedTimeReachesOneWhenTheClipEnds)
{
    Animator* animator = MakeAnimator();
    // The frames add up to 0, 2, 3, 4 and 6, that is 0, 0.25, 0.375, 0.5 and 0.75 s. The last
    // gives 1.5, as time goes on past the end of a clip that does not loop.
    struct Step
    {
        int frames;
        float normalized; // of "Show" (0.5 s) after the frames so far, at 0.125 s each
    } steps[] = {{0, 0.0f}, {2, 0.5f}, {1, 0.75f}, {1, 1.0f}, {2, 1.5f}};
    for (const Step& s : steps)
    {
        RunFrames(s.frames, 0.125);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Show"));
        EXPECT_FLOAT_EQ(info.normalizedTime, s.normalized);
    }
    animator->Replay();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, NamedEventsCallTheirHandlersOncePerCycle)
{
    Animator* animator = MakeAnimator();
    // 0.75 s, past the end of "Show", which must not fire its events a second time.
    RunFrames(6, 0.125);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Flash 2"}));
    events.clear();
    animator->SetTrigger("PlayTrigger");
    // An unknown trigger must leave the loop just started alone.
    animator->SetTrigger("NoSuchTrigger");
    RunFrames(20, 0.125); // 2.5 s of a 1 s loop
    // Passed at 0.5, 1.5 and 2.5 s, the last exactly on the final frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Flash 7", "Flash 7", "Flash 7"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, EventsAtTheSameTimeAllFireOncePerCycle)
{
    Animator* animator = MakeAnimator();
    animator->AddState("Burst", AnimationClip{"burst", 1.0f, true,
                                              {{0.5f, "Flash", 1, 0, ""}, {0.5f, "Flash", 2, 0, ""},
                                               {0.5f, "Flash", 3, 0, ""}, {0.0f, "Begin"}, {0.0f, "Begin"}}});
    const std::vector<std::string> cycle = {"Begin", "Begin", "Flash 1", "Flash 2", "Flash 3"};
    // Each step divides 2.0 s exactly, so the float sum in the loop below gives 16, 4, 2 and 1
    // updates.
    for (float step : {0.125f, 0.5f, 1.0f, 2.0f})
    {
        animator->Play("Burst");
        events.clear();
        for (float t = 0; t < 2.0f; t += step)
            animator->Update(step);
        std::vector<std::string> expected = cycle;
        expected.insert(expected.end(), cycle.begin(), cycle.end());
        // At 2.0 s the third cycle has begun, and its two "Begin" events at time 0 fire in the
        // same update.
        expected.insert(expected.end(), cycle.begin(), cycle.begin() + 2);
        EXPECT_EQ(events, expected) << "step " << step;
    }
    // Starting at 0.5 s counts all five events as fired, those at exactly 0.5 s included.
    animator->Play("Burst", 0, 0.5f);
    events.clear();
    animator->Update(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{}) << "events up to the starting point do not fire";
}

// A handler that changes the animator's states or re-enables it ends the walk over the
// clip it came from, which may have gone.
TEST_F(AnimatorTest, HandlersMayReplaceStatesAndReEnable)
{
    Animator* animator = MakeAnimator();
    // Both events are at 0.5 s with "Swap" first, so "Flash 9" is next in line when the handler
    // replaces the clip and must not fire.
    animator->AddState("Many", AnimationClip{"many", 1.0f, true, {{0.5f, "Swap"}, {0.5f, "Flash", 9, 0, ""}}});
    animator->SetEventHandler("Swap", [&](const ClipEvent&) {
        events.push_back("Swap");
        for (int i = 0; i < 8; ++i) // moves the states in memory
            animator->AddState("Extra" + std::to_string(i), AnimationClip{"x", 1.0f, false, {}});
        // Replaces the clip being played. The layer keeps its 0.75 s, so the second update takes
        // it to 1.5 s and passes the new event at 1 s.
        animator->AddState("Many", AnimationClip{"many", 2.0f, true, {{1.0f, "Flash", 5, 0, ""}}});
    });
    animator->Play("Many");
    events.clear();
    animator->Update(0.75f);
    animator->Update(0.75f);
    EXPECT_EQ(events, (std::vector<std::string>{"Swap", "Flash 5"}));

    animator->SetEventHandler("Flash", [&](const ClipEvent&) {
        events.push_back("Flash");
        animator->GameObject().SetActive(false);
        // Enabling restarts "Show" from time 0 within the handler. Its "Begin" waits for the next
        // update, so it is not in the log a second time.
        animator->GameObject().SetActive(true);
    });
    animator->Play("Show");
    events.clear();
    animator->Update(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"Begin", "Flash"}));
}

TEST_F(AnimatorTest, TimeModesAndEnabling)
{
    Animator* animator = MakeAnimator();
    Time::SetTimeScale(0.0f);
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f) << "game time is held";
    animator->SetUnscaledTime(true);
    // Real time still runs at a time scale of 0: two frames make 0.25 s, half of "Show".
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);

    animator->SetEnabled(false);
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f) << "disabled: held";
    // Play takes effect on a disabled animator too, but enabling clears the layers and with them
    // this choice.
    animator->Play("Loop");
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Show")) << "enabling starts the default state";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // An unknown state leaves the current one playing.
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Show"));
}

} // namespace
} // namespace engine::skeleton
