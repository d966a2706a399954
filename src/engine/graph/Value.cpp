/*
 * Builds, inspects, compares and prints the tagged values held in the `_data` variant. The
 * factories turn null input into none, and `Kind` maps the variant's current alternative to a
 * kind. `Equals` and `DebugText` branch on that kind first and only then dereference the matching
 * accessor. Handles pair a raw pointer with a life token that is checked on each read, so a value
 * can turn into none without being written to.
 */
#include "engine/graph/Value.h"

#include <cxxabi.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/graph/ValueTraits.h"

namespace engine::graph
{

namespace detail
{
// Keeps what follows the last "::", so "engine::graph::ValueKind" becomes "ValueKind"; a name
// without "::" is returned whole. If demangling fails, the mangled name is used instead.
std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates its result with malloc when given no buffer, so it is released here,
    // after `name` has copied the text. Freeing null after a failure does nothing.
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace detail

std::string_view KindName(ValueKind kind)
{
    switch (kind)
    {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
    case ValueKind::Enum: return "enum";
    case ValueKind::Object: return "object";
    case ValueKind::List: return "list";
    case ValueKind::EngineObject: return "engine object";
    case ValueKind::Any: return "any";
    }
    return "?";
}

// An exact, case-sensitive scan in which the first matching entry wins. An enumeration without a
// name table has no entries, so every name gives nullopt.
std::optional<int32_t> EnumInfo::FromName(std::string_view valueName) const
{
    for (const auto& [n, v] : entries)
        if (n == valueName)
            return v;
    return std::nullopt;
}

// The view points into the entry's own string and must not outlive this table. When two names
// share a number, the earlier entry is reported.
std::string_view EnumInfo::NameOf(int32_t value) const
{
    for (const auto& [n, v] : entries)
        if (v == value)
            return n;
    return {};
}

std::string TypeInfo::Name() const
{
    if (kind == ValueKind::Enum && enumInfo != nullptr)
        return enumInfo->name;
    // A `void` type means that any object fits, so it falls through to the plain kind name, such
    // as "object".
    if ((kind == ValueKind::Object || kind == ValueKind::EngineObject) && type != std::type_index(typeid(void)))
    {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
        std::free(demangled);
        return name;
    }
    return std::string(KindName(kind));
}

Value Value::MakeEnum(const EnumInfo* info, int32_t number)
{
    Value v;
    v._data = EnumData{info, number};
    return v;
}

Value Value::MakeList(List items) { return MakeList(std::make_shared<List>(std::move(items))); }

// A null pointer leaves the value none, so code that sees a List kind can dereference the pointer
// without a check of its own.
Value Value::MakeList(std::shared_ptr<List> items)
{
    Value v;
    if (items)
        v._data = std::move(items);
    return v;
}

// The flag records which type `ptr` had before it became `void*`; the accessors rely on it to cast
// back correctly.
Value Value::MakeHandle(GameObject* object)
{
    Value v;
    if (object != nullptr)
        v._data = HandleData{object->Token(), object, false};
    return v;
}

Value Value::MakeHandle(Component* component)
{
    Value v;
    if (component != nullptr)
        v._data = HandleData{component->Token(), component, true};
    return v;
}

ValueKind Value::Kind() const
{
    // The case numbers are positions in the variant declared in the header, so reordering its
    // alternatives means renumbering these cases.
    switch (_data.index())
    {
    case 0: return ValueKind::None;
    case 1: return ValueKind::Bool;
    case 2: return ValueKind::Int;
    case 3: return ValueKind::Float;
    case 4: return ValueKind::String;
    case 5: return ValueKind::Enum;
    case 6: return ValueKind::Object;
    case 7: return ValueKind::List;
    default:
    {
        return std::get<HandleData>(_data).Alive() ? ValueKind::EngineObject : ValueKind::None;
    }
    }
}

// Tables are matched by address, not by name, which works because `EnumInfoOf` keeps one table per
// enumeration. The returned pointer refers to storage inside this value.
const int32_t* Value::IfEnum(const EnumInfo* info) const
{
    const EnumData* e = std::get_if<EnumData>(&_data);
    if (e == nullptr || (info != nullptr && e->info != info))
        return nullptr;
    return &e->number;
}

const EnumInfo* Value::EnumType() const
{
    const EnumData* e = std::get_if<EnumData>(&_data);
    return e != nullptr ? e->info : nullptr;
}

std::optional<std::type_index> Value::ObjectType() const
{
    const ObjectData* o = std::get_if<ObjectData>(&_data);
    if (o == nullptr)
        return std::nullopt;
    return o->type;
}

GameObject* Value::AsGameObject() const
{
    const HandleData* h = std::get_if<HandleData>(&_data);
    if (h == nullptr || !h->Alive())
        return nullptr;
    // A component handle resolves to the object that owns it, whereas `AsComponent` gives null for
    // a game object handle.
    if (h->component)
        return &static_cast<Component*>(h->ptr)->GameObject();
    return static_cast<GameObject*>(h->ptr);
}

Component* Value::AsComponent() const
{
    const HandleData* h = std::get_if<HandleData>(&_data);
    return h != nullptr && h->component && h->Alive() ? static_cast<Component*>(h->ptr) : nullptr;
}

bool Value::Equals(const Value& other) const
{
    const ValueKind a = Kind();
    const ValueKind b = other.Kind();
    if ((a == ValueKind::Int || a == ValueKind::Float) && (b == ValueKind::Int || b == ValueKind::Float))
    {
        // Double represents every int32 and float exactly. Int 16777217 and float 16777216
        // therefore stay unequal, though they would match if compared as floats.
        const double x = a == ValueKind::Int ? *IfInt() : static_cast<double>(*IfFloat());
        const double y = b == ValueKind::Int ? *other.IfInt() : static_cast<double>(*other.IfFloat());
        return x == y;
    }
    // Kinds are already resolved for liveness, so a handle to a destroyed object equals none. Bool
    // true and int 1 differ.
    if (a != b)
        return false;
    switch (a)
    {
    case ValueKind::None: return true;
    case ValueKind::Bool: return *IfBool() == *other.IfBool();
    case ValueKind::String: return *IfString() == *other.IfString();
    case ValueKind::Enum:
        return std::get<EnumData>(_data).info == std::get<EnumData>(other._data).info &&
               std::get<EnumData>(_data).number == std::get<EnumData>(other._data).number;
    case ValueKind::Object: return std::get<ObjectData>(_data).ptr == std::get<ObjectData>(other._data).ptr;
    // This compares the shared pointers, so two separate lists with the same items are unequal.
    case ValueKind::List: return *IfList() == *other.IfList();
    // Both checks are needed: a component and its owner give the same game object, and only
    // `AsComponent` tells them apart.
    case ValueKind::EngineObject: return AsGameObject() == other.AsGameObject() && AsComponent() == other.AsComponent();
    default: return false;
    }
}

std::string Value::DebugText() const
{
    switch (Kind())
    {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return *IfBool() ? "true" : "false";
    case ValueKind::Int: return std::to_string(*IfInt());
    case ValueKind::Float: return std::to_string(*IfFloat());
    case ValueKind::String: return "\"" + *IfString() + "\"";
    case ValueKind::Enum:
    {
        const EnumData& e = std::get<EnumData>(_data);
        const std::string_view n = e.info != nullptr ? e.info->NameOf(e.number) : std::string_view{};
        // A number without a name is printed as digits, for example "7".
        return n.empty() ? std::to_string(e.number) : std::string(n);
    }
    case ValueKind::Object: return TypeInfo{ValueKind::Object, *ObjectType(), nullptr}.Name();
    case ValueKind::List: return "list of " + std::to_string((*IfList())->size());
    case ValueKind::EngineObject: return "'" + AsGameObject()->Name() + "'";
    default: return "?";
    }
}

} // namespace engine::graph
