#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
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

} // namespace
} // namespace engine
