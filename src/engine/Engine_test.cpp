/*
 * Drives a real engine frame by frame and checks what components, scenes, time, input and
 * destruction do in it. Most tests attach small components that append to a string trace, run a
 * chosen number of frames and compare the trace or counters with an exact expected order.
 * Creation, activation and Destroy calls between frames set up the state, and RunFrames then lets
 * the deferred part happen, so an expectation placed before or after RunFrames tells immediate
 * effects from those at the frame's end. Traces are cleared between phases so that each comparison
 * covers one phase only. The last part builds second engines next to the fixture's one and checks
 * that state kept per engine stays apart and is released in order.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/BetweenFrames.h"
#include "engine/Component.h"
#include "engine/Exceptions.h"
#include "engine/HeadlessBackend.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/TreeDump.h"
#include "engine/testing/EngineFixture.h"

namespace engine
{
namespace
{

using Trace = std::vector<std::string>;

/// Writes every hook it receives into a shared trace, tagged with its own name.
class Probe : public Component
{
public:
    // Only the pointer to the trace is kept, so the trace has to outlive the component: OnDisable
    // and OnDestroy still write through it when the object goes.
    Probe(Trace* trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}
    // Runs after "Update" has been written, so whatever it adds to the trace follows that entry,
    // and the entry stays even when the callback throws. Left empty, it is skipped.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Builds entries as tag, dot, hook: tag "p" and hook "Awake" give "p.Awake", the form the
    // expected traces are written in.
    void Note(const char* hook) { _trace->push_back(_tag + "." + hook); }
    Trace* _trace;
    std::string _tag;
};

// Overrides no hook at all. It serves as filler that the Update pass has to start once and can
// then let go.
class Host : public Component
{
};

// GoogleTest builds a new fixture object for each test, so every test begins with an empty trace.
class EngineFrameTest : public testing::EngineTest
{
protected:
    Trace trace;
};

// Writes before it waits, so the first entry appears inside StartRoutine and not in a frame. With
// steps = 2 it writes "routine.0" at once and "routine.1" one frame wait later, then waits once
// more before it ends without writing.
Routine NoteEachStep(Trace* trace, int steps)
{
    for (int i = 0; i < steps; ++i)
    {
        trace->push_back("routine." + std::to_string(i));
        co_await NextFrame();
    }
}

// Waits before it writes, so starting it leaves no entry. Its single entry comes after the
// LateUpdate pass of the frame it was started in.
Routine NoteAtEndOfFrame(Trace* trace)
{
    co_await EndOfFrame();
    trace->push_back("endOfFrame");
}

// Covers one whole frame in a single trace: Start, Update, frame waits, LateUpdate, end-of-frame
// routines and, in the second half, destruction.
TEST_F(EngineFrameTest, HooksRunInTheEngineOrder)
{
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>(&trace, "p");
    // Outside a build scope a component on an active object wakes inside AddComponent. Start is
    // missing here because it waits for the first Update pass.
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable"}));
    trace.clear();

    p->StartRoutine(NoteEachStep(&trace, 2)); // runs at once up to its first wait
    p->onUpdate = [&] {
        // The trace holds "routine.0", "p.Start" and "p.Update" when this runs, three entries, so
        // the condition holds and the routine starts in the middle of the Update pass. It must
        // still reach the end-of-frame step of the same frame.
        if (trace.size() < 4)
            p->StartRoutine(NoteAtEndOfFrame(&trace));
    };
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"routine.0", "p.Start", "p.Update", "routine.1", "p.LateUpdate", "endOfFrame"}));

    trace.clear();
    p->onUpdate = nullptr;
    GameObject::Destroy(o);
    EXPECT_TRUE(trace.empty()) << "destroy is deferred to the end of the frame";
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"p.OnDisable", "p.OnDestroy"}))
        << "a destroyed object is skipped by the frame's passes and goes at its end";
}

// The destroyed component was registered between the two live ones, so the notification has to get
// past the place it left. No frame runs after the second component is made: it is told although it
// has not had its Start yet.
TEST_F(EngineFrameTest, FocusChangesReachEveryLiveComponent)
{
    struct FocusWatch : Component
    {
        std::vector<bool> seen;
        void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
    };
    auto* first = GameObject::Create("first")->AddComponent<FocusWatch>();
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<FocusWatch>();
    GameObject::Destroy(gone);
    RunFrames(1);
    auto* second = GameObject::Create("second")->AddComponent<FocusWatch>();
    // Calls the hooks directly, without a frame, which is why the results can be compared right
    // after the second call.
    engine->SetApplicationFocus(false);
    engine->SetApplicationFocus(true);
    EXPECT_EQ(first->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(second->seen, (std::vector<bool>{false, true}));
}

// Tells the two moments of a destroy apart: the Ref still reads the object inside the Update that
// destroyed it, and both the object's and the component's Ref read null once the frame is over.
TEST_F(EngineFrameTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame)
{
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>(&trace, "v");
    Ref<engine::GameObject> ref(victim);
    Ref<Probe> compRef(victim->GetComponent<Probe>());

    GameObject* killer = GameObject::Create("killer");
    auto* k = killer->AddComponent<Probe>(&trace, "k");
    // Reaches the victim through the Ref and not the raw pointer, because the Ref turns null when
    // the object goes while the pointer would dangle in a later frame.
    k->onUpdate = [&] {
        if (ref)
            GameObject::Destroy(ref.Get());
        EXPECT_TRUE(ref) << "still there until the end of the frame";
    };
    trace.clear();
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    // The victim was created first, so it updated before the killer; after the destroy it
    // is skipped by the rest of the frame's passes (no LateUpdate).
    EXPECT_EQ(trace, (Trace{"v.Start", "v.Update", "k.Start", "k.Update", "k.LateUpdate", "v.OnDisable",
                            "v.OnDestroy"}));
}

// The first frame uses up Start, so the trace after reactivation shows that coming back brings
// OnEnable but no second Start.
TEST_F(EngineFrameTest, DeactivatingAParentDisablesItsChildren)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(&trace, "c");
    RunFrames(1);
    trace.clear();

    parent->SetActive(false);
    // The child's own flag stays true while its state in the hierarchy turns false. That is why
    // activating the parent alone is enough to bring the child back below.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    RunFrames(2);
    // Two frames pass while hidden, and OnDisable must still be the only entry: it is sent once,
    // on the change, and no pass visits the component afterwards.
    EXPECT_EQ(trace, (Trace{"c.OnDisable"}));

    trace.clear();
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

// Awake belongs to the first activation, not to AddComponent: a frame run while the object is
// inactive leaves the trace empty, and SetActive(true) brings Awake and OnEnable without waiting
// for a frame.
TEST_F(EngineFrameTest, AwakeWaitsUntilTheObjectIsFirstActive)
{
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Probe>(&trace, "p");
    RunFrames(1);
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable"}));

    // A component never woken is not told about its destruction either.
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>(&trace, "s");
    trace.clear();
    GameObject::Destroy(sleeper);
    RunFrames(1);
    // Looks for OnDestroy alone, since a component that never had Awake has nothing to take down.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "s.OnDestroy"), 0);
}

// Awake searches for a descendant that the factory creates only after adding the component. If
// Awake ran inside AddComponent, "Deep" would not exist yet and the pointer would stay null.
TEST_F(EngineFrameTest, TemplatesBuildTheWholeTreeBeforeAnyComponentWakes)
{
    GameObject* seenChild = nullptr;
    class Finder : public Component
    {
    public:
        explicit Finder(engine::GameObject** out) : _out(out) {}
        void Awake() override { *_out = GameObject().FindInChildren("Deep"); }
        // Inside a component the plain name GameObject is the accessor used in Awake above, so the
        // type has to be written with its namespace.
        engine::GameObject** _out;
    };
    Templates::Register("UI/TestPanel", [&](GameObject& root) {
        root.AddComponent<Finder>(&seenChild);
        GameObject* mid = GameObject::Create("Mid", &root);
        GameObject* deep = GameObject::Create("Deep", mid);
        deep->SetActive(false);
    });
    GameObject* made = Templates::Instantiate("UI/TestPanel");
    ASSERT_NE(made, nullptr);
    // The root is named after the last part of the template path, so "UI/TestPanel" gives
    // "TestPanel".
    EXPECT_EQ(made->Name(), "TestPanel");
    EXPECT_NE(seenChild, nullptr) << "inactive children are found too";
    EXPECT_EQ(made->Find("Mid/Deep"), seenChild);
    EXPECT_EQ(Templates::Instantiate("UI/Missing"), nullptr);
    // The dump indents two spaces per level, puts component types in brackets and marks only the
    // object that is itself inactive.
    EXPECT_EQ(DumpTree(*made), "TestPanel [Finder]\n  Mid\n    Deep (inactive)\n");
    // The factory captured seenChild by reference, so it is dropped from the registry before that
    // local goes out of scope.
    Templates::Clear();
}

// The link from a root to its template must not hang on the name, which lists change, nor on the
// address, which a later object may be given again.
TEST_F(EngineFrameTest, ARootKnowsItsTemplateUnderAnyNameUntilItIsDestroyed)
{
    Templates::Register("UI/SubUI/TestCell", [](GameObject& root) { GameObject::Create("Icon", &root); });
    GameObject* cell = Templates::Instantiate("UI/SubUI/TestCell");
    ASSERT_NE(cell, nullptr);
    // A list names its copies after their place; the template stays known.
    cell->SetName("Slot_3");
    EXPECT_EQ(Templates::TemplateOf(*cell), "UI/SubUI/TestCell");
    EXPECT_EQ(Templates::TemplateOf(*cell->Find("Icon")), "") << "a child is not a template's root";
    EXPECT_EQ(Templates::TemplateOf(*GameObject::Create("Plain")), "");

    // Many roots made and destroyed: each live one still knows its template.
    std::vector<Ref<GameObject>> kept;
    // Keeps every tenth root, 100 of 1000, and destroys the other 900. The frames inside the loop
    // free them in batches, 90 at a time, so that new roots are made while memory of old ones is
    // available again.
    for (int i = 0; i < 1000; ++i)
    {
        GameObject* made = Templates::Instantiate("UI/SubUI/TestCell");
        if (i % 10 == 0)
            kept.emplace_back(made);
        else
            made->Destroy();
        if (i % 100 == 0)
            RunFrames(1);
    }
    // Frees the last batch, the 90 roots destroyed after the frame run at i = 900.
    RunFrames(1);
    for (const Ref<GameObject>& o : kept)
        EXPECT_EQ(Templates::TemplateOf(*o), "UI/SubUI/TestCell");
    // Taken before Destroy, so that it can show afterwards that the object is really gone before
    // the next one is created.
    const Ref<GameObject> gone = cell;
    cell->Destroy();
    RunFrames(1);
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(Templates::TemplateOf(*GameObject::Create("Later")), "") << "an object at a freed address is not the cell";
    Templates::Clear();
}

// A step between frames runs before the frame's count advances, so a routine it starts on
// a frame wait resumes in the frame about to run, and it runs before that frame's Update.
// Steps run in the order added; one removed or added by a step takes effect as said, and
// one that throws is logged while the others still run.
TEST_F(EngineFrameTest, StepsBetweenFramesRunBeforeTheFrameAndTheirFrameWaitsEndInIt)
{
    auto* p = GameObject::Create("o")->AddComponent<Probe>(&trace, "p");
    RunFrames(1);
    trace.clear();
    // The steps are state of the engine, made on this first use. The frame loop picks them up from
    // the same instance.
    BetweenFrames& steps = Engine::Current()->Local<BetweenFrames>();
    int64_t seenFrame = -1;
    // Both ids are declared ahead of the first step because its callback captures them by
    // reference: it reads second, which is assigned only after that step was added.
    BetweenFrames::Id second = 0;
    BetweenFrames::Id added = 0;
    const BetweenFrames::Id first = steps.Add([&] {
        seenFrame = Time::FrameCount();
        trace.push_back("first");
        p->StartRoutine(NoteEachStep(&trace, 2));
        // Removes a step that is due later in the same walk. Its entry must be missing from this
        // frame's trace already, not just from the next one.
        steps.Remove(second);
        if (added == 0)
            added = steps.Add([&] { trace.push_back("added"); });
    });
    second = steps.Add([&] { trace.push_back("second"); });
    // Stays registered after throwing, so each of the two frames logs it once and the count goes
    // from 1 to 2.
    steps.Add([] { throw std::runtime_error("a step failed"); });
    const int64_t before = Time::FrameCount();
    RunFrames(1);
    EXPECT_EQ(seenFrame, before) << "the step runs before the count advances";
    EXPECT_EQ(trace, (Trace{"first", "routine.0", "p.Update", "routine.1", "p.LateUpdate"}))
        << "the routine's frame wait ended in the frame that followed the step, after Update: "
           "its step saw it registered for the next frame";
    EXPECT_EQ(log.Count("a step failed", LogType::Exception), 1u);

    trace.clear();
    steps.Remove(first);
    RunFrames(1);
    // The routine started in the previous frame also finishes its last wait in this one, but it
    // has nothing left to write, so no "routine" entry appears.
    EXPECT_EQ(trace, (Trace{"added", "p.Update", "p.LateUpdate"}))
        << "the removed steps are gone; the one added during a walk runs from the next walk on";
    EXPECT_EQ(log.Count("a step failed", LogType::Exception), 2u) << "a step that throws stays";
}

// The throwing component is created first, so in each frame its exception comes up before the
// other one's turn. Two log lines after two frames show that throwing does not disable a
// component.
TEST_F(EngineFrameTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn)
{
    GameObject* o = GameObject::Create("o");
    auto* bad = o->AddComponent<Probe>(&trace, "bad");
    bad->onUpdate = [] { throw NullReferenceException("Object reference not set"); };
    auto* good = GameObject::Create("o2")->AddComponent<Probe>(&trace, "good");
    (void)good;
    RunFrames(2);
    EXPECT_EQ(log.Count("NullReferenceException: Object reference not set", LogType::Exception), 2u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "good.Update"), 2);
}

// Goes through additive loading, single loading and an unknown name with one object moved out of
// its scene beforehand.
TEST_F(EngineFrameTest, ScenesLoadAdditivelyAndPersistentObjectsSurvive)
{
    int built = 0;
    engine->RegisterScene("First", [&](Scene&) {
        ++built;
        GameObject::Create("Keeper");
        GameObject::Create("Temp");
    });
    engine->RegisterScene("Lobby", [&](Scene&) { GameObject::Create("LobbyRoot"); });

    Scene* first = engine->LoadScene("First", false);
    ASSERT_NE(first, nullptr);
    // Moving "Keeper" gives the persistent scene its first object, and only then does LoadedScenes
    // list it. Without this line the count below would be 2.
    engine->DontDestroyOnLoad(engine->FindObjectByName("Keeper"));
    Scene* lobby = engine->LoadScene("Lobby", true);
    EXPECT_EQ(engine->LoadedScenes().size(), 3u); // persistent, first, lobby
    EXPECT_NE(engine->FindObjectByName("Temp"), nullptr);

    engine->LoadScene("Lobby", false); // single: every other scene goes
    // Unloading only queues the objects for destruction, so "Temp" can still be found until a
    // frame has ended.
    RunFrames(1);
    EXPECT_EQ(engine->FindObjectByName("Temp"), nullptr);
    EXPECT_NE(engine->FindObjectByName("Keeper"), nullptr);
    EXPECT_NE(engine->FindObjectByName("LobbyRoot"), nullptr);
    EXPECT_EQ(engine->GetSceneByName("First"), nullptr);
    (void)lobby;
    EXPECT_EQ(engine->LoadScene("Nowhere", true), nullptr);
    EXPECT_EQ(log.Count("Nowhere"), 1u);
    // The factory ran for the one load of "First". Neither registering the scene nor unloading it
    // runs the factory.
    EXPECT_EQ(built, 1);
}

// The refusal has to leave the stored factory alone, not merely log: the scene loaded afterwards
// is built by the first one.
TEST_F(EngineFrameTest, ASecondRegistrationOfASceneNameIsRefusedWithAnError)
{
    engine->RegisterScene("Lobby", [](Scene&) { GameObject::Create("FirstLobby"); });
    engine->RegisterScene("Lobby", [](Scene&) { GameObject::Create("SecondLobby"); });
    EXPECT_EQ(log.Count("Scene 'Lobby' is already registered; the second registration is refused"), 1u);

    ASSERT_NE(engine->LoadScene("Lobby", false), nullptr);
    EXPECT_NE(engine->FindObjectByName("FirstLobby"), nullptr) << "the first registration holds";
    EXPECT_EQ(engine->FindObjectByName("SecondLobby"), nullptr);
}

TEST_F(EngineFrameTest, ComponentsKeepUpdatingThroughManyDestroysAndCompaction)
{
    class Counter : public Component
    {
    public:
        int updates = 0;
        void Update() override { ++updates; }
    };
    std::vector<GameObject*> objects;
    // Refs and not pointers, because two thirds of the counters are freed before the final loop
    // looks at them.
    std::vector<Ref<Counter>> counters;
    for (int i = 0; i < 300; ++i)
    {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        counters.emplace_back(objects.back()->AddComponent<Counter>());
    }
    // Destroy two of every three in two waves, so the component list compacts in between.
    for (int i = 0; i < 300; i += 3)
        GameObject::Destroy(objects[static_cast<size_t>(i)]);
    RunFrames(1);
    for (int i = 1; i < 300; i += 3)
        GameObject::Destroy(objects[static_cast<size_t>(i)]);
    RunFrames(1);
    // Registered after the list has lost 200 entries, to check that a new component gets a valid
    // place behind the gaps or the compacted rest.
    GameObject* late = GameObject::Create("late");
    Ref<Counter> lateCounter(late->AddComponent<Counter>());
    RunFrames(2);
    for (int i = 0; i < 300; ++i)
    {
        // Survivors are the indices 2, 5, 8 and so on, 100 in all. They saw 1 + 1 + 2 = 4 frames,
        // while the late counter saw only the last 2.
        if (i % 3 == 2)
            EXPECT_EQ(counters[static_cast<size_t>(i)]->updates, 4) << i;
        else
            EXPECT_FALSE(counters[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(lateCounter->updates, 2);
    GameObject::Destroy(late);
    RunFrames(1);
    EXPECT_FALSE(lateCounter);
}

// Ten frames of 0.1 s at scale 0.5 give 10 * 0.1 * 0.5 = 0.5 s of game time against 1.0 s
// unscaled. The clamp then cuts the 5 s stall for game time only, so real time reads 1 + 5 = 6 s
// after 11 frames.
TEST_F(EngineFrameTest, TimeScaleAppliesToGameTimeOnly)
{
    Time::SetTimeScale(0.5f);
    RunFrames(10, 0.1);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    Time::SetTimeScale(1.0f);
    RunFrames(1, 5.0); // a stall counts as at most a third of a second of game time
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 6.0, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 11);
}


// Only pointer downs are counted, whether or not they hit anything. The count runs on from step to
// step: 1, 1, 2, 4, 5, so the order of the table matters.
TEST_F(EngineFrameTest, EveryRoutedPressIsCountedWithWhatItHit)
{
    GameObject* button = GameObject::Create("Button");
    // Stands in for the UI's hit test: points left of x = 100 hit the button and others hit
    // nothing.
    engine->InputData().raycaster = [&](Vector2 p) { return p.x < 100 ? button : nullptr; };
    struct Step
    {
        const char* name;
        std::function<void()> push;
        bool locked;
        uint64_t count;          // after the frame
        GameObject* lastTarget;  // after the frame
    };
    const std::vector<Step> steps = {
        {"down on the button", [] { Input::PushPointerDown({10, 10}); }, false, 1, button},
        {"move and up add none", [] { Input::PushPointerMove({20, 10}); Input::PushPointerUp({20, 10}); }, false, 1, button},
        {"down on nothing", [] { Input::PushClick({500, 10}); }, false, 2, nullptr},
        {"two taps in a frame", [] { Input::PushClick({10, 10}); Input::PushClick({10, 10}); }, false, 4, button},
        {"down while locked", [] { Input::PushClick({10, 10}); }, true, 5, nullptr},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // While input is locked a press still raises the count but finds no target, so the last
        // step expects 5 and null although it lands on the button.
        engine->InputData().locked = step.locked;
        step.push();
        RunFrames(1);
        EXPECT_EQ(Input::PressCount(), step.count);
        EXPECT_EQ(Input::LastPressTarget(), step.lastTarget);
    }
    // Unlocked again so that the press records the button as its target, which the destroy below
    // must then turn into null.
    engine->InputData().locked = false;
    Input::PushPointerDown({10, 10});
    RunFrames(1);
    GameObject::Destroy(button);
    RunFrames(1);
    EXPECT_EQ(Input::LastPressTarget(), nullptr) << "a destroyed target reads null";
}


// The steps are one continuous story: each begins with the touches the previous one left, so a
// step cannot be moved or dropped alone.
TEST_F(EngineFrameTest, TouchesKeepTheirOrderAndPhasesAndTheMouseCountsAsOneWhileNoFingerIsDown)
{
    Input::SetMultiTouchEnabled(true);
    struct Step
    {
        const char* name;
        std::function<void()> push;
        std::vector<Touch> expected; // after the frame's input step
    };
    using P = TouchPhase;
    constexpr int64_t Mouse = Input::MouseFingerId;
    const std::vector<Step> steps = {
        {"nothing held", [] {}, {}},
        {"mouse down", [] { Input::PushPointerDown({5, 5}); }, {{Mouse, {5, 5}, P::Began}}},
        {"mouse dragged", [] { Input::PushPointerMove({9, 5}); }, {{Mouse, {9, 5}, P::Moved}}},
        {"mouse held still", [] {}, {{Mouse, {9, 5}, P::Stationary}}},
        {"mouse up", [] { Input::PushPointerUp({9, 5}); }, {{Mouse, {9, 5}, P::Ended}}},
        {"an ended touch is gone", [] { Input::PushPointerMove({1, 1}); }, {}},
        {"two fingers down, the first mirrored as the pointer",
         []
         {
             // The first finger is also sent as a pointer event, at the same position. Two touches
             // are expected and not three, so the mouse must not show as a touch while a finger is
             // down.
             Input::PushTouchDown(7, {100, 100});
             Input::PushPointerDown({100, 100});
             Input::PushTouchDown(3, {400, 100});
         },
         {{7, {100, 100}, P::Began}, {3, {400, 100}, P::Began}}},
        {"the second spreads", [] { Input::PushTouchMove(3, {500, 100}); },
         {{7, {100, 100}, P::Stationary}, {3, {500, 100}, P::Moved}}},
        {"the first lifts",
         []
         {
             Input::PushTouchUp(7, {100, 100});
             Input::PushPointerUp({100, 100});
         },
         {{7, {100, 100}, P::Ended}, {3, {500, 100}, P::Stationary}}},
        {"one finger left", [] {}, {{3, {500, 100}, P::Stationary}}},
        {"a move of an unknown finger is ignored", [] { Input::PushTouchMove(99, {1, 1}); },
         {{3, {500, 100}, P::Stationary}}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.push();
        RunFrames(1);
        // Fatal, so that a wrong count stops here and does not go on to compare default touches
        // that out-of-range reads return.
        ASSERT_EQ(Input::TouchCount(), static_cast<int>(step.expected.size()));
        for (size_t i = 0; i < step.expected.size(); ++i)
        {
            const Touch t = Input::GetTouch(static_cast<int>(i));
            EXPECT_EQ(t.fingerId, step.expected[i].fingerId);
            EXPECT_EQ(t.position, step.expected[i].position);
            EXPECT_EQ(t.phase, step.expected[i].phase);
        }
    }
    Input::PushTouchDown(4, {600, 100});
    RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    // No frame runs between the switch and this read: the setting limits what is reported at once.
    // Finger 3 went down before finger 4, so it is the one that remains visible.
    EXPECT_EQ(Input::TouchCount(), 1) << "without multi-touch only the first touch shows";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "out of range reads a default touch";
}

// --- Destroy and re-parent ------------------------------------------------------------------

TEST_F(EngineFrameTest, AnObjectMovedOutFromUnderADestroyedParentLivesOn)
{
    // Each flag varies one thing around the same move, so a failing name points at the rule that
    // broke.
    struct Case
    {
        const char* name;
        bool toRoot;          // moved to the scene's roots rather than under another object
        bool destroyedItself; // Destroy() was also called on the moved object
        bool createdLate;     // made under the parent after the parent was destroyed
    };
    const Case cases[] = {
        {"under another object", false, false, false},
        {"to the roots", true, false, false},
        {"destroyed itself as well", false, true, false},
        {"made under the doomed parent", false, false, true},
    };
    // The objects of a case write to a trace that lives only for that turn of the loop, so each
    // turn has to end with its components gone.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Trace t;
        GameObject* doomed = GameObject::Create("doomed");
        GameObject* keeper = GameObject::Create("keeper");
        GameObject* child = c.createdLate ? nullptr : GameObject::Create("child", doomed);
        if (child != nullptr)
            child->AddComponent<Probe>(&t, "c");
        GameObject::Destroy(doomed);
        if (c.createdLate)
        {
            // A child made under a parent already marked for destruction takes over that mark, and
            // its component is held back from Awake.
            child = GameObject::Create("child", doomed);
            child->AddComponent<Probe>(&t, "c");
            EXPECT_TRUE(child->IsDestroyPending()) << "made under a parent that is going";
            EXPECT_TRUE(t.empty()) << "it does not wake";
        }
        // Always made under a child whose destruction is pending, so the move has to release the
        // whole subtree and not just the object that is moved.
        GameObject* grandchild = GameObject::Create("grandchild", child);
        grandchild->AddComponent<Probe>(&t, "g");
        if (c.destroyedItself)
            GameObject::Destroy(child);
        child->SetParent(c.toRoot ? nullptr : keeper);
        Ref<engine::GameObject> childRef(child);
        Ref<engine::GameObject> grandRef(grandchild);
        // The move lifts a mark that came from the old parent. A Destroy called on the object
        // itself holds wherever the object is moved.
        const bool survives = !c.destroyedItself;
        EXPECT_EQ(child->IsDestroyPending(), !survives);
        EXPECT_EQ(grandchild->IsDestroyPending(), !survives);
        EXPECT_EQ(child->GetComponent<Probe>() != nullptr, survives) << "its components answer";
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(childRef), survives);
        EXPECT_EQ(static_cast<bool>(grandRef), survives);
        if (survives)
        {
            // In the late case the component had never woken before the move, so a single Update
            // also shows that the move woke it and put it in the frame's passes.
            EXPECT_EQ(std::count(t.begin(), t.end(), "c.Update"), 1);
            EXPECT_EQ(std::count(t.begin(), t.end(), "g.Update"), 1);
            EXPECT_EQ(std::count(t.begin(), t.end(), "c.OnDestroy"), 0);
            EXPECT_EQ(childRef->Parent(), c.toRoot ? nullptr : keeper);
        }
        // Destroying the keeper takes the child along when it was moved there. A child moved to
        // the roots needs its own Destroy, and for the others that second call is harmless.
        GameObject::Destroy(keeper);
        if (childRef)
            GameObject::Destroy(childRef.Get());
        RunFrames(1);
        EXPECT_FALSE(childRef);
    }
}

// Queues children before, together with and after their parent, so the same object is reached both
// through the queue and through its parent's tree.
TEST_F(EngineFrameTest, DestroyingManyChildrenAndTheirParentTogetherRunsEachHookOnce)
{
    GameObject* parent = GameObject::Create("parent");
    std::vector<Ref<engine::GameObject>> children;
    for (int i = 0; i < 200; ++i)
    {
        GameObject* child = GameObject::Create("c" + std::to_string(i), parent);
        child->AddComponent<Probe>(&trace, "c");
        children.emplace_back(child);
    }
    // Every other child first, then the parent, then the rest (already going with it).
    for (size_t i = 0; i < children.size(); i += 2)
        GameObject::Destroy(children[i].Get());
    RunFrames(1);
    // Indices 0, 2, 4 up to 198 are gone, which leaves 100 of 200 and shows that the parent's
    // child list shrank with them.
    EXPECT_EQ(parent->ChildCount(), 100u);
    trace.clear();
    GameObject::Destroy(children[1].Get());
    GameObject::Destroy(parent);
    // Starts at 3 because index 1 went ahead of the parent. The Refs still read their objects
    // here, since pending objects stay until the frame ends, and the total must be 100 OnDestroy
    // calls, one for each child left.
    for (size_t i = 3; i < children.size(); i += 2)
        GameObject::Destroy(children[i].Get());
    RunFrames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c.OnDestroy"), 100);
    for (const auto& ref : children)
        EXPECT_FALSE(ref);
}

// Destroy is called from inside the flush itself, on an object and a component that the same flush
// is already taking down.
TEST_F(EngineFrameTest, AHookThatDestroysAChildOfItsDyingObjectIsSafe)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(&trace, "c");
    struct DestroysChild : Component
    {
        // A raw pointer is enough here: hooks run before the objects are freed, so the child still
        // exists when the parent's OnDestroy uses it.
        engine::GameObject* child = nullptr;
        void OnDestroy() override
        {
            // Both are already going with this object; queued again, they must not be
            // touched after the object is freed at the end of this flush.
            GameObject::Destroy(child);
            Component::Destroy(child->Components()[0].get());
        }
    };
    parent->AddComponent<DestroysChild>()->child = child;
    GameObject::Destroy(parent);
    RunFrames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c.OnDestroy"), 1);
}

// The key of a Ref is the identity of the object, not its address or whether it still lives. The
// entry written as 1 and raised by 10 must be found as 11 through a Ref that now reads null.
TEST_F(EngineFrameTest, RefsKeyHashMapsByObjectThroughDestruction)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    std::unordered_map<Ref<engine::GameObject>, int> marks;
    marks[Ref<engine::GameObject>(a)] = 1;
    marks[Ref<engine::GameObject>(b)] = 2;
    marks[Ref<engine::GameObject>(a)] += 10;
    const Ref<engine::GameObject> keyA(a);
    GameObject::Destroy(a);
    RunFrames(1);
    GameObject* c = GameObject::Create("c"); // may take a's memory
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks.at(keyA), 11) << "a dead key still finds its entry";
    EXPECT_EQ(marks.count(Ref<engine::GameObject>(c)), 0u) << "a new object is a new key";
    EXPECT_EQ(marks.at(Ref<engine::GameObject>(b)), 2);
    // A Ref to a destroyed object and an empty Ref both read null, yet they are different keys, so
    // the empty one must not match the entry of the dead object.
    EXPECT_EQ(marks.count(Ref<engine::GameObject>()), 0u);
}


// --- Per-engine state -------------------------------------------------------------------------

TEST_F(EngineFrameTest, AFreshEngineSharesNoLibraryStateWithAnother)
{
    Templates::Register("UI/Only", [](GameObject&) {});
    Resources::SetRoot("/nowhere/first");
    Application::Quit();
    Application::OpenURL("https://example.org/");
    {
        // Becomes the current engine when built and hands that back to the fixture's engine at the
        // end of the block, so the calls after the block see the first engine's state again.
        Engine second;
        EXPECT_FALSE(Templates::Exists("UI/Only"));
        EXPECT_TRUE(Resources::Root().empty());
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_TRUE(Application::OpenedUrls().empty());
        Templates::Register("UI/Second", [](GameObject&) {});
        Resources::SetRoot("/nowhere/second");
    }
    EXPECT_TRUE(Templates::Exists("UI/Only"));
    EXPECT_FALSE(Templates::Exists("UI/Second"));
    EXPECT_EQ(Resources::Root(), "/nowhere/first");
    EXPECT_TRUE(Application::IsQuitRequested());
    Resources::SetRoot({});
}

TEST_F(EngineFrameTest, EngineLocalStateGoesAfterTheObjectsNewestFirst)
{
    struct First
    {
        // Set right after the state is made, because the destructor writes through it without a
        // null check. The same holds for the struct below.
        Trace* trace = nullptr;
        ~First() { trace->push_back("first"); }
    };
    struct Second
    {
        // Taking an Engine& makes Local() choose this constructor and pass itself. First has no
        // such constructor and is made without arguments.
        explicit Second(Engine& e) : engine(&e) {}
        Engine* engine;
        Trace* trace = nullptr;
        ~Second() { trace->push_back("second"); }
    };
    {
        Engine e;
        // FindLocal must not create the state it looks for, so it is asked before the first Local
        // call.
        EXPECT_EQ(e.FindLocal<First>(), nullptr);
        e.Local<First>().trace = &trace;
        e.Local<Second>().trace = &trace;
        EXPECT_EQ(e.Local<Second>().engine, &e) << "made with its engine";
        GameObject::Create("o")->AddComponent<Probe>(&trace, "o");
        // Drops the Awake and OnEnable entries, leaving only what the engine's destructor causes
        // at the end of the block.
        trace.clear();
    }
    // Objects go first, so their hooks could still use engine state. The states follow in reverse
    // order of making, which lets a newer one rely on an older one until its own end.
    EXPECT_EQ(trace, (Trace{"o.OnDisable", "o.OnDestroy", "second", "first"}));
}


// --- Frame hooks a component does not have are skipped; every override runs -----------

int g_hookCalls = 0;

// The classes from here to NoHooks vary only in how the hook is declared: its access, where it is
// inherited from and whether it calls the base. None of that may change whether the engine calls
// it.
struct PublicUpdate : Component
{
    void Update() override { ++g_hookCalls; }
};
class ProtectedUpdate : public Component
{
protected:
    void Update() override { ++g_hookCalls; }
};
class PrivateLateUpdate : public Component
{
    void LateUpdate() override { ++g_hookCalls; }
};
// Declares no hook of its own, so looking only at what the class itself declares would miss the
// Update it inherits.
class InheritsAnOverride : public ProtectedUpdate
{
};
class CallsTheBase : public Component
{
protected:
    void Update() override
    {
        // Reaching the base version must not make the component count as one without an Update: it
        // has to be called again in the following frames.
        Component::Update();
        ++g_hookCalls;
    }
};
class NoHooks : public Component
{
};

TEST_F(EngineFrameTest, EveryOverriddenFrameHookRunsEachFrame)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject*)> add;
        int callsPerFrame;
    };
    const Case cases[] = {
        {"public Update", [](GameObject* o) { o->AddComponent<PublicUpdate>(); }, 1},
        {"protected Update", [](GameObject* o) { o->AddComponent<ProtectedUpdate>(); }, 1},
        {"private LateUpdate", [](GameObject* o) { o->AddComponent<PrivateLateUpdate>(); }, 1},
        {"inherited override", [](GameObject* o) { o->AddComponent<InheritsAnOverride>(); }, 1},
        {"override calling the base", [](GameObject* o) { o->AddComponent<CallsTheBase>(); }, 1},
        {"no hooks", [](GameObject* o) { o->AddComponent<NoHooks>(); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create("o");
        c.add(o);
        // A frame for Start and the first visit. The counter is reset after it, so the three
        // counted frames show what remains once the pass has settled which components it keeps.
        RunFrames(1);
        g_hookCalls = 0;
        RunFrames(3);
        EXPECT_EQ(g_hookCalls, 3 * c.callsPerFrame);
        // Asking for the base type finds whichever component the case added, as it is the only one
        // on the object. The frame after it must leave the total unchanged.
        o->GetComponent<Component>()->SetEnabled(false);
        RunFrames(1);
        EXPECT_EQ(g_hookCalls, 3 * c.callsPerFrame) << "a disabled component gets no hooks";
        GameObject::Destroy(o);
        RunFrames(1);
    }
}

/// Has Start and LateUpdate but no Update: the Update pass lets it go once it started.
class StartAndLate : public Component
{
public:
    StartAndLate(Trace* trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}

protected:
    void Start() override { _trace->push_back(_tag + ".Start"); }
    void LateUpdate() override { _trace->push_back(_tag + ".LateUpdate"); }

private:
    Trace* _trace;
    std::string _tag;
};

// Start is part of the Update pass and not a pass of its own: "b" has no Update, yet its Start
// falls between a's Update and c's Start.
TEST_F(EngineFrameTest, ComponentsWithoutAnUpdateStartInCreationOrderAmongThoseWithOne)
{
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Probe>(&trace, "a");
    o->AddComponent<StartAndLate>(&trace, "b");
    o->AddComponent<Probe>(&trace, "c");
    GameObject* hidden = GameObject::Create("hidden");
    // Disabled before its first frame, so its Start is still owed when it is enabled later.
    hidden->AddComponent<StartAndLate>(&trace, "d")->SetEnabled(false);
    // Many that only start, so that the pass's list of what it visits compacts after they
    // started and went from it.
    for (int i = 0; i < 200; ++i)
        GameObject::Create("filler")->AddComponent<Host>();
    trace.clear();
    RunFrames(1);
    EXPECT_EQ(trace, (Trace{"a.Start", "a.Update", "b.Start", "c.Start", "c.Update", "a.LateUpdate", "b.LateUpdate",
                            "c.LateUpdate"}));
    trace.clear();
    hidden->GetComponent<StartAndLate>()->SetEnabled(true);
    RunFrames(2);
    // The first frame after enabling holds d.Start behind c.Update, matching creation order, and
    // the second has no Start. LateUpdate of "d" runs in both.
    EXPECT_EQ(trace, (Trace{"a.Update", "c.Update", "d.Start", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                            "d.LateUpdate", "a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                            "d.LateUpdate"}))
        << "a component enabled later starts in its place and keeps its LateUpdate";
    trace.clear();
    // Destroys the component alone, the first Probe on the object. The others on the same object
    // carry on, while "a" is skipped at once and gets its two last hooks after the first frame's
    // LateUpdate pass.
    Component::Destroy(o->GetComponents<Probe>().front());
    RunFrames(2);
    EXPECT_EQ(trace, (Trace{"c.Update", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "a.OnDisable", "a.OnDestroy",
                            "c.Update", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}))
        << "a destroyed component leaves both passes";
}

} // namespace
} // namespace engine

namespace engine
{
namespace
{

/// Writes its preparation hooks into a shared trace.
class Preparer : public Component
{
public:
    Preparer(Trace* trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}

protected:
    void PrepareDraw() override { _trace->push_back(_tag + ".PrepareDraw"); }
    void LatePrepareDraw() override { _trace->push_back(_tag + ".LatePrepareDraw"); }

private:
    Trace* _trace;
    std::string _tag;
};

// Has the early hook but not the late one, so it must appear in the first round of preparation and
// be absent from the second.
class EarlyOnly : public Component
{
public:
    explicit EarlyOnly(Trace* trace) : _trace(trace) {}

protected:
    void PrepareDraw() override { _trace->push_back("early.PrepareDraw"); }

private:
    Trace* _trace;
};

TEST_F(EngineFrameTest, DrawPreparationRunsBeforeEachDrawnFrameAndWhenReadBetweenFrames)
{
    // The reference cast throws std::bad_cast if the fixture's engine uses another backend, which
    // ends the test before it relies on the draw switch.
    auto& headless = dynamic_cast<HeadlessBackend&>(engine->Renderer());
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Preparer>(&trace, "a");
    o->AddComponent<EarlyOnly>(&trace);
    o->AddComponent<Preparer>(&trace, "b");
    o->AddComponent<Preparer>(&trace, "off")->SetEnabled(false);
    // One full preparation: the early hook of all components in creation order, then the late hook
    // of those that have one. The disabled "off" appears in neither round.
    const Trace once{"a.PrepareDraw", "early.PrepareDraw", "b.PrepareDraw", "a.LatePrepareDraw",
                     "b.LatePrepareDraw"};

    RunFrames(2);
    Trace twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(trace, twice) << "every drawn frame, early ones first";

    // From here on the backend does not draw its frames, so preparation happens only when
    // something asks for it.
    headless.SetCountDraws(false);
    trace.clear();
    RunFrames(3);
    EXPECT_TRUE(trace.empty()) << "a frame nothing draws prepares nothing";
    // The first call catches up with the last frame. The second finds that done and adds nothing,
    // so the trace holds one round and not two.
    engine->PrepareDraw();
    engine->PrepareDraw();
    EXPECT_EQ(trace, once) << "a reader between frames prepares the last frame once";

    trace.clear();
    RunFrames(1);
    // The first undrawn frame leaves the placements out of date. The queued press makes the next
    // frame prepare them before it routes input, and as that frame is not drawn either, one round
    // is all that appears.
    Input::PushPointerDown({10.0f, 10.0f});
    RunFrames(1);
    EXPECT_EQ(trace, once) << "a press meets the placements of the frame before it";
    Input::PushPointerUp({10.0f, 10.0f});
    RunFrames(1);

    trace.clear();
    GameObject::Destroy(o);
    RunFrames(1);
    // A frame has passed since the last preparation, so this call is not skipped as already done:
    // the trace stays empty because the components have left the list.
    engine->PrepareDraw();
    EXPECT_TRUE(trace.empty()) << "a destroyed component is prepared no more";
}

} // namespace
} // namespace engine
