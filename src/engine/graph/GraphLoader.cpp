/*
 * Turns the JSON text of a graph into a GraphAsset whose steps refer to locals, variables and
 * component types by index. Parse reads the JSON and gives an empty asset to a Compiler, which
 * fills in the variables first and then each handler, walking nested blocks recursively with one
 * Scope per handler. Types are checked on the way with Fit, and literals are then rewritten by
 * ConvertLiteral. The first fault is thrown as a LoadError from whatever depth it occurs at, and
 * Parse turns it into an error text and drops the unfinished asset.
 */
#include "engine/graph/GraphLoader.h"

#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace engine::graph
{

namespace
{

using Json = nlohmann::json;

/// A load fault: where (handler and step, or empty for the file) and what.
struct LoadError
{
    std::string where;
    std::string message;
};

// Only a JSON integer counts: 1 passes, while 1.0 and "1" do not.
bool IsFormat1(const Json& root)
{
    const auto format = root.find("format");
    return format != root.end() && format->is_number_integer() && format->get<int64_t>() == 1;
}

// Since it does not return, callers can use a looked-up iterator right after the check that guards
// it, or end an if/else chain with it.
[[noreturn]] void Fail(const std::string& where, std::string message) { throw LoadError{where, std::move(message)}; }

/// How well a value of static type `s` fits a parameter of type `p`: 2 exactly, 1 with a
/// conversion (or a check left to run time), 0 not at all.
int Fit(const Operand& operand, const TypeInfo& p)
{
    const TypeInfo& s = operand.type;
    // Counts as exact even for an argument of unknown type, so operations that take any value need
    // no conversion.
    if (p.kind == ValueKind::Any)
        return 2;
    // The argument's kind is not known until the flow runs, so it fits every typed parameter
    // equally well. It cannot tell an int overload from a float one.
    if (s.kind == ValueKind::Any)
        return 1;
    // A null literal stands for a missing object or list, and is refused for numbers, text,
    // booleans and enumerations.
    if (s.kind == ValueKind::None)
        return (p.kind == ValueKind::Object || p.kind == ValueKind::EngineObject || p.kind == ValueKind::List) ? 1 : 0;
    if (s.kind == p.kind)
    {
        switch (p.kind)
        {
        case ValueKind::Enum: return s.enumInfo == p.enumInfo ? 2 : 0;
        case ValueKind::Object:
        case ValueKind::EngineObject:
            if (s.type == p.type)
                return 2;
            // An untyped object, or a handle whose derived type is checked when it is used.
            return (s.type == std::type_index(typeid(void)) || p.kind == ValueKind::EngineObject) ? 1 : 0;
        default: return 2;
        }
    }
    // There is no way back: a float does not fit an int parameter. An int is accepted for an
    // enumeration without checking that the number has a name there.
    if (s.kind == ValueKind::Int && (p.kind == ValueKind::Float || p.kind == ValueKind::Enum))
        return 1;
    if (s.kind == ValueKind::String && p.kind == ValueKind::Enum)
    {
        // Text from a local or variable is not known yet, so its check waits. A literal name can
        // be looked up now, and a misspelt one fails the load.
        if (operand.source != Operand::Source::Literal)
            return 1;
        return p.enumInfo != nullptr && p.enumInfo->FromName(*operand.literal.IfString()) ? 1 : 0;
    }
    return 0;
}

/// Turns a literal into the parameter's type where the file spells it another way: an int
/// for a float, a number or a value name for an enumeration.
void ConvertLiteral(Operand& operand, const TypeInfo& p)
{
    // Call this only after Fit has accepted the pair, because the looked-up enumeration value is
    // dereferenced without a check. Operands that are not literals stay as they are, since their
    // values exist only at run time.
    if (operand.source != Operand::Source::Literal)
        return;
    if (p.kind == ValueKind::Float)
        if (const int32_t* i = operand.literal.IfInt())
            operand.literal = Value(static_cast<float>(*i));
    if (p.kind == ValueKind::Enum)
    {
        if (const int32_t* i = operand.literal.IfInt())
            operand.literal = Value::MakeEnum(p.enumInfo, *i);
        else if (const std::string* s = operand.literal.IfString())
            operand.literal = Value::MakeEnum(p.enumInfo, *p.enumInfo->FromName(*s));
    }
    // The literal takes the parameter's static type as well, so a null given for a list is typed
    // as a list from here on. A parameter of any type leaves the literal's own type in place.
    if (operand.type.kind != ValueKind::Any && p.kind != ValueKind::Any)
        operand.type = p;
}

} // namespace

// Compiles one file into one asset and is then thrown away. Being nested in GraphLoader, a friend
// of GraphAsset, it can write the asset's private members. After a fault the asset is left partly
// filled and must not be used.
class GraphLoader::Compiler
{
public:
    Compiler(const OperationRegistry& registry, GraphAsset& asset) : _registry(registry), _asset(asset) {}

    void CompileFile(const Json& root)
    {
        if (!root.is_object())
            Fail("", "the file is not a JSON object");
        if (!IsFormat1(root))
            Fail("", "not a graph of format 1");
        // Unknown members are faults, so that a misspelt name is reported instead of silently
        // ignored; "comment" is accepted and skipped.
        for (const auto& [key, value] : root.items())
            if (key != "format" && key != "variables" && key != "events" && key != "comment")
                Fail("", "unknown member \"" + key + "\"");
        // Variables come before handlers, because steps resolve variable names to indices and
        // types while they are compiled.
        if (const auto vars = root.find("variables"); vars != root.end())
            CompileVariables(*vars);
        const auto events = root.find("events");
        if (events == root.end() || !events->is_object())
            Fail("", "no \"events\" object");
        for (const auto& [name, handler] : events->items())
            CompileHandler(name, handler);
    }

private:
    // The locals of one handler. `locals` maps a name to its slot and `types` holds the static
    // type of each slot, so its size is also the next free slot. `params` marks the names that
    // came in as parameters, which are in `locals` too. Nested blocks share the same scope, so a
    // local declared inside a branch stays known to the steps after it.
    struct Scope
    {
        std::map<std::string, uint32_t, std::less<>> locals;
        std::vector<TypeInfo> types;
        std::set<std::string, std::less<>> params;
    };

    TypeInfo ParseType(const Json& j, const std::string& where)
    {
        if (!j.is_string())
            Fail(where, "a type must be a name");
        const auto type = _registry.FindType(j.get<std::string>());
        if (!type)
            Fail(where, "unknown type \"" + j.get<std::string>() + "\"");
        return *type;
    }

    // Accepts two forms: an object with "type" and an optional "value", or a bare literal whose
    // own kind becomes the variable's type. Any other object is refused, because it is not a
    // literal.
    void CompileVariables(const Json& vars)
    {
        if (!vars.is_object())
            Fail("", "\"variables\" must be an object");
        for (const auto& [name, decl] : vars.items())
        {
            const std::string where = "variable \"" + name + "\"";
            VariableDeclaration v;
            v.name = name;
            Operand initial;
            if (decl.is_object() && decl.contains("type"))
            {
                for (const auto& [key, value] : decl.items())
                    if (key != "type" && key != "value")
                        Fail(where, "unknown member \"" + key + "\"");
                v.type = ParseType(decl["type"], where);
                // A missing value is read as null. That suits variables of any type, objects and
                // lists, but an int, float, bool or string variable has to give its value.
                initial = ParseLiteral(decl.contains("value") ? decl["value"] : Json(), where);
                if (Fit(initial, v.type) == 0)
                    Fail(where, "default " + initial.literal.DebugText() + " is not a " + v.type.Name());
                // Stores the default in the declared type: a float variable with the value 1
                // starts as 1.0f.
                ConvertLiteral(initial, v.type);
            }
            else
            {
                // A bare 5 declares an int variable, and a later set to 0.5 is then a fault; 5.0
                // declares a float. A bare null says nothing about the kind, so the variable may
                // hold any value.
                initial = ParseLiteral(decl, where);
                v.type = initial.type.kind == ValueKind::None ? TypeInfo::Of(ValueKind::Any) : initial.type;
            }
            v.initial = initial.literal;
            // The index is the size before the push below, so the two lines must keep this order.
            _graphVariables.emplace(name, static_cast<uint32_t>(_asset._variables.size()));
            _asset._variables.push_back(std::move(v));
        }
    }

    // Parameters are declared before the steps are compiled, so they take the first slots in the
    // order listed: with two parameters, slots 0 and 1, and the first new local of a step gets
    // slot 2.
    void CompileHandler(const std::string& event, const Json& j)
    {
        if (!j.is_object())
            Fail(event, "a handler must be an object with \"params\" and \"steps\"");
        for (const auto& [key, value] : j.items())
            if (key != "params" && key != "steps" && key != "comment")
                Fail(event, "unknown member \"" + key + "\"");
        Handler h;
        h.event = event;
        Scope scope;
        if (const auto params = j.find("params"); params != j.end())
        {
            if (!params->is_array())
                Fail(event, "\"params\" must be a list");
            for (const Json& p : *params)
            {
                std::string name;
                TypeInfo type = TypeInfo::Of(ValueKind::Any);
                if (p.is_string())
                    name = p.get<std::string>();
                else if (p.is_object() && p.contains("name") && p["name"].is_string())
                {
                    name = p["name"].get<std::string>();
                    if (p.contains("type"))
                        type = ParseType(p["type"], event);
                }
                else
                    Fail(event, "a parameter is a name or {\"name\", \"type\"}");
                // DeclareLocal would give a repeated name its earlier slot, and the parameters
                // after it would no longer sit at the slot of their position.
                if (scope.params.count(name) != 0)
                    Fail(event, "parameter \"" + name + "\" named twice");
                scope.params.insert(name);
                h.parameters.push_back(name);
                DeclareLocal(scope, name, type);
            }
        }
        const auto steps = j.find("steps");
        if (steps == j.end())
            Fail(event, "no \"steps\"");
        h.steps = CompileBlock(*steps, scope, event, 1);
        // Read after the steps, because compiling them adds locals for results, outputs, loop
        // variables and set targets.
        h.localCount = static_cast<uint32_t>(scope.types.size());
        _asset._handlers.emplace(event, std::move(h));
    }

    // Compiles the steps in file order, and that order decides which locals a step may name: those
    // that were declared by the text before it.
    Block CompileBlock(const Json& j, Scope& scope, const std::string& prefix, int depth)
    {
        if (!j.is_array())
            Fail(prefix, "steps must be a list");
        // Bounds the recursion between CompileBlock and CompileStep. A handler's own list has
        // depth 1, and a block exactly at the limit is still accepted.
        if (depth > GraphLoader::MaximumNesting)
            Fail(prefix, "steps nested deeper than " + std::to_string(GraphLoader::MaximumNesting));
        Block block;
        block.reserve(j.size());
        // Positions count from 1 and are appended to the prefix, so the second step under an event
        // named Hit is "Hit #2".
        for (size_t i = 0; i < j.size(); ++i)
            block.push_back(CompileStep(j[i], scope, prefix + " #" + std::to_string(i + 1), depth));
        return block;
    }

    // Needs an object, which the callers have checked. "comment" is allowed in every step without
    // being listed.
    static void CheckKeys(const Json& j, std::initializer_list<std::string_view> allowed, const std::string& where)
    {
        for (const auto& [key, value] : j.items())
        {
            bool ok = key == "comment";
            for (std::string_view a : allowed)
                ok = ok || key == a;
            if (!ok)
                Fail(where, "unknown member \"" + key + "\"");
        }
    }

    // Also turns a missing member, which some callers pass as null, into a readable fault; `what`
    // names the member in the message.
    std::string NameOf(const Json& j, const std::string& what, const std::string& where)
    {
        if (!j.is_string() || j.get<std::string>().empty())
            Fail(where, what + " must be a name");
        return j.get<std::string>();
    }

    // The kind of a step is the member it contains, such as "call" or "wait", not a field of its
    // own. The kind decides which other members are allowed.
    Step CompileStep(const Json& j, Scope& scope, const std::string& where, int depth)
    {
        if (!j.is_object())
            Fail(where, "a step must be an object");
        static constexpr std::pair<std::string_view, Step::Kind> kinds[] = {
            {"call", Step::Kind::Call},       {"set", Step::Kind::Set},       {"if", Step::Kind::If},
            {"foreach", Step::Kind::ForEach}, {"repeat", Step::Kind::Repeat}, {"raise", Step::Kind::Raise},
            {"wait", Step::Kind::Wait},       {"end", Step::Kind::End},
        };
        Step s;
        s.where = where;
        // Every kind is tried and counted instead of stopping at the first, so a step with both
        // "set" and "if" is refused and not read as one of them.
        int found = 0;
        for (const auto& [name, kind] : kinds)
            if (j.contains(name))
            {
                s.kind = kind;
                ++found;
            }
        if (found != 1)
            Fail(where, found == 0 ? "unknown step kind" : "a step of more than one kind");

        switch (s.kind)
        {
        case Step::Kind::Call: CompileCall(j, scope, s); break;
        case Step::Kind::Set:
        {
            CheckKeys(j, {"set", "value"}, where);
            // The value is parsed before the target, because the target may declare a new local
            // with the value's type. It also means a first set of a local cannot read that same
            // local. A missing value sets null.
            s.value = ParseOperand(j.contains("value") ? j["value"] : Json(), scope, where);
            s.target = ParseTarget(j["set"], scope, s.value, where);
            break;
        }
        case Step::Kind::If:
            CheckKeys(j, {"if", "then", "else"}, where);
            // There is no truthiness: an int condition such as 1 is refused, while a value of
            // unknown kind is left to run time.
            s.value = Expect(ParseOperand(j["if"], scope, where), TypeInfo::Of(ValueKind::Bool), "the condition", where);
            // A missing branch becomes an empty block, so "then" may be left out when only "else"
            // matters.
            s.body = j.contains("then") ? CompileBlock(j["then"], scope, where + " then", depth + 1) : Block{};
            s.otherwise = j.contains("else") ? CompileBlock(j["else"], scope, where + " else", depth + 1) : Block{};
            break;
        case Step::Kind::ForEach:
            CheckKeys(j, {"foreach", "item", "index", "do"}, where);
            // The list is parsed before the loop's locals are declared, so it cannot refer to an
            // item that does not exist yet.
            s.value = Expect(ParseOperand(j["foreach"], scope, where), TypeInfo::Of(ValueKind::List), "the list", where);
            // "item" is required, since the null that stands in for a missing one is refused by
            // NameOf. Its type is open because lists do not record the kinds of their elements.
            s.itemLocal = DeclareLocal(scope, NameOf(j.value("item", Json()), "\"item\"", where), TypeInfo::Of(ValueKind::Any));
            if (j.contains("index"))
                s.indexLocal = DeclareLocal(scope, NameOf(j["index"], "\"index\"", where), TypeInfo::Of(ValueKind::Int));
            // The body is compiled last so that its steps can name the item and index. Without
            // "do" the body is empty.
            s.body = CompileBlock(j.value("do", Json::array()), scope, where + " do", depth + 1);
            break;
        case Step::Kind::Repeat:
            CheckKeys(j, {"repeat", "index", "do"}, where);
            s.value = Expect(ParseOperand(j["repeat"], scope, where), TypeInfo::Of(ValueKind::Int), "the count", where);
            if (j.contains("index"))
                s.indexLocal = DeclareLocal(scope, NameOf(j["index"], "\"index\"", where), TypeInfo::Of(ValueKind::Int));
            s.body = CompileBlock(j.value("do", Json::array()), scope, where + " do", depth + 1);
            break;
        case Step::Kind::Raise:
            CheckKeys(j, {"raise", "args"}, where);
            // The name may come from a local or a variable, so no check is made here that the
            // graph has a handler for it.
            s.value = Expect(ParseOperand(j["raise"], scope, where), TypeInfo::Of(ValueKind::String), "the event name", where);
            s.args = ParseArgs(j, scope, where);
            break;
        case Step::Kind::Wait: CompileWait(j, scope, s); break;
        case Step::Kind::End:
            CheckKeys(j, {"end"}, where);
            break;
        }
        return s;
    }

    // Compiles the inner object of a wait step: one amount or event name, plus an optional filter
    // for events.
    void CompileWait(const Json& j, Scope& scope, Step& s)
    {
        const std::string& where = s.where;
        CheckKeys(j, {"wait"}, where);
        // The const operator[] must not be used with an absent key; CompileStep has already found
        // "wait" in the step.
        const Json& w = j["wait"];
        if (!w.is_object())
            Fail(where, "\"wait\" must be an object");
        static constexpr std::pair<std::string_view, Step::WaitFor> forms[] = {
            {"seconds", Step::WaitFor::GameSeconds},
            {"realSeconds", Step::WaitFor::RealSeconds},
            {"frames", Step::WaitFor::Frames},
            {"event", Step::WaitFor::Event},
        };
        int found = 0;
        std::string key;
        for (const auto& [name, form] : forms)
            if (w.contains(name))
            {
                s.waitFor = form;
                key = name;
                ++found;
            }
        if (found != 1)
            Fail(where, "a wait names one of seconds, realSeconds, frames or event");
        // A filter is accepted only together with "event". Unlike the step around it, this object
        // does not take a "comment".
        for (const auto& [k, value] : w.items())
            if (k != key && !(k == "filter" && s.waitFor == Step::WaitFor::Event))
                Fail(where, "unknown member \"" + k + "\" of the wait");
        // Seconds are floats, so a literal 2 is converted to 2.0f. Frames are ints, so a literal
        // 1.5 is a fault.
        const TypeInfo want = s.waitFor == Step::WaitFor::Frames ? TypeInfo::Of(ValueKind::Int)
                              : s.waitFor == Step::WaitFor::Event ? TypeInfo::Of(ValueKind::String)
                                                                  : TypeInfo::Of(ValueKind::Float);
        s.value = Expect(ParseOperand(w[key], scope, where), want, "the " + key, where);
        if (const auto filter = w.find("filter"); filter != w.end())
        {
            if (!filter->is_object())
                Fail(where, "a filter maps argument positions (\"0\", \"1\", ...) to values");
            // Each key is an argument position written as text, and its value may be any operand,
            // not just a literal.
            for (const auto& [position, value] : filter->items())
            {
                uint32_t index = 0;
                // std::stoul throws for text that is not a number and for one too large. The throw
                // below joins them, so all bad positions end in the same message.
                try
                {
                    size_t used = 0;
                    const unsigned long n = std::stoul(position, &used);
                    // `used` catches trailing characters: "3x" parses as 3 but uses one character
                    // of two. Positions from 0 to 64 are accepted, and "-1" fails here because
                    // std::stoul wraps it to a huge number.
                    if (used != position.size() || n > 64)
                        throw std::invalid_argument(position);
                    index = static_cast<uint32_t>(n);
                }
                catch (const std::exception&)
                {
                    Fail(where, "filter position \"" + position + "\" is not an argument number");
                }
                s.filter.emplace_back(index, ParseOperand(value, scope, where));
            }
        }
    }

    // Picks the overload, converts literal arguments to its parameter types, and then declares the
    // locals for the result and outputs.
    void CompileCall(const Json& j, Scope& scope, Step& s)
    {
        const std::string& where = s.where;
        CheckKeys(j, {"call", "args", "result", "outputs"}, where);
        const std::string name = NameOf(j["call"], "the operation", where);
        // Parsed before the result is declared, so a call can read a local it also writes only if
        // an earlier step declared that local.
        s.args = ParseArgs(j, scope, where);
        const auto* overloads = _registry.Find(name);
        if (overloads == nullptr)
            Fail(where, "unknown operation \"" + name + "\"");

        // Overloads the call fits by argument count and kinds: an overload every argument
        // fits exactly wins; otherwise exactly one may fit with conversions.
        std::vector<std::shared_ptr<const Operation>> exact, converted;
        bool countMatched = false;
        for (const auto& op : *overloads)
        {
            if (op->inputs.size() != s.args.size())
                continue;
            countMatched = true;
            // An overload is as good as its worst argument. For Add with the literals 1 and 2.5,
            // the int version scores 0 because of 2.5, and the float version scores 1 because 1
            // needs converting. A call without arguments keeps the 2 and is exact.
            int worst = 2;
            for (size_t i = 0; i < s.args.size(); ++i)
                worst = std::min(worst, Fit(s.args[i], op->inputs[i].type));
            if (worst == 2)
                exact.push_back(op);
            else if (worst == 1)
                converted.push_back(op);
        }
        // One exact match wins even when others fit with conversions: Add with 1 and 2 takes the
        // int version although the float one fits too. Two arguments of unknown kind fit both
        // versions with a conversion, so that call is refused as ambiguous. The remaining branches
        // only choose the most helpful message.
        std::shared_ptr<const Operation> chosen;
        if (exact.size() == 1)
            chosen = exact.front();
        else if (exact.empty() && converted.size() == 1)
            chosen = converted.front();
        else if (exact.size() + converted.size() > 1)
            Fail(where, "call of \"" + name + "\" fits more than one overload: " +
                            (exact.size() > 1 ? exact[0] : converted[0])->Signature() + " and " +
                            (exact.size() > 1 ? exact[1] : converted[exact.empty() ? 1 : 0])->Signature());
        else if (!countMatched)
            Fail(where, "\"" + name + "\" takes no " + std::to_string(s.args.size()) + " arguments (" +
                            overloads->front()->Signature() + ")");
        else
        {
            // Literals are shown by value and other arguments by type, so the author of the graph
            // can see which argument did not fit.
            std::string kinds;
            for (const Operand& a : s.args)
                kinds += (kinds.empty() ? "" : ", ") + (a.source == Operand::Source::Literal ? a.literal.DebugText() : a.type.Name());
            Fail(where, "no overload of \"" + name + "\" takes (" + kinds + "); " + overloads->front()->Signature());
        }
        s.operation = chosen;
        // Done after the choice, because the scoring of every overload has to see the literals as
        // the file wrote them.
        for (size_t i = 0; i < s.args.size(); ++i)
            ConvertLiteral(s.args[i], chosen->inputs[i].type);

        if (!chosen->IsFree())
        {
            // Calls on the same component type share one slot. The linear search finds an earlier
            // entry, and otherwise the type is appended with this operation's `find`. Free
            // operations keep slot -1.
            auto& types = _asset._componentTypes;
            for (size_t i = 0; i < types.size(); ++i)
                if (types[i].type == chosen->component)
                    s.componentSlot = static_cast<int32_t>(i);
            if (s.componentSlot < 0)
            {
                s.componentSlot = static_cast<int32_t>(types.size());
                types.push_back({chosen->component, chosen->find});
            }
        }

        if (const auto result = j.find("result"); result != j.end())
        {
            // Without this check the local would be declared for a value that the operation does
            // not produce.
            if (chosen->result.kind == ValueKind::None)
                Fail(where, "\"" + name + "\" returns nothing");
            s.resultLocal = DeclareLocal(scope, NameOf(*result, "\"result\"", where), chosen->result);
        }
        // The count limits are checked first, then each argument can only clear the flag. A graph
        // or object variable, or a list literal, is enough to do so.
        s.directArgs = s.args.size() <= Step::DirectArgs && chosen->outputs.size() <= Step::DirectOutputs;
        for (const Operand& a : s.args)
            s.directArgs = s.directArgs && (a.source == Operand::Source::Local ||
                                            (a.source == Operand::Source::Literal && a.literal.IfList() == nullptr));
        // Every output starts as not kept, and the entries named under "outputs" then replace the
        // -1 at their position.
        s.outputLocals.assign(chosen->outputs.size(), -1);
        if (const auto outputs = j.find("outputs"); outputs != j.end())
        {
            if (!outputs->is_object())
                Fail(where, "\"outputs\" maps output names to local names");
            for (const auto& [output, local] : outputs->items())
            {
                // Outputs are matched by name and stored by position, so the file may list them in
                // any order and leave some out.
                size_t k = 0;
                while (k < chosen->outputs.size() && chosen->outputs[k].name != output)
                    ++k;
                if (k == chosen->outputs.size())
                    Fail(where, "\"" + name + "\" has no output \"" + output + "\"");
                s.outputLocals[k] = DeclareLocal(scope, NameOf(local, "an output's local", where), chosen->outputs[k].type);
            }
        }
    }

    // A step without "args" passes none; the caller decides whether that count is acceptable.
    std::vector<Operand> ParseArgs(const Json& j, Scope& scope, const std::string& where)
    {
        std::vector<Operand> args;
        const auto it = j.find("args");
        if (it == j.end())
            return args;
        if (!it->is_array())
            Fail(where, "\"args\" must be a list");
        for (const Json& a : *it)
            args.push_back(ParseOperand(a, scope, where));
        return args;
    }

    // Joins the check and the conversion in the order ConvertLiteral needs. The result must
    // replace the operand passed in, since the conversion is made on a copy.
    Operand Expect(Operand operand, const TypeInfo& type, const std::string& what, const std::string& where)
    {
        if (Fit(operand, type) == 0)
            Fail(where, what + " must be a " + type.Name() + ", not " +
                            (operand.source == Operand::Source::Literal ? operand.literal.DebugText() : operand.type.Name()));
        ConvertLiteral(operand, type);
        return operand;
    }

    // Returns the slot of a name, adding one if the name is new. Declaring a known name again
    // reuses its slot, which lets several steps write to one local. If the first gives it an int
    // and a later one a string, its type becomes Any.
    static uint32_t DeclareLocal(Scope& scope, const std::string& name, const TypeInfo& type)
    {
        auto it = scope.locals.find(name);
        if (it != scope.locals.end())
        {
            // A local given values of two kinds is checked at run time only.
            if (!(scope.types[it->second] == type))
                scope.types[it->second] = TypeInfo::Of(ValueKind::Any);
            return it->second;
        }
        const auto slot = static_cast<uint32_t>(scope.types.size());
        scope.locals.emplace(name, slot);
        // A local first set to null gets an open type, as null does not tell what it will hold
        // later.
        scope.types.push_back(type.kind == ValueKind::None ? TypeInfo::Of(ValueKind::Any) : type);
        return slot;
    }

    // Builds a literal together with its static type. `depth` counts enclosing lists and is 0 for
    // the outermost value; passing the limit is a fault, which bounds the recursion.
    Operand ParseLiteral(const Json& j, const std::string& where, int depth = 0)
    {
        if (depth > GraphLoader::MaximumNesting)
            Fail(where, "lists nested deeper than " + std::to_string(GraphLoader::MaximumNesting));
        Operand o;
        o.source = Operand::Source::Literal;
        if (j.is_null())
            o.type = TypeInfo::Of(ValueKind::None);
        else if (j.is_boolean())
        {
            o.literal = Value(j.get<bool>());
            o.type = TypeInfo::Of(ValueKind::Bool);
        }
        else if (j.is_number_integer())
        {
            // Unsigned numbers are compared as uint64_t, because one above the int64_t maximum
            // would change its value if read as signed. 2147483647 passes, while 2147483648 is
            // refused instead of wrapping. This branch must stay ahead of the float one, so that 5
            // remains an int and 5.0 becomes a float.
            const bool fits = j.is_number_unsigned()
                                  ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                  : (j.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                     j.get<int64_t>() <= std::numeric_limits<int32_t>::max());
            if (!fits)
                Fail(where, "number " + j.dump() + " is out of the int range");
            o.literal = Value(static_cast<int32_t>(j.get<int64_t>()));
            o.type = TypeInfo::Of(ValueKind::Int);
        }
        else if (j.is_number_float())
        {
            o.literal = Value(j.get<float>());
            o.type = TypeInfo::Of(ValueKind::Float);
        }
        else if (j.is_string())
        {
            o.literal = Value(j.get<std::string>());
            o.type = TypeInfo::Of(ValueKind::String);
        }
        else if (j.is_array())
        {
            Value::List items;
            // Elements are parsed as literals, so a list in the file cannot contain {"local"} or
            // {"var"}. Only the values are kept, and the static type of each element is dropped.
            for (const Json& item : j)
                items.push_back(ParseLiteral(item, where, depth + 1).literal);
            o.literal = Value::MakeList(std::move(items));
            o.type = TypeInfo::Of(ValueKind::List);
        }
        else
            Fail(where, "a literal value must be a number, text, true, false, null or a list");
        return o;
    }

    // Anything that is not an object is a literal. An object must match one of the accepted shapes
    // exactly, since each branch also tests the number of members, and an extra member leads to
    // the fault at the end.
    Operand ParseOperand(const Json& j, Scope& scope, const std::string& where)
    {
        if (!j.is_object())
            return ParseLiteral(j, where);
        // Lets the file state a literal's type where its spelling is not enough, such as an
        // enumeration value given by name. The value must fit the type and is converted to it.
        if (j.size() == 2 && j.contains("value") && j.contains("type"))
        {
            Operand o = ParseLiteral(j["value"], where);
            return Expect(std::move(o), ParseType(j["type"], where), "the literal", where);
        }
        if (j.size() == 1 && j.contains("value"))
            return ParseLiteral(j["value"], where);
        Operand o;
        // Parameters are stored among the locals, so this form finds them too, while {"param"}
        // accepts parameters only.
        if (const auto local = j.find("local"); local != j.end() && j.size() == 1)
        {
            const std::string name = NameOf(*local, "a local", where);
            auto it = scope.locals.find(name);
            if (it == scope.locals.end())
                Fail(where, "no earlier step gives a local \"" + name + "\"");
            o.source = Operand::Source::Local;
            o.index = it->second;
            // Copies the type known at this point in the file, which later checks of the operand
            // rely on.
            o.type = scope.types[it->second];
        }
        else if (const auto param = j.find("param"); param != j.end() && j.size() == 1)
        {
            const std::string name = NameOf(*param, "a parameter", where);
            if (scope.params.count(name) == 0)
                Fail(where, "the handler has no parameter \"" + name + "\"");
            // A parameter is read like any other local once compiled; the separate form exists
            // only in the file. The lookup with at() cannot miss, because CompileHandler enters
            // each parameter in both collections.
            o.source = Operand::Source::Local;
            o.index = scope.locals.at(name);
            o.type = scope.types[o.index];
        }
        else if (const auto var = j.find("var"); var != j.end() && j.size() == 1)
        {
            const std::string name = NameOf(*var, "a variable", where);
            auto it = _graphVariables.find(name);
            if (it == _graphVariables.end())
                Fail(where, "the graph declares no variable \"" + name + "\"");
            o.source = Operand::Source::GraphVariable;
            o.index = it->second;
            o.type = _asset._variables[it->second].type;
        }
        else if (const auto object = j.find("object"); object != j.end() && (j.size() == 1 || (j.size() == 2 && j.contains("type"))))
        {
            // Object variables are not declared in the graph, so the name is kept for run time and
            // its existence is not checked here. The optional "type" gives the static checks
            // something to work with; without it the operand fits anything.
            o.source = Operand::Source::ObjectVariable;
            o.name = NameOf(*object, "an object variable", where);
            o.type = j.contains("type") ? ParseType(j["type"], where) : TypeInfo::Of(ValueKind::Any);
        }
        else
            Fail(where, "a value is a literal or one of {\"local\"}, {\"param\"}, {\"var\"}, {\"object\"}, {\"value\", \"type\"}");
        return o;
    }

    // Takes the value by reference because a graph variable's declared type may convert it:
    // setting a float variable to the literal 3 stores 3.0f in the step.
    Target ParseTarget(const Json& j, Scope& scope, Operand& value, const std::string& where)
    {
        Target t;
        if (!j.is_object() || j.size() != 1)
            Fail(where, "\"set\" names one of {\"local\"}, {\"var\"}, {\"object\"}");
        if (j.contains("local"))
        {
            t.source = Operand::Source::Local;
            t.name = NameOf(j["local"], "a local", where);
            // Setting a local that does not exist yet declares it, with the type of the value.
            t.index = DeclareLocal(scope, t.name, value.type);
        }
        else if (j.contains("var"))
        {
            t.source = Operand::Source::GraphVariable;
            t.name = NameOf(j["var"], "a variable", where);
            auto it = _graphVariables.find(t.name);
            if (it == _graphVariables.end())
                Fail(where, "the graph declares no variable \"" + t.name + "\"");
            t.index = it->second;
            t.type = _asset._variables[it->second].type;
            value = Expect(std::move(value), t.type, "the value of \"" + t.name + "\"", where);
        }
        else if (j.contains("object"))
        {
            t.source = Operand::Source::ObjectVariable;
            t.name = NameOf(j["object"], "an object variable", where);
            // With no declared type to check against, the value is left as it was parsed.
            t.type = TypeInfo::Of(ValueKind::Any);
        }
        else
            Fail(where, "\"set\" names one of {\"local\"}, {\"var\"}, {\"object\"}");
        return t;
    }

    const OperationRegistry& _registry;
    GraphAsset& _asset;
    // Maps a name to its index in the asset's variable list; it is complete before the first
    // handler is compiled.
    std::map<std::string, uint32_t, std::less<>> _graphVariables;
};

// The result holds either an asset or an error text. Faults in the JSON syntax are reported apart
// from faults in the graph, and both kinds of message start with the asset's name.
GraphLoader::Result GraphLoader::Parse(std::string_view assetName, std::string_view text,
                                       const OperationRegistry& registry)
{
    const std::string prefix = "Graph \"" + std::string(assetName) + "\"";
    Json root;
    try
    {
        root = Json::parse(text.begin(), text.end());
    }
    catch (const Json::exception& e)
    {
        return {nullptr, prefix + ": not valid JSON (" + e.what() + ")"};
    }
    // Mutable while the compiler fills it; the result hands it on as a pointer to const, after
    // which it can be shared.
    auto asset = std::make_shared<GraphAsset>();
    asset->_name = std::string(assetName);
    try
    {
        Compiler(registry, *asset).CompileFile(root);
    }
    catch (const LoadError& e)
    {
        // An empty `where` means a fault of the file as a whole. Otherwise the message reads like:
        // Graph "a" Hit #2: unknown step kind.
        return {nullptr, prefix + (e.where.empty() ? "" : " " + e.where) + ": " + e.message};
    }
    catch (const Json::exception& e)
    {
        // The JSON library throws its own exceptions when a value is used as the wrong type, and
        // these too become an error text instead of leaving Parse.
        return {nullptr, prefix + ": " + e.what()};
    }
    return {std::move(asset), {}};
}

// Checks the JSON syntax and the format number without a registry, so unknown operations, bad
// steps and type faults go unreported here. An empty string means the check passed.
std::string GraphLoader::CheckFormat(std::string_view assetName, std::string_view text)
{
    const std::string prefix = "Graph \"" + std::string(assetName) + "\"";
    try
    {
        const Json root = Json::parse(text.begin(), text.end());
        if (!root.is_object() || !IsFormat1(root))
            return prefix + ": not a graph of format 1";
    }
    catch (const Json::exception& e)
    {
        return prefix + ": not valid JSON (" + e.what() + ")";
    }
    return {};
}

} // namespace engine::graph
