/*
 * Checks which callbacks an AnimationState sends as time passes, and in what order. The fixture
 * parses a small skeleton from JSON, builds a state on it and logs each start, event, complete and
 * end as a string. A test sets or queues animations on numbered tracks, steps the time and
 * compares the log with the expected sequence. Steps such as 0.25 s are exact in binary, so their
 * sums meet event times and animation ends exactly.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/EngineFixture.h"

namespace engine::skeleton
{
namespace
{

// A figure of the tests' own: not the game's content.
constexpr const char* FixtureJson = R"({
  "animations": [
    {"name": "Attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}, {"name": "swing", "time": 0.0}]},
    {"name": "Stand", "duration": 2.0, "loop": true},
    {"name": "Damage", "duration": 0.5},
    {"name": "Flash", "duration": 0.0, "events": [{"name": "pop", "time": 0.0}]},
    {"name": "Combo", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}, {"name": "sound", "time": 0.5},
                                                 {"name": "fx", "time": 0.5}, {"name": "a0", "time": 0.0},
                                                 {"name": "b0", "time": 0.0}]}
  ]
})";

class AnimationStateTest : public engine::testing::EngineTest
{
protected:
    AnimationStateTest() : data(SkeletonData::Parse("fixture_SkeletonData", FixtureJson)), state(data)
    {
        // Records every callback as "<kind> <animation>[ <event>]".
        state.AddStartListener([this](const auto& e) { events.push_back("start " + e->AnimationName()); });
        state.AddEventListener([this](const auto& e, const EventData& ev) {
            events.push_back("event " + e->AnimationName() + " " + ev.name);
        });
        state.AddCompleteListener([this](const auto& e) { events.push_back("complete " + e->AnimationName()); });
        state.AddEndListener([this](const auto& e) { events.push_back("end " + e->AnimationName()); });
    }

    // Makes n separate updates rather than one of n * delta, since a long step that crosses cycles
    // is a case of its own.
    void Step(int n, float delta)
    {
        for (int i = 0; i < n; ++i)
            state.Update(delta);
    }

    // Declared before the state because members are initialized in this order and the state is
    // built from it.
    std::shared_ptr<const SkeletonData> data;
    AnimationState state;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsFireOncePerCycleAndCompleteAtEachCycleEnd)
{
    // "Attack" has no loop key in the fixture, so the repetition here comes from the argument.
    state.SetAnimation(0, "Attack", true);
    Step(10, 0.25f); // 2.5 s: cycles end at 1 and 2, "hit" at 0.5, 1.5, 2.5
    // At 1.0 s and 2.0 s the old cycle's completion and the new cycle's "swing" (time 0) fall on
    // the same moment; the completion must come first.
    EXPECT_EQ(events, (Events{"start Attack", "event Attack swing", "event Attack hit", "complete Attack",
                              "event Attack swing", "event Attack hit", "complete Attack", "event Attack swing",
                              "event Attack hit"}));
}

// Hits, sounds and effects keyed to one frame: all of them fire, once each per cycle,
// whatever the step and also after a move of the track time.
TEST_F(AnimationStateTest, EventsAtTheSameTimeAllFireOncePerCycle)
{
    // Time order, with ties in the order of the JSON list: a0 and b0 are listed last but lead
    // because their time is 0.
    const Events cycle = {"event Combo a0", "event Combo b0", "event Combo hit", "event Combo sound", "event Combo fx",
                          "complete Combo"};
    struct Case
    {
        float step;
        int steps;
    };
    // Each case covers 2.0 s in all, from 8 steps of 0.25 s to a single step across both cycles.
    const Case cases[] = {{0.25f, 8}, {0.5f, 4}, {1.0f, 2}, {2.0f, 1}};
    for (const Case& c : cases)
    {
        state.SetAnimation(0, "Combo", true);
        // Drops the "start Combo" just logged and, from the second case on, the "end Combo" of the
        // entry it replaced.
        events.clear();
        Step(c.steps, c.step);
        Events expected = cycle;
        expected.insert(expected.end(), cycle.begin(), cycle.end());
        expected.insert(expected.end(), cycle.begin(), cycle.begin() + 2); // the third cycle's time-0 events
        EXPECT_EQ(events, expected) << "step " << c.step;
    }

    auto entry = state.SetAnimation(0, "Combo", false);
    // The events at 0 and at 0.5 now count as passed. The step of 0.6 s goes to 1.1 s, beyond the
    // end at 1.0 s, so the completion alone is left.
    entry->SetTrackTime(0.5f);
    events.clear();
    Step(1, 0.6f);
    EXPECT_EQ(events, (Events{"complete Combo"})) << "events up to the new time do not fire again";
}

// Figures may loop animations of almost no length under any step: the loop arithmetic
// stays defined and bounded.
TEST_F(AnimationStateTest, TinyDurationsAndHugeStepsStayDefined)
{
    auto tiny = SkeletonData::Parse("tiny", R"({"animations":[{"name":"a","duration":1e-30,"loop":true,
        "events":[{"name":"e","time":0}]}, {"name":"b","duration":0.02,"loop":true}]})");
    ASSERT_TRUE(tiny);
    // One error for the two animations: "a" is cut to zero length, while the 0.02 s of "b" raises
    // none.
    EXPECT_EQ(log.Count("below one frame", LogType::Error), 1u);
    EXPECT_FLOAT_EQ(tiny->FindAnimation("a")->duration, 0.0f);
    // A state of its own, so the fixture's log takes no part; the counter below does its work.
    AnimationState s(tiny);
    int fired = 0;
    s.AddEventListener([&](const auto&, const EventData&) { ++fired; });
    auto a = s.SetAnimation(0, "a", true);
    s.Update(1.0f);
    s.Update(3.0e38f);
    // A looping entry of no length has no cycles to count, so its event fires once however far the
    // time moves.
    EXPECT_EQ(fired, 1);
    auto b = s.SetAnimation(0, "b", true);
    // 3.0e38 times 3.0e38 is beyond the range of a float, so the next update tests a step that
    // would overflow to infinity if left unbounded.
    b->SetTimeScale(3.0e38f);
    s.Update(3.0e38f);
    s.Update(1.0f);
    EXPECT_TRUE(b->IsComplete());
    // 3.0e38 s of a 0.02 s loop would be 1.5e40 cycles, more than a 64-bit integer can count. A
    // NaN would fail the comparison below as well as a negative time.
    b->SetTrackTime(3.0e38f);
    EXPECT_GE(b->AnimationTime(), 0.0f);
}

TEST_F(AnimationStateTest, ALongStepCrossingCyclesFiresEachInOrder)
{
    state.SetAnimation(0, "Attack", true);
    events.clear();
    // Two whole cycles and 0.25 s of a third, which is enough for its "swing" at 0 but not for its
    // "hit" at 0.5.
    state.Update(2.25f);
    EXPECT_EQ(events, (Events{"event Attack swing", "event Attack hit", "complete Attack", "event Attack swing",
                              "event Attack hit", "complete Attack", "event Attack swing"}));
}

TEST_F(AnimationStateTest, AnEntryThatDoesNotLoopCompletesOnceAndHoldsItsEnd)
{
    auto entry = state.SetAnimation(0, "Attack", false);
    // 2.0 s, twice the animation's length, so a second completion or a repeated event would show
    // in the log.
    Step(8, 0.25f);
    EXPECT_EQ(events, (Events{"start Attack", "event Attack swing", "event Attack hit", "complete Attack"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
    EXPECT_EQ(state.GetCurrent(0), entry) << "it stays until replaced";

    // Back to time 0: it plays again, events and all.
    events.clear();
    entry->SetTrackTime(0.0f);
    Step(4, 0.25f);
    EXPECT_EQ(events, (Events{"event Attack swing", "event Attack hit", "complete Attack"}));
}

TEST_F(AnimationStateTest, ReplacingOrClearingAnEntryEndsIt)
{
    state.SetAnimation(0, "Stand", true);
    state.SetAnimation(1, "Damage", false);
    state.SetAnimation(0, "Attack", false);
    // The old entry's end is logged before the new one's start, and "Damage" on track 1 is
    // untouched by the change on track 0.
    EXPECT_EQ(events, (Events{"start Stand", "start Damage", "end Stand", "start Attack"}));
    events.clear();
    state.ClearTracks();
    EXPECT_EQ(events, (Events{"end Attack", "end Damage"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // An unknown animation name gives a null entry, so callers have to check before using the
    // result.
    EXPECT_EQ(state.SetAnimation(0, "Missing", true), nullptr);
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheCurrentOneEndsAndItsDelay)
{
    struct Case
    {
        float delay;
        int stepsBefore; // 0.25 s steps without a hand-over
        float nextTimeAfter; // the queued entry's track time one step later
    } cases[] = {
        {0.0f, 3, 0.0f},   // starts exactly at the end (1.0 s)
        {0.375f, 5, 0.125f}, // starts at 1.375 s; the step to 1.5 s leaves it 0.125 s
    };
    for (const Case& c : cases)
    {
        // The entry left by the previous case would otherwise still be on the track, and "Attack"
        // would log an end for it.
        state.ClearTracks();
        events.clear();
        state.SetAnimation(0, "Attack", false);
        auto next = state.AddAnimation(0, "Damage", false, c.delay);
        Step(c.stepsBefore, 0.25f);
        // Still "Attack" at 0.75 s in the first case, and at 1.25 s in the second, where it has
        // completed but the delay runs until 1.375 s.
        EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Attack") << c.delay;
        Step(1, 0.25f);
        ASSERT_EQ(state.GetCurrent(0), next) << c.delay;
        EXPECT_FLOAT_EQ(next->TrackTime(), c.nextTimeAfter) << c.delay;
        EXPECT_EQ(events.back(), "start Damage");
        // With a delay, the completion is logged at 1.0 s and the end only at the hand-over.
        // Nothing comes between them, so both cases finish with the same three entries.
        EXPECT_EQ(events[events.size() - 3], "complete Attack");
        EXPECT_EQ(events[events.size() - 2], "end Attack");
    }
}

TEST_F(AnimationStateTest, AddingToAnEmptyTrackPlaysAtOnceAndEmptyAnimationsClearTheTrack)
{
    // The delay of 1 s has no effect on an empty track: the entry is current before any update.
    state.AddAnimation(0, "Damage", false, 1.0f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Damage");
    auto empty = state.AddEmptyAnimation(0, 0.25f, 0.0f);
    // Reaches the 0.5 s end of "Damage", where the empty entry takes over; one more step then
    // covers its own 0.25 s.
    Step(2, 0.25f);
    ASSERT_EQ(state.GetCurrent(0), empty);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    Step(1, 0.25f);
    EXPECT_TRUE(empty->IsComplete());
    EXPECT_EQ(events, (Events{"start Damage", "complete Damage", "end Damage", "start <empty>", "complete <empty>"}));

    auto now = state.SetEmptyAnimation(1, 0.0f);
    EXPECT_TRUE(now->IsEmptyAnimation());
}

TEST_F(AnimationStateTest, TimeScalesOfTheStateAndTheEntry)
{
    auto entry = state.SetAnimation(0, "Stand", true);
    state.SetTimeScale(0.0f);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.0f);
    state.SetTimeScale(1.0f);
    // The entry's scale applies on top of the state's: 1.0 s of steps at half speed moves the
    // track time by 0.5 s.
    entry->SetTimeScale(0.5f);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
}

TEST_F(AnimationStateTest, CallbacksMayReplaceTheEntryAndRemoveListeners)
{
    // A hurt figure returns to its stand when the hurt animation completes.
    int once = 0;
    // Declared ahead of the listener, which reads it by reference when called: the id is known
    // only once AddCompleteListener has returned.
    int onceId = 0;
    onceId = state.AddCompleteListener([&](const auto&) {
        ++once;
        state.RemoveListener(onceId);
    });
    auto damage = state.SetAnimation(0, "Damage", false);
    damage->OnComplete([&](const auto&) { state.SetAnimation(0, "Stand", true); });
    damage->OnEvent([&](const auto&, const EventData&) { FAIL() << "Damage has no events"; });
    // "Damage" completes at 0.5 s; the rest of the second is too short for the 2 s "Stand" to
    // complete and add to the log.
    Step(4, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Stand");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(events, (Events{"start Damage", "complete Damage", "end Damage", "start Stand"}))
        << "the replacement's callbacks come after the completion has reached every handler";

    // A zero-length animation fires its events and completion at its first update.
    events.clear();
    state.SetAnimation(0, "Flash", false);
    // The second step shows that the completion is not repeated while the finished entry stays on
    // the track.
    Step(2, 0.25f);
    EXPECT_EQ(events, (Events{"end Stand", "start Flash", "event Flash pop", "complete Flash"}));
}

} // namespace
} // namespace engine::skeleton
