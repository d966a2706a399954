#pragma once
// A parsed graph: its variables and, per event name, a handler of compiled steps. Made by
// GraphLoader, shared read-only by every runner that runs it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/graph/OperationRegistry.h"
#include "engine/graph/Value.h"

namespace engine::graph
{

/// Where a step reads a value from.
struct Operand
{
    enum class Source : uint8_t
    {
        Literal,
        Local,         // a handler parameter, a step result or a loop variable of the flow
        GraphVariable, // a variable of the runner's graph
        ObjectVariable // a variable of the object's GraphVariables, by name
    };
    Source source = Source::Literal;
    uint32_t index = 0;
    Value literal;
    std::string name; // of an object variable
    TypeInfo type;    // as far as the loader knows it
};

/// Where a set step writes.
struct Target
{
    Operand::Source source = Operand::Source::Local;
    uint32_t index = 0;
    std::string name;
    TypeInfo type; // the declared type of a graph variable
};

struct Step;
using Block = std::vector<Step>;

struct Step
{
    /// A call with at most this many arguments and outputs, each argument a local or a plain
    /// literal, reads them without any copy (most calls are such).
    static constexpr size_t DirectArgs = 8;
    static constexpr size_t DirectOutputs = 4;

    enum class Kind : uint8_t
    {
        Call,
        Set,
        If,
        ForEach,
        Repeat,
        Raise,
        Wait,
        End,
    };
    enum class WaitFor : uint8_t
    {
        GameSeconds,
        RealSeconds,
        Frames,
        Event,
    };

    // What a call step reads comes first: handlers are walked step by step.
    Kind kind = Kind::End;
    WaitFor waitFor = WaitFor::GameSeconds;
    int32_t componentSlot = -1; // Call: index into the graph's component types, -1 for free
    int32_t resultLocal = -1;   // Call
    bool directArgs = false;    // Call: every argument a local or a literal that is not a list, few of them
    std::shared_ptr<const Operation> operation; // Call
    std::vector<Operand> args;                  // Call, Raise
    std::vector<int32_t> outputLocals;          // Call: one per operation output, -1 when not kept

    // Set value, If condition, ForEach list, Repeat count, Raise event name, Wait amount or
    // event name
    Operand value;
    Target target;           // Set
    int32_t itemLocal = -1;  // ForEach item
    int32_t indexLocal = -1; // ForEach and Repeat index
    Block body;              // If then, loop bodies
    Block otherwise;         // If else
    std::vector<std::pair<uint32_t, Operand>> filter; // Wait for an event: argument index, value it must equal

    /// "SkillStart #2 then #1": the handler and the position, for error lines.
    std::string where;
};

struct Handler
{
    std::string event;
    std::vector<std::string> parameters;
    uint32_t localCount = 0;
    Block steps;
};

struct VariableDeclaration
{
    std::string name;
    TypeInfo type;
    Value initial;
};

class GraphAsset
{
public:
    const std::string& Name() const { return _name; }
    const std::vector<VariableDeclaration>& Variables() const { return _variables; }
    /// The handler of an event, or null.
    const Handler* FindHandler(std::string_view event) const
    {
        auto it = _handlers.find(event);
        return it == _handlers.end() ? nullptr : &it->second;
    }
    size_t HandlerCount() const { return _handlers.size(); }
    /// The component types the graph's calls run on, in first-use order; a call step's
    /// `componentSlot` indexes this list.
    struct ComponentType
    {
        std::type_index type;
        Component* (*find)(GameObject& object);
    };
    const std::vector<ComponentType>& ComponentTypes() const { return _componentTypes; }

private:
    friend class GraphLoader;
    std::string _name;
    std::vector<VariableDeclaration> _variables;
    std::map<std::string, Handler, std::less<>> _handlers;
    std::vector<ComponentType> _componentTypes;
};

} // namespace engine::graph
