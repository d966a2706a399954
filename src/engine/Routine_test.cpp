#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace engine
{
namespace
{

class Host : public Component
{
};

using Events = std::vector<std::string>;

Routine AfterGameSeconds(Events* out, float s, std::string tag)
{
    co_await WaitSeconds(s);
    out->push_back(tag);
}

Routine AfterRealSeconds(Events* out, float s, std::string tag)
{
    co_await WaitRealSeconds(s);
    out->push_back(tag);
}

Routine Child(Events* out)
{
    out->push_back("child.begin");
    co_await NextFrame();
    out->push_back("child.end");
}

Routine Parent(Events* out)
{
    out->push_back("parent.begin");
    co_await Child(out);
    out->push_back("parent.end");
}

Routine Thrower(Events* out)
{
    co_await NextFrame();
    out->push_back("throwing");
    throw std::runtime_error("boom");
}

Routine CatchesChild(Events* out)
{
    try
    {
        co_await Thrower(out);
    }
    catch (const std::runtime_error& e)
    {
        out->push_back(std::string("caught ") + e.what());
    }
}

struct Sentinel
{
    std::shared_ptr<int> alive;
    ~Sentinel() { *alive = 0; }
};

Routine HoldsALocal(std::shared_ptr<int> alive)
{
    Sentinel s{alive};
    *alive = 1;
    for (;;)
        co_await NextFrame();
}

Routine UntilFlag(Events* out, std::shared_ptr<bool> flag)
{
    co_await WaitUntil([flag] { return *flag; });
    out->push_back("flag");
}

class RoutineTest : public testing::EngineTest
{
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    Events events;
};

TEST_F(RoutineTest, GameSecondsHoldAtTimeScaleZeroAndRealSecondsDoNot)
{
    Time::SetTimeScale(0.0f);
    host->StartRoutine(AfterGameSeconds(&events, 2.0f, "game"));
    host->StartRoutine(AfterRealSeconds(&events, 2.0f, "real"));
    RunFrames(150, 1.0 / 60.0); // 2.5 real seconds
    EXPECT_EQ(events, (Events{"real"}));

    Time::SetTimeScale(1.0f);
    RunFrames(110, 1.0 / 60.0);
    EXPECT_EQ(events, (Events{"real"})) << "two game seconds have not yet passed";
    RunFrames(15, 1.0 / 60.0);
    EXPECT_EQ(events, (Events{"real", "game"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheScaleAndEqualDeadlinesKeepTheirOrder)
{
    Time::SetTimeScale(2.0f);
    host->StartRoutine(AfterGameSeconds(&events, 1.0f, "a"));
    host->StartRoutine(AfterGameSeconds(&events, 1.0f, "b"));
    host->StartRoutine(AfterGameSeconds(&events, 0.0f, "zero"));
    EXPECT_TRUE(events.empty()) << "even a zero wait resumes in a later frame";
    RunFrames(1, 0.1);
    EXPECT_EQ(events, (Events{"zero"}));
    RunFrames(4, 0.1); // 1.0 game second after 0.5 real seconds
    EXPECT_EQ(events, (Events{"zero", "a", "b"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInside)
{
    host->StartRoutine(Parent(&events));
    EXPECT_EQ(events, (Events{"parent.begin", "child.begin"}));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"parent.begin", "child.begin", "child.end", "parent.end"}));
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AFailureInAChildReachesItsParentAndAnUncaughtOneIsLogged)
{
    host->StartRoutine(CatchesChild(&events));
    host->StartRoutine(Thrower(&events));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"throwing", "caught boom", "throwing"}));
    EXPECT_EQ(log.Count("boom", LogType::Exception), 1u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectAndRunTheirDestructors)
{
    auto alive = std::make_shared<int>(0);
    GameObject* o = GameObject::Create("o");
    Host* h = o->AddComponent<Host>();
    h->StartRoutine(HoldsALocal(alive));
    RunFrames(2);
    EXPECT_EQ(*alive, 1);
    o->SetActive(false);
    EXPECT_EQ(*alive, 0) << "deactivating the object stops its routines";

    o->SetActive(true);
    h->StartRoutine(HoldsALocal(alive));
    GameObject::Destroy(o);
    RunFrames(1);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);

    // Disabling the component alone does not stop them.
    RoutineHandle r = host->StartRoutine(HoldsALocal(alive));
    host->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(*alive, 1);
    host->StopRoutine(r);
    EXPECT_EQ(*alive, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused)
{
    GameObject* o = GameObject::Create("sleeping");
    Host* h = o->AddComponent<Host>();
    o->SetActive(false);
    EXPECT_FALSE(h->StartRoutine(Child(&events)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count("sleeping", LogType::Warning), 1u);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndStopAllEndsEverything)
{
    auto flag = std::make_shared<bool>(false);
    host->StartRoutine(UntilFlag(&events, flag));
    RunFrames(3);
    EXPECT_TRUE(events.empty());
    *flag = true;
    RunFrames(1);
    EXPECT_EQ(events, (Events{"flag"}));

    auto alive = std::make_shared<int>(0);
    host->StartRoutine(HoldsALocal(alive));
    host->StartRoutine(AfterGameSeconds(&events, 1.0f, "never"));
    host->StopAllRoutines();
    RunFrames(90);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(events, (Events{"flag"}));
}


// --- Stopping a routine that is on the stack -------------------------------------------

Routine DeactivateAtOnce(GameObject* victim)
{
    victim->SetActive(false);
    co_return;
}

Routine DeactivateAfterAFrame(GameObject* victim)
{
    co_await NextFrame();
    victim->SetActive(false);
}

// Starts a routine on another object that deactivates this routine's object, then goes on.
Routine Starter(Events* out, Host* other, GameObject* self, bool awaitChild)
{
    if (awaitChild)
        co_await DeactivateAtOnce(self);
    else
        other->StartRoutine(DeactivateAtOnce(self));
    out->push_back(co_await StopRequested() ? "saw stop" : "no stop");
    co_await NextFrame();
    out->push_back("ticked");
}

TEST_F(RoutineTest, ARoutineWhoseObjectIsDeactivatedBeneathItStops)
{
    struct Case
    {
        const char* name;
        bool awaitChild; // the deactivation comes from an awaited child, not a started routine
    };
    for (const Case& c : {Case{"started on another object", false}, Case{"awaited child", true}})
    {
        SCOPED_TRACE(c.name);
        Events out;
        GameObject* self = GameObject::Create("self");
        Host* mine = self->AddComponent<Host>();
        mine->StartRoutine(Starter(&out, host, self, c.awaitChild));
        EXPECT_EQ(out, (Events{"saw stop"}));
        EXPECT_EQ(engine->RunningRoutineCount(), 0u) << "the stopped routine is not waited on";
        self->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(out, (Events{"saw stop"})) << "it never ticks again";
    }
}

TEST_F(RoutineTest, AStopFromAnotherRoutineInALaterFrameEndsTheRoutine)
{
    GameObject* self = GameObject::Create("self");
    Host* mine = self->AddComponent<Host>();
    auto alive = std::make_shared<int>(0);
    mine->StartRoutine(HoldsALocal(alive));
    host->StartRoutine(DeactivateAfterAFrame(self));
    RunFrames(1);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

// --- Frame and time waits ----------------------------------------------------------------

Routine AfterFrames(Events* out, int n, std::string tag)
{
    co_await WaitFrames(n);
    out->push_back(tag);
}

Routine AfterPredicate(Events* out, std::string tag)
{
    co_await WaitUntil([out, tag] {
        out->push_back(tag + " asked");
        return true;
    });
    out->push_back(tag);
}

// In the frame its object is being destroyed, a due wait is neither resumed nor asked (a
// predicate is game code), whatever its kind; a wait not due yet is passed over as before.
TEST_F(RoutineTest, ADueWaitOfAnObjectBeingDestroyedIsNeitherResumedNorAsked)
{
    const struct
    {
        const char* what;
        Routine (*make)(Events*);
    } cases[] = {
        {"next frame", [](Events* out) { return AfterFrames(out, 1, "resumed"); }},
        {"frames not due yet", [](Events* out) { return AfterFrames(out, 5, "resumed"); }},
        {"game seconds", [](Events* out) { return AfterGameSeconds(out, 0.0f, "resumed"); }},
        {"real seconds", [](Events* out) { return AfterRealSeconds(out, 0.0f, "resumed"); }},
        {"a predicate", [](Events* out) { return AfterPredicate(out, "resumed"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        events.clear();
        GameObject* o = GameObject::Create("going");
        Host* h = o->AddComponent<Host>();
        h->StartRoutine(c.make(&events));
        GameObject::Destroy(o);
        RunFrames(1);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(engine->RunningRoutineCount(), 0u) << "stopped when the object went";
    }
}

Routine UntilItDestroys(Events* out, GameObject* target)
{
    co_await WaitUntil([target] {
        GameObject::Destroy(target);
        return true;
    });
    out->push_back("resumed");
}

// A predicate that begins destroying its own object holds its routine back, though it holds.
TEST_F(RoutineTest, APredicateThatDestroysItsOwnObjectIsNotResumed)
{
    GameObject* o = GameObject::Create("going");
    o->AddComponent<Host>()->StartRoutine(UntilItDestroys(&events, o));
    RunFrames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine->RunningRoutineCount(), 0u) << "stopped when the object went";
}

Routine DestroyNextFrame(GameObject* target)
{
    co_await NextFrame();
    GameObject::Destroy(target);
}

Routine Ticks(Events* out, std::string tag)
{
    for (;;)
    {
        co_await NextFrame();
        out->push_back(tag);
    }
}

// Owners are asked only while a destruction is queued: a destruction queued during the step
// by a routine resumed before a later one still holds that one back, and an object moved out
// of a destroyed parent before the frame ends ticks on once the rest is gone.
TEST_F(RoutineTest, ADestructionQueuedDuringTheStepHoldsBackTheLaterWaits)
{
    struct Case
    {
        const char* what;
        bool rescued; // moved out of its destroyed parent in the same frame
    };
    for (const Case& c : {Case{"destroyed with its parent", false}, Case{"moved out of its parent", true}})
    {
        SCOPED_TRACE(c.what);
        events.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent);
        host->StartRoutine(DestroyNextFrame(parent));
        child->AddComponent<Host>()->StartRoutine(Ticks(&events, "child"));
        host->StartRoutine(Ticks(&events, "host"));
        RunFrames(1);
        EXPECT_EQ(events, (Events{"host"})) << "the child's wait came due after its parent was queued";
        if (c.rescued)
        {
            // The parent went at the end of that frame: queue it again with the child inside,
            // and take the child out before the frame ends.
            parent = GameObject::Create("parent2");
            child = GameObject::Create("child2", parent);
            child->AddComponent<Host>()->StartRoutine(Ticks(&events, "child2"));
            GameObject::Destroy(parent);
            child->SetParent(nullptr);
            events.clear();
            RunFrames(2);
            EXPECT_EQ(events, (Events{"host", "child2", "host", "child2"}));
            GameObject::Destroy(child);
        }
        else
        {
            events.clear();
            RunFrames(2);
            EXPECT_EQ(events, (Events{"host", "host"})) << "the child's routine ended with it";
        }
        host->StopAllRoutines();
        RunFrames(1);
        EXPECT_EQ(engine->RunningRoutineCount(), 0u);
    }
}

Routine MoveOutNextFrame(GameObject* child)
{
    co_await NextFrame();
    child->SetParent(nullptr);
}

Routine AfterEndOfFrame(Events* out, std::string tag)
{
    co_await EndOfFrame();
    out->push_back(tag);
}

// A wait of an object whose parent is being destroyed is held back from the moment the
// destruction is queued, and only while the object is going: moved out before the wait's
// turn, it resumes when it would have; moved out after its turn in the step, at the next
// step; left in, never. A destruction queued after the wait's turn leaves it as it was.
// Whatever the kind of the wait.
TEST_F(RoutineTest, AWaitOfAnObjectMovedOutOfItsDestroyedParentResumesAsItWouldHave)
{
    struct Kind
    {
        const char* what;
        Routine (*make)(Events*);
        // Its turn comes after the step's pass over the waits in order: a time wait that fell
        // due within the frame is placed in that pass and resumed after it; an end-of-frame
        // wait is judged at the end of the frame.
        bool resumedAfterThePass;
        bool judgedAfterThePass;
    };
    const Kind kinds[] = {
        {"next frame", [](Events* out) { return AfterFrames(out, 1, "child"); }, false, false},
        {"game seconds due at the frame's start", [](Events* out) { return AfterGameSeconds(out, 0.0f, "child"); },
         false, false},
        {"game seconds due within the frame",
         [](Events* out) { return AfterGameSeconds(out, 1.0f / 120.0f, "child"); }, true, false},
        {"a predicate", [](Events* out) { return AfterPredicate(out, "child"); }, false, false},
        {"end of frame", [](Events* out) { return AfterEndOfFrame(out, "child"); }, true, true},
    };
    enum class When
    {
        BeforeTheStep,
        InTheStepBeforeItsTurn,
        InTheStepAfterItsTurn,
    };
    struct Case
    {
        const char* what;
        When destroyed;
        std::optional<When> movedOut;
    };
    const Case cases[] = {
        {"left in", When::InTheStepBeforeItsTurn, std::nullopt},
        {"left in, destroyed after its turn", When::InTheStepAfterItsTurn, std::nullopt},
        {"moved out before the step", When::BeforeTheStep, When::BeforeTheStep},
        {"moved out in the step before its turn", When::InTheStepBeforeItsTurn, When::InTheStepBeforeItsTurn},
        {"moved out in the step after its turn", When::InTheStepBeforeItsTurn, When::InTheStepAfterItsTurn},
    };
    for (const Kind& k : kinds)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(k.what) + ", " + c.what);
            // The frame in which the child's wait resumes (0: never).
            int expected = 1;
            if (!c.movedOut)
                expected = c.destroyed == When::InTheStepAfterItsTurn && !k.resumedAfterThePass ? 1 : 0;
            else if (*c.movedOut == When::InTheStepAfterItsTurn && !k.judgedAfterThePass)
                expected = 2;

            Events childEvents;
            GameObject* parent = GameObject::Create("parent");
            GameObject* child = GameObject::Create("child", parent);
            Host* childHost = child->AddComponent<Host>();
            // The routine step resumes in the order the waits began.
            const auto startAll = [&](When when) {
                if (c.destroyed == when)
                    host->StartRoutine(DestroyNextFrame(parent));
                if (c.movedOut == when)
                    host->StartRoutine(MoveOutNextFrame(child));
            };
            if (c.destroyed == When::BeforeTheStep)
            {
                childHost->StartRoutine(k.make(&childEvents));
                GameObject::Destroy(parent);
                child->SetParent(nullptr);
            }
            else
            {
                startAll(When::InTheStepBeforeItsTurn);
                childHost->StartRoutine(k.make(&childEvents));
                startAll(When::InTheStepAfterItsTurn);
            }
            for (int frame = 1; frame <= 3; ++frame)
            {
                RunFrames(1);
                const bool resumed = expected != 0 && frame >= expected;
                EXPECT_EQ(std::count(childEvents.begin(), childEvents.end(), "child"), resumed ? 1 : 0)
                    << "after frame " << frame;
            }
            if (std::string_view(k.what) == "a predicate")
                EXPECT_EQ(std::count(childEvents.begin(), childEvents.end(), "child asked"), expected != 0 ? 1 : 0)
                    << "a held wait's predicate is not asked";
            EXPECT_EQ(engine->RunningRoutineCount(), 0u);
            if (c.movedOut)
                GameObject::Destroy(child);
            RunFrames(1);
        }
}

Routine CountEachFrame(int* ticks)
{
    for (;;)
    {
        co_await NextFrame();
        ++*ticks;
    }
}

// Starts 300 counting routines, stops every third, starts 100 more: 300 left.
void StartAndStopInBulk(Host* on, int* ticks)
{
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 300; ++i)
        handles.push_back(on->StartRoutine(CountEachFrame(ticks)));
    for (size_t i = 0; i < handles.size(); i += 3)
        on->StopRoutine(handles[i]);
    for (int i = 0; i < 100; ++i)
        on->StartRoutine(CountEachFrame(ticks));
}

// One coroutine each for the two steps: clang 14's optimiser fails to split a coroutine whose
// two branches await different kinds.
Routine StartInBulkInTheRoutineStep(Host* on, int* ticks)
{
    co_await NextFrame();
    StartAndStopInBulk(on, ticks);
}

Routine StartInBulkAtTheEndOfTheFrame(Host* on, int* ticks)
{
    co_await EndOfFrame();
    StartAndStopInBulk(on, ticks);
}

class UpdateHook : public Component
{
public:
    std::function<void()> onUpdate;

protected:
    void Update() override
    {
        if (onUpdate)
            onUpdate();
    }
};

// Many routines started and stopped at once, while others wait again, all resume from the
// next frame's step on, once a frame each: wherever they were started.
TEST_F(RoutineTest, RoutinesStartedAndStoppedInBulkEachResumeOnceAFrameFromTheNext)
{
    enum class Where
    {
        OutsideAFrame,
        InAnUpdate,
        InTheRoutineStep,
        AtTheEndOfTheFrame,
    };
    const struct
    {
        const char* what;
        Where where;
    } cases[] = {
        {"outside a frame", Where::OutsideAFrame},
        {"in an Update", Where::InAnUpdate},
        {"in the routine step", Where::InTheRoutineStep},
        {"at the end of the frame", Where::AtTheEndOfTheFrame},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        int early = 0; // counting routines already waiting when the bulk comes
        for (int i = 0; i < 100; ++i)
            host->StartRoutine(CountEachFrame(&early));
        RunFrames(1);
        early = 0;
        int ticks = 0;
        UpdateHook* hook = GameObject::Create("hook")->AddComponent<UpdateHook>();
        switch (c.where)
        {
        case Where::OutsideAFrame: StartAndStopInBulk(host, &ticks); break;
        case Where::InAnUpdate:
            hook->onUpdate = [&] {
                StartAndStopInBulk(host, &ticks);
                hook->onUpdate = nullptr;
            };
            break;
        case Where::InTheRoutineStep: host->StartRoutine(StartInBulkInTheRoutineStep(host, &ticks)); break;
        case Where::AtTheEndOfTheFrame: host->StartRoutine(StartInBulkAtTheEndOfTheFrame(host, &ticks)); break;
        }
        if (c.where != Where::OutsideAFrame)
        {
            RunFrames(1);
            EXPECT_EQ(ticks, 0) << "started in a frame, they wait for the next one";
        }
        early = 0;
        RunFrames(2);
        EXPECT_EQ(ticks, 600);
        EXPECT_EQ(early, 200);
        EXPECT_EQ(engine->RunningRoutineCount(), 400u);
        host->StopAllRoutines();
        EXPECT_EQ(engine->RunningRoutineCount(), 0u);
        RunFrames(1);
    }
}

TEST_F(RoutineTest, WaitFramesCountsFrames)
{
    host->StartRoutine(AfterFrames(&events, 3, "3"));
    host->StartRoutine(AfterFrames(&events, 1, "1"));
    host->StartRoutine(AfterFrames(&events, 0, "0 is 1"));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"1", "0 is 1"}));
    RunFrames(1);
    EXPECT_EQ(events.size(), 2u);
    RunFrames(1, 5.0); // frames, not seconds
    EXPECT_EQ(events, (Events{"1", "0 is 1", "3"}));
}

TEST_F(RoutineTest, WaitsDueInOneFrameResumeInDeadlineOrder)
{
    struct Case
    {
        double frame;   // frame length
        bool real;      // real-time waits instead of game-time ones
        float timeScale;
    };
    const Case cases[] = {
        {1.0 / 60.0, false, 1.0f},
        {1.0 / 3.0, false, 1.0f},   // both come due in the first frame
        {1.0 / 60.0, true, 1.0f},
        {1.0 / 3.0, true, 0.0f},    // real time runs while the game is paused
        {1.0 / 6.0, false, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame << (c.real ? " real" : " game"));
        Events out;
        Time::SetTimeScale(c.timeScale);
        auto wait = c.real ? AfterRealSeconds : AfterGameSeconds;
        host->StartRoutine(wait(&out, 0.3f, "0.3"));
        host->StartRoutine(wait(&out, 0.1f, "0.1"));
        host->StartRoutine(wait(&out, 0.1f, "0.1 later"));
        host->StartRoutine(AfterFrames(&out, 1, "frame"));
        RunUntil(100, [&] { return out.size() == 4; }, c.frame);
        EXPECT_EQ(out, (Events{"frame", "0.1", "0.1 later", "0.3"}));
    }
    Time::SetTimeScale(1.0f);
}

// A routine that waits again, one started by a resumed routine, and a wait that is not due
// in between: the next step still resumes them in the order in which they began waiting.
Routine Repeating(Events* out, Component* host, std::string tag, bool startsOther)
{
    for (int n = 1;; ++n)
    {
        out->push_back(tag + std::to_string(n));
        if (startsOther && n == 2)
            host->StartRoutine(AfterFrames(out, 1, "started"));
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, WaitingAgainKeepsTheOrderTheWaitsBeganIn)
{
    host->StartRoutine(Repeating(&events, host, "a", true));
    host->StartRoutine(AfterGameSeconds(&events, 100.0f, "late"));
    host->StartRoutine(Repeating(&events, host, "b", false));
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (Events{"a2", "b2"}));
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (Events{"started", "a3", "b3"})) << "the started one began waiting before a and b";
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (Events{"a4", "b4"}));
}

TEST_F(RoutineTest, RealSecondsFollowTheClampedRealClock)
{
    host->StartRoutine(AfterRealSeconds(&events, 1.0f, "real"));
    RunFrames(1, 10.0); // a long stall counts as the longest frame only
    EXPECT_TRUE(events.empty());
    RunFrames(2, 1.0 / 3.0);
    EXPECT_EQ(events, (Events{"real"}));
}

// --- Signals -------------------------------------------------------------------------------

Routine WaitOnSignal(Events* out, Signal<int>* signal, int wanted, std::string tag)
{
    const int got = co_await signal->Wait([wanted](const int& v) { return wanted == 0 || v == wanted; });
    out->push_back(tag + "=" + std::to_string(got));
}

class Raiser : public Component
{
public:
    Signal<int>* signal = nullptr;
    int value = 0;
    Events* out = nullptr;

protected:
    void Update() override
    {
        if (value != 0)
        {
            out->push_back("raise " + std::to_string(value));
            signal->Raise(std::exchange(value, 0));
            out->push_back("raised");
        }
    }
};

TEST_F(RoutineTest, ASignalCompletesTheWaitsItsFilterAcceptsAtTheRoutineStep)
{
    Signal<int> signal;
    Raiser* raiser = GameObject::Create("raiser")->AddComponent<Raiser>();
    raiser->signal = &signal;
    raiser->out = &events;
    host->StartRoutine(WaitOnSignal(&events, &signal, 2, "two"));
    host->StartRoutine(WaitOnSignal(&events, &signal, 0, "any"));
    EXPECT_EQ(signal.WaiterCount(), 2u);

    raiser->value = 1;
    RunFrames(1);
    EXPECT_EQ(events, (Events{"raise 1", "raised", "any=1"})) << "resumed after the raiser, in the same frame";
    EXPECT_EQ(signal.WaiterCount(), 1u);

    // A raise from outside the frame resumes at the next routine step; a second raise
    // before that does not change what the wait got.
    events.clear();
    EXPECT_EQ(signal.Raise(2), 1);
    EXPECT_EQ(signal.Raise(2), 0);
    EXPECT_TRUE(events.empty());
    RunFrames(1);
    EXPECT_EQ(events, (Events{"two=2"}));
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ASignalRaisedDuringTheRoutineStepResumesItsWaitersNextFrame)
{
    Signal<int> signal;
    host->StartRoutine(WaitOnSignal(&events, &signal, 0, "first"));
    struct Late : Component
    {
        Signal<int>* signal = nullptr;
        Events* out = nullptr;
        void Start() override { StartRoutine(RaiseLater(signal, out)); }
        static Routine RaiseLater(Signal<int>* s, Events* out)
        {
            co_await NextFrame();
            out->push_back("raise");
            s->Raise(5);
        }
    };
    Late* late = GameObject::Create("late")->AddComponent<Late>();
    late->signal = &signal;
    late->out = &events;
    RunFrames(2);
    EXPECT_EQ(events, (Events{"raise"}));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"raise", "first=5"}));
}

TEST_F(RoutineTest, AWaitLeavesItsSignalWhenItsRoutineEndsAndASignalMayGoFirst)
{
    Signal<int> signal;
    GameObject* o = GameObject::Create("waiter");
    Host* h = o->AddComponent<Host>();
    h->StartRoutine(WaitOnSignal(&events, &signal, 0, "never"));
    RoutineHandle stopped = h->StartRoutine(WaitOnSignal(&events, &signal, 0, "stopped"));
    EXPECT_EQ(signal.WaiterCount(), 2u);
    h->StopRoutine(stopped);
    EXPECT_EQ(signal.WaiterCount(), 1u);
    GameObject::Destroy(o);
    RunFrames(1);
    EXPECT_EQ(signal.WaiterCount(), 0u);
    EXPECT_EQ(signal.Raise(1), 0);

    {
        Signal<int> shortLived;
        host->StartRoutine(WaitOnSignal(&events, &shortLived, 0, "orphan"));
    }
    RunFrames(2);
    EXPECT_EQ(engine->RunningRoutineCount(), 1u) << "waits until stopped";
    host->StopAllRoutines();
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(RoutineTest, AFilterThatThrowsIsLoggedAndOneThatStopsAnotherWaiterIsSafe)
{
    Signal<int> signal;
    RoutineHandle second;
    auto stopper = [](Signal<int>* s, Host* h, RoutineHandle* victim, Events* out) -> Routine {
        co_await s->Wait([h, victim](const int&) {
            h->StopRoutine(*victim);
            return true;
        });
        out->push_back("stopper");
    };
    auto thrower = [](Signal<int>* s) -> Routine {
        co_await s->Wait([](const int&) -> bool { throw std::runtime_error("bad filter"); });
    };
    host->StartRoutine(thrower(&signal));
    host->StartRoutine(stopper(&signal, host, &second, &events));
    second = host->StartRoutine(WaitOnSignal(&events, &signal, 0, "victim"));
    EXPECT_EQ(signal.Raise(3), 1);
    RunFrames(1);
    EXPECT_EQ(events, (Events{"stopper"}));
    EXPECT_EQ(log.Count("bad filter", LogType::Exception), 1u);
    EXPECT_EQ(signal.WaiterCount(), 1u) << "the throwing filter still waits";
}

} // namespace
} // namespace engine
