/*
 * Drives graphs written as JSON text through the runtime and checks what ran, in which frame and
 * in what order. The fixture builds an object holding a recording component, two components with a
 * same-named operation, and one runner per graph, parsed against a registry of the test's own.
 * Raising an event runs steps that append to the recorder's marks, stepping frames by a fixed time
 * resumes the waits, and the marks are compared with an expected list. Failures inside a graph are
 * read from the captured log.
 */
#include "engine/graph/GraphRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "engine/graph/ValueTraits.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Ease.h"

namespace
{

using engine::GameObject;
using engine::graph::GraphRunner;
using engine::graph::GraphRuntime;
using engine::graph::GraphVariables;
using engine::graph::OperationRegistry;
using engine::graph::RaiseResult;
using engine::graph::Value;

// An enumeration with a name table found beside it, as the game's enumerations have.
enum class TestTarget : int32_t
{
    // ZoomSlot logs the target as its number, so these values show up in the marks: Target_Enemy
    // gives "zoom slot 2".
    Target_Me = 0,
    Target_Each = 1,
    Target_Enemy = 2,
};
struct TestTargetEntry
{
    TestTarget value;
    std::string_view name;
};
// The unnamed argument only selects this overload by its type. The table is static, so the
// returned span stays valid after the call.
std::span<const TestTargetEntry> GcEnumEntries(TestTarget)
{
    static constexpr TestTargetEntry entries[] = {
        {TestTarget::Target_Me, "Target_Me"}, {TestTarget::Target_Each, "Target_Each"}, {TestTarget::Target_Enemy, "Target_Enemy"}};
    return entries;
}

// Handed around by shared pointer, so a graph can keep it in a local after the operation that made
// it has returned.
struct Targets
{
    std::vector<std::string> names;
};

/// Records what graphs ask of it, with the frame of each call.
class Probe : public engine::Component
{
public:
    std::vector<std::string> marks;

    // The frame suffix makes timing checkable: a step resumed in the fourth frame leaves
    // "after@4".
    void Mark(std::string label) { marks.push_back(label + "@" + std::to_string(engine::Time::FrameCount())); }
    // The debug text shows the kind as well as the content: a string appears in quotes, an int
    // bare, and an absent value as none.
    void Record(std::string label, Value v) { marks.push_back(label + "=" + v.DebugText()); }
    // Leaves no mark, so a loop of thousands of passes can be tallied without filling the list.
    void Count() { ++count; }
    // The two non-const references become outputs that a graph can name. For 7, integer division
    // stores 3 in half, the remainder 1 sets odd, and 7 itself is returned.
    int32_t Split(int32_t value, int32_t& half, bool& odd)
    {
        half = value / 2;
        odd = value % 2 != 0;
        return value;
    }
    // Still fills its output and returns a value after switching its own object off, so results
    // come back for a flow that the deactivation has already cut off.
    int32_t Deactivate(int32_t& frames)
    {
        GameObject().SetActive(false);
        frames = static_cast<int32_t>(engine::Time::FrameCount());
        return 1;
    }
    // Re-enters the runtime while the calling step is still on the stack.
    void RaiseInner() { GraphRuntime::Raise(&GameObject(), "Inner"); }
    // The child's name is what the destroyed-unit case searches for.
    engine::GameObject* Spawn() { return GameObject::Create("unit", &GameObject()); }
    std::shared_ptr<Targets> MakeTargets() { return std::make_shared<Targets>(Targets{{"a", "b"}}); }
    // Takes seven inputs, as ZoomSlot does. A null list is logged as size 0, and the rate loses
    // its fraction in the mark.
    std::shared_ptr<Targets> ZoomList(std::shared_ptr<Targets> list, float rate, float, float, float, float,
                                     engine::tween::Ease ease)
    {
        marks.push_back("zoom list " + std::to_string(list ? list->names.size() : 0) + " rate " +
                        std::to_string(static_cast<int>(rate)) + " ease " + std::to_string(static_cast<int>(ease)));
        return list;
    }
    void ZoomSlot(TestTarget target, float, int32_t slotX, int32_t, float, float, engine::tween::Ease)
    {
        marks.push_back("zoom slot " + std::to_string(static_cast<int>(target)) + " x " + std::to_string(slotX));
    }
    int count = 0;
};

/// Two components offering operations of one name, told apart by their argument count.
class SkillOps : public engine::Component
{
public:
    // Logs through the Probe on the same object, which Build adds before this component.
    std::shared_ptr<Targets> GetTarget(std::shared_ptr<Targets> list)
    {
        GetComponent<Probe>()->marks.push_back("skill target");
        return list;
    }
};
class AiOps : public engine::Component
{
public:
    // The four numbers are logged as one sum, so 1, 0, 5000, 0 give 5001, and each flag adds its
    // word only when true.
    std::shared_ptr<Targets> GetTarget(int32_t type, int32_t condition, int32_t value, int32_t selection, bool snake,
                                       bool freezing)
    {
        GetComponent<Probe>()->marks.push_back("ai target " + std::to_string(type + condition + value + selection) +
                                               (snake ? " snake" : "") + (freezing ? " freezing" : ""));
        return nullptr;
    }
};

// Names follow the signature order, out-parameters included, because the registry pairs them with
// types by position.
OperationRegistry MakeRegistry()
{
    OperationRegistry r;
    r.Method("Mark", &Probe::Mark, {"label"});
    r.Method("Record", &Probe::Record, {"label", "value"});
    r.Method("Count", &Probe::Count, {});
    r.Method("Split", &Probe::Split, {"value", "half", "odd"});
    r.Method("Deactivate", &Probe::Deactivate, {"frames"});
    r.Method("RaiseInner", &Probe::RaiseInner, {});
    r.Method("Spawn", &Probe::Spawn, {});
    r.Method("MakeTargets", &Probe::MakeTargets, {});
    // Both overloads take seven inputs, so the count cannot decide between them: a list object in
    // first place fits ZoomList, an enumerator's name fits ZoomSlot.
    r.Method("ZoomIn_Camera", &Probe::ZoomList, {"target", "rate", "x", "y", "delay", "duration", "ease"});
    r.Method("ZoomIn_Camera", &Probe::ZoomSlot, {"targetType", "rate", "slotX", "slotY", "duration", "delay", "ease"});
    engine::graph::FreeOperations::Register(r);
    // The unary plus turns the lambda into a plain function pointer, since template deduction for
    // Free cannot match a closure type.
    r.Free("NotANumber", +[]() { return std::nanf(""); }, {});
    // One input here against six below, so the argument count settles this pair.
    r.Method("GetTarget", &SkillOps::GetTarget, {"targetList"});
    r.Method("GetTarget", &AiOps::GetTarget, {"targetType", "targetCondition", "conditionValue", "targetSelection", "snake", "freezing"});
    return r;
}

// The registry belongs to the fixture and not to the engine, so it stays usable when a test
// replaces the engine between cases.
class GraphRuntimeTest : public engine::testing::EngineTest
{
public:
    static constexpr double Delta = 0.125; // exact in binary: 4 frames make half a second

    /// An object with a Probe, the operation components and one runner per graph text.
    GameObject* Build(std::vector<std::string> graphs)
    {
        GameObject* object = GameObject::Create("graph object");
        // Each build redirects this pointer to the newest recorder, so a test that still needs an
        // older one must copy it first.
        probe = object->AddComponent<Probe>();
        object->AddComponent<SkillOps>();
        object->AddComponent<AiOps>();
        object->AddComponent<GraphVariables>();
        // Adding the runners in list order fixes the order in which they hear an event. The index
        // also names the asset, so log lines speak of test0, test1 and so on.
        for (size_t i = 0; i < graphs.size(); ++i)
        {
            auto loaded = engine::graph::GraphLoader::Parse("test" + std::to_string(i), graphs[i], registry);
            EXPECT_TRUE(loaded.asset) << loaded.error;
            object->AddComponent<GraphRunner>()->SetGraph(loaded.asset);
        }
        return object;
    }
    void Frames(int n) { RunFrames(n, Delta); }

    OperationRegistry registry = MakeRegistry();
    Probe* probe = nullptr;
};

// One handler "Go" (no arguments) around the given steps.
std::string Go(const std::string& steps, const std::string& more = "")
{
    // The extra text lands inside the events object right after the Go handler, so it must bring
    // its own leading comma.
    return R"({"format": 1, "events": {"Go": {"steps": [)" + steps + "]}" + more + "}}";
}

// Each case scripts its own raises and frames in a new engine and is judged by the full list of
// marks, so an extra call fails it just as a missing one does.
TEST_F(GraphRuntimeTest, FlowsWaitHearAndEndAsTheContractSays)
{
    using Marks = std::vector<std::string>;
    struct Case
    {
        const char* name;
        std::vector<std::string> graphs;
        // Runs the case on the built object and returns what the raise reported.
        std::function<void(GraphRuntimeTest&, GameObject*, Marks& insideRaise)> run;
        // Compared whole and in order; an empty list means that nothing may have been logged.
        Marks expected;
        bool flowsEnded; // every flow the "Go" raise started has ended at the close
    };
    const auto raiseGo = [](GameObject* o) { return GraphRuntime::Raise(o, "Go"); };
    // Declared outside the table because the lambdas write it by reference and the loop below
    // reads it after each run.
    RaiseResult last;
    const std::vector<Case> cases = {
        {"the call after a game-time wait runs half a game second later",
         {Go(R"({"call": "Mark", "args": ["before"]}, {"wait": {"seconds": 0.5}}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks& inside) {
             last = raiseGo(o);
             // Copied before any frame runs, so it holds only what ran inside the raise.
             inside = t.probe->marks;
             // Three frames make 0.375 s, short of the 0.5 s wait; the fourth reaches it exactly.
             t.Frames(3);
             EXPECT_FALSE(last.AllEnded());
             t.Frames(2);
         },
         {"before@0", "after@4"},
         true},
        {"time scale 0 holds a game-time wait",
         {Go(R"({"wait": {"seconds": 0.5}}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             // Ten frames pass while game time stands still, then four of 0.125 s make up the
             // wait, which puts the mark in frame 10 + 4 = 14.
             engine::Time::SetTimeScale(0);
             last = raiseGo(o);
             t.Frames(10);
             engine::Time::SetTimeScale(1);
             t.Frames(5);
         },
         {"after@14"},
         true},
        {"a real-time wait runs at time scale 0",
         {Go(R"({"wait": {"realSeconds": 0.5}}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             // The scale stays 0 for all five frames, so a mark in frame 4 can only come from
             // unscaled time.
             engine::Time::SetTimeScale(0);
             last = raiseGo(o);
             t.Frames(5);
             engine::Time::SetTimeScale(1);
         },
         {"after@4"},
         true},
        {"frame waits count frames",
         {Go(R"({"wait": {"frames": 3}}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             // Raising at frame 1 tells a relative wait from an absolute one: 1 + 3 gives frame 4,
             // not 3.
             t.Frames(1);
             last = raiseGo(o);
             t.Frames(5);
         },
         {"after@4"},
         true},
        {"an inactive object hears nothing",
         {Go(R"({"call": "Mark", "args": ["heard"]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) {
             o->SetActive(false);
             // No flow starts, so the group is null and AllEnded is true, which is why this case
             // closes as ended.
             last = raiseGo(o);
             EXPECT_FALSE(last.heard);
         },
         {},
         true},
        {"two runners both hear, in component order",
         {Go(R"({"call": "Mark", "args": ["first"]})"), Go(R"({"call": "Mark", "args": ["second"]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) {
             last = raiseGo(o);
             EXPECT_TRUE(last.heard);
         },
         {"first@0", "second@0"},
         true},
        {"due waits resume in deadline order, not in the order they began",
         {Go(R"({"wait": {"seconds": 0.25}}, {"call": "Mark", "args": ["later deadline"]})"),
          Go(R"({"wait": {"seconds": 0.2}}, {"call": "Mark", "args": ["earlier deadline"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             // After frame 1 only 0.125 s have passed and neither wait is due. Frame 2 brings 0.25
             // s and both are, with the 0.2 s one first although it began second.
             last = raiseGo(o);
             t.Frames(2);
         },
         {"earlier deadline@2", "later deadline@2"},
         true},
        {"equal deadlines resume first in, first out",
         {Go(R"({"wait": {"seconds": 0.25}}, {"call": "Mark", "args": ["began first"]})"),
          Go(R"({"wait": {"seconds": 0.25}}, {"call": "Mark", "args": ["began second"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             // Both waits fall due in frame 2 with the same deadline, so only their starting order
             // can separate them.
             last = raiseGo(o);
             t.Frames(2);
         },
         {"began first@2", "began second@2"},
         true},
        {"out-parameters feed later steps",
         {Go(R"({"call": "Split", "args": [7], "result": "whole", "outputs": {"half": "h", "odd": "o"}},
                {"call": "Record", "args": ["whole", {"local": "whole"}]},
                {"call": "Record", "args": ["half", {"local": "h"}]},
                {"if": {"local": "o"}, "then": [{"call": "Mark", "args": ["odd"]}], "else": [{"call": "Mark", "args": ["even"]}]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) { last = raiseGo(o); },
         {"whole=7", "half=3", "odd@0"},
         true},
        {"both overloads of a name resolve, by argument kinds and by count",
         {Go(R"({"call": "MakeTargets", "result": "list"},
                {"call": "ZoomIn_Camera", "args": [{"local": "list"}, 2, 0.5, 0, 0, 0.3, 1]},
                {"call": "ZoomIn_Camera", "args": ["Target_Enemy", 1.5, 2, 1, 0.3, 0, 6]},
                {"call": "GetTarget", "args": [{"local": "list"}]},
                {"call": "GetTarget", "args": [1, 0, 5000, 0, true, false]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) { last = raiseGo(o); },
         {"zoom list 2 rate 2 ease 1", "zoom slot 2 x 2", "skill target", "ai target 5001 snake"},
         true},
        {"a filtered event wait resumes only on matching arguments, after the event's handlers",
         {Go(R"({"wait": {"event": "delay_trigger", "filter": {"0": 3}}}, {"call": "Mark", "args": ["resumed"]})",
             R"(, "delay_trigger": {"params": ["index", "side"], "steps": [{"call": "Record", "args": ["handler", {"param": "index"}]},
                                                                {"call": "Record", "args": ["side", {"param": "side"}]}]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             last = raiseGo(o);
             // 1 fails the filter, so just the handler runs; the second argument is left out and
             // its parameter reads none.
             GraphRuntime::Raise(o, "delay_trigger", {engine::graph::ToValue(1)});
             // 3 matches: the handler logs first, then the waiting flow resumes, still at frame 0
             // and before this call returns.
             GraphRuntime::Raise(o, "delay_trigger", {engine::graph::ToValue(3), engine::graph::ToValue(TestTarget::Target_Each)});
             t.Frames(1);
             // The earlier match used up the wait, so this raise reaches the handler alone and
             // adds no second resumed mark.
             GraphRuntime::Raise(o, "delay_trigger", {Value(3)});
         },
         {"handler=1", "side=none", "handler=3", "side=Target_Each", "resumed@0", "handler=3", "side=none"},
         true},
        {"a flow ends with its object and stays ended on reactivation",
         {Go(R"({"call": "Mark", "args": ["before"]}, {"wait": {"seconds": 0.25}}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             last = raiseGo(o);
             t.Frames(1);
             o->SetActive(false);
             // The deactivation itself ends the flow; no frame has to pass first.
             EXPECT_TRUE(last.AllEnded());
             o->SetActive(true);
             // Six frames are 0.75 s, well past the 0.25 s wait, so a flow that came back to life
             // would have left its mark.
             t.Frames(6);
         },
         {"before@0"},
         true},
        {"an operation that deactivates its own object ends the flow after that step",
         {Go(R"({"call": "Mark", "args": ["before"]}, {"call": "Deactivate", "result": "r", "outputs": {"frames": "f"}},
                {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             last = raiseGo(o);
             EXPECT_FALSE(o->ActiveSelf());
             // Gives a flow that had merely been paused the chance to log "after".
             o->SetActive(true);
             t.Frames(2);
         },
         {"before@0"},
         true},
        {"a raise nested inside an operation runs inside it",
         {Go(R"({"call": "Mark", "args": ["before"]}, {"call": "RaiseInner"}, {"call": "Mark", "args": ["after"]})",
             R"(, "Inner": {"steps": [{"call": "Mark", "args": ["inner"]}]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) { last = raiseGo(o); },
         {"before@0", "inner@0", "after@0"},
         true},
        {"object variables set before the raise are read",
         {Go(R"({"call": "Record", "args": ["damage", {"object": "Damage"}]}, {"set": {"object": "Damage"}, "value": 5},
                {"call": "Record", "args": ["again", {"object": "Damage", "type": "int"}]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) {
             // Declared before the raise, because the first Record must see 42 before the graph
             // overwrites it with 5.
             o->GetComponent<GraphVariables>()->Declare("Damage", Value(42));
             last = raiseGo(o);
             // Reading through the component shows that the set step wrote to the object and not
             // to a local of the flow.
             EXPECT_EQ(engine::graph::FromValue<int32_t>(*o->GetComponent<GraphVariables>()->Get("Damage")), 5);
         },
         {"damage=42", "again=5"},
         true},
        {"a destroyed unit held across a wait reads none",
         {Go(R"({"call": "Spawn", "result": "unit"}, {"call": "Record", "args": ["unit", {"local": "unit"}]},
                {"wait": {"frames": 2}}, {"call": "Record", "args": ["unit", {"local": "unit"}]})")},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             last = raiseGo(o);
             // Destroyed while the flow waits with the unit in a local, which logged 'unit' before
             // and must read none afterwards.
             GameObject::Destroy(o->FindInChildren("unit"));
             t.Frames(3);
         },
         {"unit='unit'", "unit=none"},
         true},
        {"each run of a handler keeps its own locals",
         {R"({"format": 1, "events": {"Go": {"params": ["n"], "steps": [
                {"set": {"local": "copy"}, "value": {"param": "n"}}, {"wait": {"frames": 1}},
                {"call": "Record", "args": ["n", {"local": "copy"}]}]}}})"},
         [&](GraphRuntimeTest& t, GameObject* o, Marks&) {
             last = GraphRuntime::Raise(o, "Go", {Value(1)});
             // Both flows now wait at once. With one shared set of locals this raise would
             // overwrite copy, and both would log n=2.
             GraphRuntime::Raise(o, "Go", {Value(2)});
             t.Frames(1);
         },
         {"n=1", "n=2"},
         true},
        {"an end step ends the flow",
         {Go(R"({"call": "Mark", "args": ["before"]}, {"end": true}, {"call": "Mark", "args": ["after"]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) { last = raiseGo(o); },
         {"before@0"},
         true},
        {"loops walk lists and counts with their own index",
         {Go(R"({"foreach": ["a", "b"], "item": "x", "index": "i", "do": [{"call": "Record", "args": ["item", {"local": "x"}]}]},
                {"repeat": 2, "index": "k", "do": [{"call": "Record", "args": ["k", {"local": "k"}]}]})")},
         [&](GraphRuntimeTest&, GameObject* o, Marks&) { last = raiseGo(o); },
         {"item=\"a\"", "item=\"b\"", "k=0", "k=1"},
         true},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the next is constructed; assignment alone would build
        // the new one while the old still lived. The frame count starts over as well, which the
        // frame numbers in the expected marks rely on.
        engine.reset();
        engine = std::make_unique<::engine::Engine>();
        GameObject* object = Build(c.graphs);
        // Releases the previous case's flow group, so its state cannot decide this case.
        last = {};
        Marks inside;
        c.run(*this, object, inside);
        EXPECT_EQ(probe->marks, c.expected);
        // Checked only for a case that filled the snapshot, and then the first expected mark must
        // be its sole entry.
        if (!inside.empty())
            EXPECT_EQ(inside, Marks{c.expected.front()}) << "the calls before the first wait run inside the raise";
        EXPECT_EQ(last.AllEnded(), c.flowsEnded);
        EXPECT_EQ(log.Count("Graph"), 0u) << "no case fails a flow";
        log.Clear();
    }
}

// Checks for both limits that only the offending flow ends, while another runner or the outer
// flows carry on.
TEST_F(GraphRuntimeTest, LimitsEndRunawayFlowsWithOneLineAndTheFrameGoesOn)
{
    GameObject* looping = Build({Go(R"({"repeat": 1000000, "do": [{"call": "Count"}]})"),
                                 Go(R"({"wait": {"frames": 1}}, {"call": "Mark", "args": ["later frame"]})")});
    // Kept because the second build below redirects the fixture's pointer.
    Probe* loopProbe = probe;
    GraphRuntime::Raise(looping, "Go");
    // Each pass is two steps (the call and the loop's turn) of the 10,000.
    EXPECT_EQ(GraphRuntime::StepLimit(), 10000);
    EXPECT_EQ(loopProbe->count, 5000);
    EXPECT_EQ(log.Count("steps in one frame"), 1u);
    EXPECT_EQ(log.Count("Graph \"test0\" Go #1 on"), 1u);
    Frames(2);
    EXPECT_EQ(loopProbe->marks, std::vector<std::string>{"later frame@1"});
    // Still one line in total: the ended loop does not run on in later frames, and the second
    // runner logs nothing.
    EXPECT_EQ(log.Count("Graph"), 1u);

    // The handler raises its own event, so each flow runs nested inside the raise step of the one
    // before it.
    GameObject* selfRaising = Build({Go(R"({"call": "Count"}, {"raise": "Go"}, {"call": "Mark", "args": ["unwound"]})")});
    const RaiseResult r = GraphRuntime::Raise(selfRaising, "Go");
    // The outermost raise counts as depth 1, so 32 flows reach Count before the next raise is
    // refused.
    EXPECT_EQ(probe->count, GraphRuntime::NestingLimit());
    EXPECT_EQ(log.Count("nested deeper than 32"), 1u);
    // The innermost flow ends at its refused raise; the other 31 return from theirs and log.
    EXPECT_EQ(probe->marks.size(), static_cast<size_t>(GraphRuntime::NestingLimit() - 1))
        << "the outer flows go on after their raise";
    EXPECT_TRUE(r.AllEnded());
}

// Makes one step fail per case, then checks that the flow ended, that the following step did not
// run, and that one log line gives the reason.
TEST_F(GraphRuntimeTest, RunTimeFailuresEndTheFlowWithOneLine)
{
    struct Case
    {
        const char* steps;
        const char* message;
    };
    // The cases are an unset variable, an int used as a condition, a string passed for an int, and
    // a wait of NaN seconds. Split takes a single argument because its other two parameters are
    // outputs.
    const Case cases[] = {
        {R"({"if": {"object": "Flag"}, "then": []})", "object variable \"Flag\" is not set"},
        {R"({"set": {"object": "Flag"}, "value": 1}, {"if": {"object": "Flag"}, "then": []})", "must be a bool"},
        {R"({"set": {"object": "N"}, "value": "x"}, {"call": "Split", "args": [{"object": "N"}]})", "argument \"value\" of \"Split\" must be a int"},
        {R"({"call": "NotANumber", "result": "x"}, {"wait": {"seconds": {"local": "x"}}})", "a time wait needs seconds"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.steps);
        // The appended Mark is the witness: it stays silent only if the failure ended the flow.
        GameObject* o = Build({Go(std::string(c.steps) + R"(, {"call": "Mark", "args": ["after"]})")});
        const RaiseResult r = GraphRuntime::Raise(o, "Go");
        EXPECT_TRUE(r.AllEnded());
        EXPECT_TRUE(probe->marks.empty());
        EXPECT_EQ(log.Count(c.message), 1u);
        EXPECT_EQ(log.Count("Graph \"test0\" Go #"), 1u);
        log.Clear();
    }

    // An operation whose component the object lacks.
    GameObject* bare = GameObject::Create("bare");
    // Count is registered, so the graph loads; the lack of a Probe shows only when the step runs.
    auto loaded = engine::graph::GraphLoader::Parse("bare", Go(R"({"call": "Count"})"), registry);
    bare->AddComponent<GraphRunner>()->SetGraph(loaded.asset);
    EXPECT_TRUE(GraphRuntime::Raise(bare, "Go").AllEnded());
    EXPECT_EQ(log.Count("no Probe on the object"), 1u);
}

// Comparing debug text checks the kind of a result as well as its value: an int sum prints as 5, a
// float one as 2.500000.
TEST_F(GraphRuntimeTest, FreeOperationsComputeAsTheGameDoes)
{
    struct Case
    {
        const char* call; // operation and arguments
        const char* result;
    };
    // Two ints give an int, and one float operand makes the result float. 65536 * 65536 is 2^32,
    // which leaves 0 in 32 bits; the lowest int minus 1 wraps to the highest, and divided by -1 it
    // stays as it is.
    const Case cases[] = {
        {R"("Add", "args": [2, 3])", "5"},
        {R"("Add", "args": [2, 0.5])", "2.500000"},
        {R"("Multiply", "args": [65536, 65536])", "0"}, // wraps
        {R"("Subtract", "args": [-2147483648, 1])", "2147483647"},
        {R"("Divide", "args": [7, -2])", "-3"}, // truncates toward zero
        {R"("Divide", "args": [-2147483648, -1])", "-2147483648"},
        {R"("Divide", "args": [1.0, 4])", "0.250000"},
        {R"("Less", "args": [1, 2.5])", "true"},
        {R"("GreaterOrEqual", "args": [3, 3])", "true"},
        {R"("Equal", "args": [1, 1.0])", "true"},
        {R"("Equal", "args": ["a", "b"])", "false"},
        {R"("Not", "args": [false])", "true"},
        {R"("And", "args": [true, false])", "false"},
        {R"("ListCount", "args": [[1, 2, 3]])", "3"},
        {R"("ListCount", "args": [null])", "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        GameObject* o = Build({Go(std::string(R"({"call": )") + c.call + R"(, "result": "r"},
                                  {"call": "Record", "args": ["r", {"local": "r"}]})")});
        GraphRuntime::Raise(o, "Go");
        EXPECT_EQ(probe->marks, std::vector<std::string>{std::string("r=") + c.result});
    }
    // The operation throws, and the runtime turns that into a log line and the end of the flow, so
    // Mark is not reached.
    GameObject* o = Build({Go(R"({"call": "Divide", "args": [1, 0]}, {"call": "Mark", "args": ["after"]})")});
    GraphRuntime::Raise(o, "Go");
    EXPECT_TRUE(probe->marks.empty());
    EXPECT_EQ(log.Count("\"Divide\" threw: division by zero"), 1u);
}

TEST_F(GraphRuntimeTest, OneSeedGivesGraphsTheSameDraws)
{
    // Four passes with two records each give the eight marks checked below.
    const std::string graph = Go(R"({"repeat": 4, "do": [{"call": "RandomRange", "args": [0, 10000], "result": "r"},
                                                         {"call": "Record", "args": ["r", {"local": "r"}]},
                                                         {"call": "RandomRange", "args": [0, 1.0], "result": "f"},
                                                         {"call": "Record", "args": ["f", {"local": "f"}]}]})");
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run)
    {
        engine.reset();
        engine = std::make_unique<::engine::Engine>();
        // Seeding must come before the raise, because the graph has no wait and makes its draws
        // inside that call.
        engine->RandomSource().Seed(7);
        GraphRuntime::Raise(Build({graph}), "Go");
        runs.push_back(probe->marks);
    }
    EXPECT_EQ(runs[0].size(), 8u);
    EXPECT_EQ(runs[0], runs[1]);
    // The engine's stored sequence for seed 7 starts so (see the engine's random tests).
    EXPECT_EQ(runs[0][0], "r=7005");
}

} // namespace
