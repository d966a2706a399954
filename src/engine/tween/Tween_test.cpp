/*
 * Drives tweens through an engine fixture in frames of fixed length and compares the values with
 * ones worked out by hand. Most cases use linear float tweens, where a frame of 0.125 s moves a
 * one-second 0 to 1 tween by exactly 0.125. A tween made between frames takes its first step in
 * the next frame run, so n frames mean n steps. The later cases cover paths, shakes, a missing
 * engine and the order of updates within a frame.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweening.h"

namespace engine::tween
{
namespace
{

// Frames of an exactly representable length, so sums of deltas land on whole seconds.
constexpr double Step = 0.125;

class TweenTest : public engine::testing::EngineTest
{
protected:
    // Linear easing makes the expected value start + (end - start) * played / duration. Both
    // lambdas keep the pointer, so the float has to outlive the tween or the tween has to be
    // killed first.
    Tween FloatTween(float* value, float end, float duration)
    {
        return To([value] { return *value; }, [value](float v) { *value = v; }, end, duration).SetEase(Ease::Linear);
    }
};

// Four frames are 0.5 s of real time. At scale 2 they are 1 s of game time, which finishes the
// tween, while a real-time tween gets to 0.5 at either scale.
TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeIgnoresIt)
{
    struct Case
    {
        bool realTime;
        float timeScale;
        float expected; // after 4 frames of 0.125 s on a linear 0 -> 1 tween over 1 s
    } cases[] = {
        {false, 1.0f, 0.5f},
        {false, 0.0f, 0.0f}, // held
        {false, 2.0f, 1.0f},
        {true, 0.0f, 0.5f},
        {true, 2.0f, 0.5f},
    };
    for (const Case& c : cases)
    {
        // Ends the tween of the case before, which may be unfinished and still writes to a value
        // that went out of scope with that case.
        KillAll();
        Time::SetTimeScale(c.timeScale);
        float value = 0.0f;
        FloatTween(&value, 1.0f, 1.0f).SetUpdate(c.realTime);
        RunFrames(4, Step);
        EXPECT_FLOAT_EQ(value, c.expected) << "realTime " << c.realTime << " scale " << c.timeScale;
    }
}

// Three frames give 0.375 s, short of the 0.5 s wait, and the fourth reaches it exactly. The
// game-time call gains nothing from the 24 frames at scale 0, so it needs four full frames once
// the scale is 1.
TEST_F(TweenTest, DelayedCallsInBothTimeModes)
{
    Time::SetTimeScale(0.0f);
    std::vector<std::string> fired;
    DelayedCall(0.5f, [&] { fired.push_back("game"); });
    DelayedCall(0.5f, [&] { fired.push_back("real"); }, true);
    RunFrames(3, Step);
    EXPECT_TRUE(fired.empty());
    RunFrames(1, Step);
    EXPECT_EQ(fired, std::vector<std::string>{"real"});
    RunFrames(20, Step);
    EXPECT_EQ(fired, std::vector<std::string>{"real"}) << "game time stands while the scale is 0";
    Time::SetTimeScale(1.0f);
    RunFrames(4, Step);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

// The first four frames use up the 0.5 s delay, and the start value is read in the fourth, after
// the change to 0.5. The other four play half of the way from 0.5 to 1, which gives 0.75.
TEST_F(TweenTest, DelayCountsBeforeTheStartValueIsRead)
{
    float value = 0.0f;
    Tween t = FloatTween(&value, 1.0f, 1.0f).SetDelay(0.5f);
    RunFrames(2, Step);
    value = 0.5f; // changed during the delay: the tween starts from here
    RunFrames(2 + 4, Step);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f) << "the delay is not counted";
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
}

// Two frames bring the value to 0.25, where a plain kill leaves it; a completing kill jumps to 1.
// The ten frames after that are enough for the untouched tween to run out by itself.
TEST_F(TweenTest, KillWithAndWithoutCompleting)
{
    struct Case
    {
        const char* name;
        bool kill;
        bool complete;
        int completions;
        float value;
    } cases[] = {
        {"runs out", false, false, 1, 1.0f},
        {"killed", true, false, 0, 0.25f},
        {"killed completing", true, true, 1, 1.0f},
    };
    for (const Case& c : cases)
    {
        float value = 0.0f;
        int completions = 0;
        Tween t = FloatTween(&value, 1.0f, 1.0f).OnComplete([&] { ++completions; });
        RunFrames(2, Step);
        if (c.kill)
            t.Kill(c.complete);
        RunFrames(10, Step);
        t.Kill(true); // a kill after a kill or a completion fires nothing more
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

// Two tweens move the same transform at once, one in world and one in local space, so each must
// leave the other's axis alone. With the parent at x 100, local x 7 is world x 107, and moving
// world x to 0 later means local x -100. Thirty frames are far more than the 0.25 s needed.
TEST_F(TweenTest, AxisMovesChangeOnlyTheirAxisInTheirSpace)
{
    GameObject* parent = GameObject::Create("parent");
    parent->Transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    GameObject* child = GameObject::Create("child", parent);
    child->Transform().SetLocalPosition({1.0f, 2.0f, 3.0f});

    MoveY(child->Transform(), 50.0f, 0.25f);      // world y
    LocalMoveX(child->Transform(), 7.0f, 0.25f);  // local x
    RunFrames(30, Step);
    EXPECT_FLOAT_EQ(child->Transform().Position().y, 50.0f);
    EXPECT_FLOAT_EQ(child->Transform().LocalPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(child->Transform().Position().x, 107.0f);
    EXPECT_FLOAT_EQ(child->Transform().LocalPosition().z, 3.0f);

    MoveX(child->Transform(), 0.0f, 0.25f);
    LocalMoveY(child->Transform(), -4.0f, 0.25f);
    RunFrames(30, Step);
    EXPECT_FLOAT_EQ(child->Transform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(child->Transform().LocalPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(child->Transform().LocalPosition().y, -4.0f);
}

// The move and the scale of one object share its key, so killing by the object counts 2. Its x
// stops at 5 after 0.5 s, while the other object's move runs its full second to 10. The loose
// float has no object and is found by an id made from its address.
TEST_F(TweenTest, KillTargetStopsOnlyThatTargetsTweens)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    LocalMoveX(a->Transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    Scale(a->Transform(), 2.0f, 1.0f);
    LocalMoveX(b->Transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    float loose = 0.0f;
    FloatTween(&loose, 1.0f, 1.0f).SetTarget(Target::Id(&loose));
    RunFrames(4, Step);

    EXPECT_TRUE(IsTweening(a));
    EXPECT_EQ(KillTarget(a), 2);
    EXPECT_FALSE(IsTweening(a));
    EXPECT_EQ(KillTarget(Target::Id(&loose), true), 1);
    EXPECT_FLOAT_EQ(loose, 1.0f) << "completed by the kill";
    RunFrames(4, Step);
    EXPECT_FLOAT_EQ(a->Transform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(b->Transform().LocalPosition().x, 10.0f);
}

// The frames add up to 1.625 s, longer than both the 1 s move and the 0.5 s call, so either would
// have completed had it lived on. The call watches the unit only because SetTarget ties it to that
// object.
TEST_F(TweenTest, ATweenOfADestroyedObjectStopsSilently)
{
    GameObject* unit = GameObject::Create("unit");
    int completions = 0;
    int updatesAfterDestroy = 0;
    bool destroyed = false;
    Tween move = LocalMove(unit->Transform(), Vector3(5, 0, 0), 1.0f).OnUpdate([&] {
        if (destroyed)
            ++updatesAfterDestroy;
    });
    move.OnComplete([&] { ++completions; });
    Tween delayed = DelayedCall(0.5f, [&] { ++completions; }).SetTarget(unit);
    RunFrames(2, Step);
    GameObject::Destroy(unit);
    RunFrames(1, Step); // the object goes at the end of this frame
    // Set only now, because the tween may still take a step in the frame that ends with the
    // object's removal.
    destroyed = true;
    RunFrames(10, Step);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updatesAfterDestroy, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(ActiveCount(), 0);
}

// The first tween was added first, so it steps first and can kill the second before its turn. Its
// own value is already 0.25 when OnUpdate runs, since the position is applied before the callback.
// The new tween lasts 0.25 s and so finishes in the two frames that follow.
TEST_F(TweenTest, CallbacksMayKillOrMakeTweensDuringAnUpdate)
{
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> events;
    Tween second;
    Tween first = FloatTween(&a, 1.0f, 1.0f);
    second = FloatTween(&b, 1.0f, 1.0f);
    // In its second step the first tween kills itself and the one after it, then makes a new one.
    int steps = 0;
    float c = 0.0f;
    first.OnUpdate([&] {
        if (++steps != 2)
            return;
        events.push_back("kill");
        first.Kill();
        second.Kill();
        FloatTween(&c, 1.0f, 0.25f).OnComplete([&] { events.push_back("new done"); });
    });
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.125f) << "the second tween was killed before its step in that frame";
    EXPECT_FLOAT_EQ(c, 0.0f) << "a tween made in a frame first moves in the next";
    RunFrames(2, Step);
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "new done"}));
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.125f);
}

// The throwing tween dies in its first frame, so the second frame logs nothing. In the other half
// the delayed call and the last tween are due in the same frame; the call was added earlier, so
// KillAll runs before that tween can step and its OnComplete stays silent.
TEST_F(TweenTest, KillAllFromACallbackAndAThrowingCallback)
{
    float a = 0.0f;
    float b = 0.0f;
    FloatTween(&a, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken step"); });
    FloatTween(&b, 1.0f, 1.0f);
    RunFrames(2, Step);
    EXPECT_EQ(log.Count("broken step"), 1u) << "logged once; the tween is killed";
    EXPECT_FLOAT_EQ(b, 0.25f) << "the other tween goes on";

    int completions = 0;
    DelayedCall(0.125f, [] { KillAll(); });
    FloatTween(&b, 5.0f, 0.125f).OnComplete([&] { ++completions; });
    RunFrames(3, Step);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ActiveCount(), 0);
}

// At 0.75 s both tweens are halfway through their second 0.5 s cycle: the yoyo is coming back from
// 1 and the endless one climbs again, so both show 0.5. At 1 s the yoyo ends at 0, its start, not
// at 1.
TEST_F(TweenTest, LoopsAndRestart)
{
    float yoyo = 0.0f;
    int completions = 0;
    FloatTween(&yoyo, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    float endless = 0.0f;
    Tween forever = FloatTween(&endless, 1.0f, 0.5f).SetLoops(-1);
    RunFrames(6, Step); // 0.75 s: on the way back
    EXPECT_FLOAT_EQ(yoyo, 0.5f);
    EXPECT_FLOAT_EQ(endless, 0.5f);
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_EQ(completions, 1);
    RunFrames(40, Step);
    EXPECT_TRUE(forever.IsPlaying());

    float value = 0.0f;
    Tween again = FloatTween(&value, 1.0f, 0.5f).SetAutoKill(false);
    RunFrames(4, Step);
    EXPECT_TRUE(again.IsComplete());
    // The value is back at 0 before another frame runs. Two frames then give 0.25 s of 0.5 s, so
    // 0.5; the pause holds it there, and two more frames finish it.
    again.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f) << "back at its start value";
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(value, 0.5f);
    again.Pause();
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(value, 0.5f);
    again.Play();
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndShakeComesBackToRest)
{
    GameObject* missile = GameObject::Create("missile");
    bool passedTop = false;
    Path(missile->Transform(), {Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0)}, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            if (Vector3::Distance(missile->Transform().Position(), Vector3(1, 2, 0)) < 0.05f)
                passedTop = true;
        });
    GameObject* camera = GameObject::Create("camera");
    camera->Transform().SetLocalPosition(Vector3(3, 3, 0));
    float farthest = 0.0f;
    ShakePosition(camera->Transform(), 0.5f, Vector3(0.2f, 0.2f, 0.0f), 20).OnUpdate([&] {
        farthest = std::max(farthest, Vector3::Distance(camera->Transform().LocalPosition(), Vector3(3, 3, 0)));
    });
    // 1/64 s is exactly representable too, so 64 frames make exactly the path's 1 s, and the
    // shake's 0.5 s is over after 32. The finer step gives the path more chances to land within
    // 0.05 of the middle point.
    for (int i = 0; i < 64; ++i)
        RunFrames(1, 1.0 / 64.0);
    EXPECT_TRUE(passedTop);
    EXPECT_EQ(missile->Transform().Position(), Vector3(2, 0, 0));
    EXPECT_EQ(camera->Transform().LocalPosition(), Vector3(3, 3, 0));
    EXPECT_GT(farthest, 0.0f);
    // The limit is the diagonal of 0.2 on x and 0.2 on y, about 0.2828, with a little room for
    // rounding.
    EXPECT_LE(farthest, 0.2f * 1.4143f);
}

// Uses plain TEST, so no fixture makes an engine. To then returns a handle without a core, yet
// settings can still be chained on it, and the value is never written.
TEST(TweenWithoutEngineTest, HandlesAreInertWithoutARunningEngine)
{
    float value = 0.0f;
    Tween t = To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetDelay(1.0f);
    EXPECT_FALSE(t.IsActive());
    t.Complete();
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(KillAll(), 0);
    EXPECT_FALSE(CreateSequence().Append(t).IsActive());
}


TEST_F(TweenTest, TweensAdvanceAtOneStepAfterEveryUpdateOnTheClampedRealClock)
{
    // Components made before and after the first tween see the same value in their Update:
    // the tweens of the frame advance after all of them, whenever the manager was made.
    struct Reader : Component
    {
        const float* value = nullptr;
        std::vector<float> seen;
        void Update() override { seen.push_back(*value); }
    };
    float value = 0.0f;
    Reader* before = GameObject::Create("before")->AddComponent<Reader>();
    before->value = &value;
    FloatTween(&value, 1.0f, 1.0f);
    Reader* after = GameObject::Create("after")->AddComponent<Reader>();
    after->value = &value;
    RunFrames(3, Step);
    EXPECT_EQ(before->seen, after->seen);
    // Each frame's Update sees what the frame before left behind: 0 in the first frame, then
    // 0.125, then 0.25.
    EXPECT_EQ(before->seen, (std::vector<float>{0.0f, 0.125f, 0.25f}));

    // A stall counts as the longest frame for real-time tweens too.
    float real = 0.0f;
    FloatTween(&real, 1.0f, 1.0f).SetUpdate(true);
    RunFrames(1, Step);
    RunFrames(1, 10.0);
    // The 10 s frame adds only 1/3 s, so the tween stands at about 0.458 and has not completed.
    EXPECT_FLOAT_EQ(real, 0.125f + 1.0f / 3.0f);
}

} // namespace
} // namespace engine::tween
