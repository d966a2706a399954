/*
 * Parses small graphs written as inline JSON and checks what the loader and the library give back.
 * MakeRegistry supplies the operations a graph may call and Go wraps a list of steps in a complete
 * graph, so a case spells out little more than the part it is about. The GraphLoader tests hand
 * that text straight to Parse and look at the error line or the built steps. The GraphLibraryTest
 * tests go through GraphLibrary instead, with a lambda as the source of the text, and compare the
 * returned pointers to tell a shared asset from a freshly parsed one.
 */
#include "engine/graph/GraphLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/graph/GraphLibrary.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Ease.h"

namespace
{

using engine::graph::GraphLibrary;
using engine::graph::GraphLoader;
using engine::graph::OperationRegistry;

// Target of the registered operations. The tests parse graphs without running them, so the
// signatures matter here and the bodies do not.
class Ops : public engine::Component
{
public:
    void Hit(int32_t damage, bool critical) { last = damage + (critical ? 1 : 0); }
    // The enumeration has to be written with its namespace: inside this class the plain name Ease
    // means the method.
    void Ease(float seconds, engine::tween::Ease ease) { last = static_cast<int32_t>(seconds) + static_cast<int32_t>(ease); }
    void Scale(float rate) { last = static_cast<int32_t>(rate); }
    void Scale(engine::tween::Ease ease) { last = static_cast<int32_t>(ease); }
    int32_t last = 0;
};

// Builds a fresh registry for the caller, so a test may add operations without touching
// OperationRegistry::Current(), the default of Parse.
OperationRegistry MakeRegistry()
{
    OperationRegistry r;
    // The names follow the order of the C++ parameters. Hit returns void and has no outputs, which
    // the "result" and "outputs" fault cases rely on.
    r.Method("Hit", &Ops::Hit, {"damage", "critical"});
    r.Method("Ease", &Ops::Ease, {"seconds", "ease"});
    // Two overloads an int fits equally well (by conversion): a call with an int is ambiguous.
    r.Method("Scale", static_cast<void (Ops::*)(float)>(&Ops::Scale), {"rate"});
    // The cast picks one overload, since the bare address of an overloaded method has no single
    // type. Both go in under the same name, leaving the choice to the argument types of a call.
    r.Method("Scale", static_cast<void (Ops::*)(engine::tween::Ease)>(&Ops::Scale), {"ease"});
    return r;
}

// `more` lands between the format and the events, so it must start with a comma, as in `,
// "variables": {...}`. The event declares one parameter, "n"; a step that reads "m" therefore
// fails.
std::string Go(const std::string& steps, const std::string& more = "")
{
    return R"({"format": 1)" + more + R"(, "events": {"Go": {"params": ["n"], "steps": [)" + steps + "]}}}";
}

TEST(GraphLoader, EachFaultFailsTheLoadWithOneLineNamingAssetAndStep)
{
    const OperationRegistry registry = MakeRegistry();
    struct Case
    {
        std::string text;
        const char* where;   // the part of the line that names the place
        const char* message; // the part that names the fault
    };
    // Steps are counted from 1 and nested ones append their own place: a fault in the first step
    // inside the first step's "do" is reported at "Go #1 do #1".
    const Case cases[] = {
        {R"({"format": 1, "events": )", "Graph \"bad\":", "not valid JSON"},
        {R"({"format": 2, "events": {}})", "Graph \"bad\":", "not a graph of format 1"},
        {R"({"events": {}})", "Graph \"bad\":", "not a graph of format 1"},
        {Go(R"({"call": "Hit", "args": [1, true]}, {"jump": "Go"})"), "Go #2", "unknown step kind"},
        {Go(R"({"call": "Hit", "args": [1, true], "wait": {"frames": 1}})"), "Go #1", "more than one kind"},
        {Go(R"({"call": "Heal", "args": [1]})"), "Go #1", "unknown operation \"Heal\""},
        {Go(R"({"call": "Hit", "args": [1]})"), "Go #1", "takes no 1 arguments"},
        {Go(R"({"call": "Hit", "args": ["ten", true]})"), "Go #1", "no overload of \"Hit\""},
        {Go(R"({"call": "Hit", "args": [1.5, true]})"), "Go #1", "no overload of \"Hit\""},
        {Go(R"({"call": "Scale", "args": [2]})"), "Go #1", "fits more than one overload"},
        {Go(R"({"repeat": 2, "do": [{"call": "Hit", "args": [{"local": "damage"}, true]}]})"), "Go #1 do #1",
         "no earlier step gives a local \"damage\""},
        {Go(R"({"call": "Hit", "args": [{"var": "power"}, true]})"), "Go #1", "no variable \"power\""},
        {Go(R"({"call": "Hit", "args": [{"param": "m"}, true]})"), "Go #1", "no parameter \"m\""},
        {Go(R"({"call": "Hit", "args": [1, true], "outputs": {"total": "t"}})"), "Go #1", "no output \"total\""},
        {Go(R"({"call": "Hit", "args": [1, true], "result": "r"})"), "Go #1", "returns nothing"},
        {Go(R"({"if": 3, "then": []})"), "Go #1", "the condition must be a bool"},
        {Go(R"({"wait": {"seconds": "soon"}})"), "Go #1", "the seconds must be a float"},
        {Go(R"({"wait": {"event": "Hit", "filter": {"first": 1}}})"), "Go #1", "not an argument number"},
        {Go(R"({"call": "Hit", "args": [3000000000, true]})"), "Go #1", "out of the int range"},
        {Go(R"({"set": {"var": "power"}, "value": "high"})", R"(, "variables": {"power": {"type": "int", "value": 1}})"),
         "Go #1", "the value of \"power\" must be a int"},
        {Go("", R"(, "variables": {"power": {"type": "Power", "value": 1}})"), "variable \"power\"", "unknown type \"Power\""},
        {Go(R"({"call": "Hit", "args": [1, true], "note": "x"})"), "Go #1", "unknown member \"note\""},
        {Go([] {
             // Wraps one valid call from the inside out in 40 repeat blocks, past MaximumNesting
             // (32), so depth is the sole fault.
             std::string deep = R"({"call": "Hit", "args": [1, true]})";
             for (int i = 0; i < 40; ++i)
                 deep = R"({"repeat": 1, "do": [)" + deep + "]}";
             return deep;
         }()),
         "Go #1", "nested deeper than 32"},
        {Go(R"({"call": "Hit", "args": [)" + std::string(40, '[') + std::string(40, ']') + R"(, true]})"), "Go #1",
         "lists nested deeper than 32"},
    };
    for (const Case& c : cases)
    {
        // All cases share the checks below, so the graph text is attached to a failure to show
        // which case it was.
        SCOPED_TRACE(c.text);
        const GraphLoader::Result r = GraphLoader::Parse("bad", c.text, registry);
        EXPECT_EQ(r.asset, nullptr) << "nothing half-built";
        EXPECT_NE(r.error.find("Graph \"bad\""), std::string::npos) << r.error;
        // A substring search, so "Go #1" also matches a longer place such as "Go #1 do #1".
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(GraphLoader, ArgumentsTakeTheParameterTypes)
{
    const OperationRegistry registry = MakeRegistry();
    // An int for a float, a number for an enumeration without names, a typed literal.
    const GraphLoader::Result r = GraphLoader::Parse(
        "good",
        Go(R"({"call": "Ease", "args": [1, 6]}, {"call": "Ease", "args": [0.5, {"value": 1, "type": "int"}]},
              {"call": "Scale", "args": [2.5]}, {"call": "Hit", "args": [{"param": "n"}, {"var": "crit"}]})",
           R"(, "variables": {"crit": false, "rate": {"type": "float", "value": 2}})"),
        registry);
    // Stops the test here on failure, because the lines below dereference the asset.
    ASSERT_TRUE(r.asset) << r.error;
    const auto* handler = r.asset->FindHandler("Go");
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->steps.size(), 4u);
    // The argument was written as 1, an int, yet is stored as a float because the parameter is
    // one.
    EXPECT_NE(handler->steps[0].args[0].literal.IfFloat(), nullptr);
    EXPECT_NE(handler->steps[0].args[1].literal.IfEnum(), nullptr);
    // 2.5 fits the float overload of Scale but not the enumeration, so the input's kind shows
    // which overload was chosen.
    EXPECT_EQ(handler->steps[2].operation->inputs[0].type.kind, engine::graph::ValueKind::Float);
    ASSERT_EQ(r.asset->Variables().size(), 2u);
    EXPECT_NE(r.asset->Variables()[1].initial.IfFloat(), nullptr) << "a float variable's int default becomes a float";
}

class GraphLibraryTest : public engine::testing::EngineTest
{
};

TEST_F(GraphLibraryTest, LoadsByNameOnceSharedAndReportsAFailureOnce)
{
    const OperationRegistry registry = MakeRegistry();
    std::map<std::string, std::string> files = {
        {"good", Go(R"({"call": "Hit", "args": [1, true]})")},
        {"bad", Go(R"({"call": "Heal"})")},
    };
    int reads = 0;
    // The lambda stands in for the file system and counts its calls; an empty optional means there
    // is no such graph.
    GraphLibrary library(
        [&](std::string_view name) -> std::optional<std::string> {
            ++reads;
            // The map is keyed by std::string with the default ordering, which cannot look up a
            // string_view directly.
            auto it = files.find(std::string(name));
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        registry);
    const auto first = library.Get("good");
    ASSERT_TRUE(first);
    EXPECT_EQ(library.Get("good"), first) << "one parsed asset, shared";
    EXPECT_EQ(library.Get("bad"), nullptr);
    EXPECT_EQ(library.Get("bad"), nullptr);
    // Two requests for "bad" leave one line in the log: the failure is remembered just as a
    // success is.
    EXPECT_EQ(log.Count("Graph \"bad\" Go #1: unknown operation \"Heal\""), 1u);
    EXPECT_EQ(library.Get("missing"), nullptr);
    EXPECT_EQ(library.Get(""), nullptr);
    EXPECT_EQ(log.Count("missing"), 0u) << "a miss is the caller's to report";
    // One read each for "good", "bad" and "missing" makes 3, so the last request must return null
    // without asking the source.
    EXPECT_EQ(reads, 3) << "good and bad are read once, the miss each time it is asked for";
}

// Every unit of a battle has libraries of its own: a graph file read by two of them is parsed
// once while its text stays the same, and parsed afresh once it changed or the operations did.
TEST_F(GraphLibraryTest, LibrariesOfOneEngineShareAGraphWhileItsTextStaysTheSame)
{
    OperationRegistry registry = MakeRegistry();
    std::string text = Go(R"({"call": "Hit", "args": [1, true]})");
    // Captures `text` by reference and ignores the name, so assigning to `text` later acts as an
    // edit of the file.
    const auto source = [&](std::string_view) -> std::optional<std::string> { return text; };
    GraphLibrary first(source, registry);
    GraphLibrary second(source, registry);
    const auto shared = first.Get("skill");
    ASSERT_TRUE(shared);
    EXPECT_EQ(second.Get("skill"), shared);

    text = Go(R"({"call": "Hit", "args": [2, true]})");
    // A new library is needed to see the edit, since `first` and `second` already hold "skill".
    GraphLibrary third(source, registry);
    const auto changed = third.Get("skill");
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, shared);
    EXPECT_EQ(first.Get("skill"), shared) << "a library keeps what it read";

    // The graph never calls "Other" and its text is the same as for `third`, so the added
    // operation alone accounts for the new parse.
    registry.Free("Other", std::function<void()>([] {}), {});
    GraphLibrary fourth(source, registry);
    const auto reparsed = fourth.Get("skill");
    ASSERT_TRUE(reparsed);
    EXPECT_NE(reparsed, changed) << "graphs are checked against the operations known when they were parsed";
}

} // namespace
