/*
 * Stores operations by name as lists of overloads and answers lookups by operation or type name.
 * Adding an operation also collects the enumerations in its signature, which type lookup then
 * finds. Adding and clearing both advance the generation.
 */
#include "engine/graph/OperationRegistry.h"

#include "engine/Engine.h"

namespace engine::graph
{

// Split, for example, gives "Split(int value) -> int, out int half, out bool odd".
std::string Operation::Signature() const
{
    std::string s = name + "(";
    for (size_t i = 0; i < inputs.size(); ++i)
        s += (i > 0 ? ", " : "") + inputs[i].type.Name() + " " + inputs[i].name;
    s += ")";
    if (result.kind != ValueKind::None)
        s += " -> " + result.Name();
    for (const Parameter& p : outputs)
        s += ", out " + p.type.Name() + " " + p.name;
    return s;
}

OperationRegistry& OperationRegistry::Current() { return Engine::CurrentLocal<OperationRegistry>(); }

const Operation& OperationRegistry::Add(Operation op)
{
    // emplace keeps the first entry when several operations use the same enumeration.
    auto record = [this](const TypeInfo& t) {
        if (t.kind == ValueKind::Enum && t.enumInfo != nullptr)
            _enumTypes.emplace(t.enumInfo->name, t);
    };
    for (const Parameter& p : op.inputs)
        record(p.type);
    for (const Parameter& p : op.outputs)
        record(p.type);
    record(op.result);
    ++_generation;
    auto shared = std::make_shared<const Operation>(std::move(op));
    // Creates the list for a new name; a known name gains one more overload, and nothing is
    // replaced.
    auto& overloads = _operations[shared->name];
    overloads.push_back(shared);
    return *overloads.back();
}

const std::vector<std::shared_ptr<const Operation>>* OperationRegistry::Find(std::string_view name) const
{
    auto it = _operations.find(name);
    return it == _operations.end() ? nullptr : &it->second;
}

std::optional<TypeInfo> OperationRegistry::FindType(std::string_view name) const
{
    static constexpr std::pair<std::string_view, ValueKind> builtIn[] = {
        {"bool", ValueKind::Bool},     {"int", ValueKind::Int},     {"float", ValueKind::Float},
        {"string", ValueKind::String}, {"list", ValueKind::List},   {"object", ValueKind::Object},
        {"engineObject", ValueKind::EngineObject}, {"any", ValueKind::Any},
    };
    // Built-in names are tried first, so they win over an enumeration of the same name.
    for (const auto& [n, kind] : builtIn)
        if (n == name)
            return TypeInfo::Of(kind);
    auto it = _enumTypes.find(name);
    if (it == _enumTypes.end())
        return std::nullopt;
    return it->second;
}

void OperationRegistry::Clear()
{
    _operations.clear();
    _enumTypes.clear();
    // Advanced and not reset, so a generation remembered from before the clearing does not match
    // again.
    ++_generation;
}

} // namespace engine::graph
