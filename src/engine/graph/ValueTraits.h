#pragma once
// Conversions between graph values and the C++ types of operation parameters and results.
//
// Supported: bool, int32_t, float, std::string, enumerations, std::shared_ptr<T> (a shared
// object of exactly type T), T* and engine::Ref<T> for GameObject and components (weak
// handles), std::vector<T> of any of these, and Value itself (takes anything). An int fits
// a float parameter; an int or a value name fits an enumeration parameter.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/graph/Value.h"

namespace engine::graph
{

namespace detail
{
// Stops ordinary lookup, so the name table hook of GC_ENUM enumerations is found by
// argument-dependent lookup beside the enumeration, without this folder depending on core.
void GcEnumEntries() = delete;

template <typename E>
concept HasNameTable = std::is_enum_v<E> && requires(E e) { GcEnumEntries(e); };

/// The unqualified name of a C++ type, from its mangled name.
std::string ShortTypeName(const std::type_info& type);

template <typename E>
EnumInfo BuildEnumInfo()
{
    EnumInfo info;
    info.name = ShortTypeName(typeid(E));
    if constexpr (HasNameTable<E>)
        for (const auto& entry : GcEnumEntries(E{}))
            info.entries.emplace_back(std::string(entry.name), static_cast<int32_t>(entry.value));
    return info;
}
} // namespace detail

/// The one name table of enumeration E, built on first use (immutable afterwards).
template <typename E>
const EnumInfo* EnumInfoOf()
{
    static const EnumInfo info = detail::BuildEnumInfo<E>();
    return &info;
}

template <typename T, typename = void>
struct ValueTraits;

template <>
struct ValueTraits<Value>
{
    static TypeInfo Type() { return TypeInfo::Of(ValueKind::Any); }
    static bool From(const Value& v, Value& out)
    {
        out = v;
        return true;
    }
    static Value To(Value v) { return v; }
};

/// The kinds a value holds exactly as the C++ type: bool, int, text.
template <typename T, ValueKind K, const T* (Value::*Get)() const>
struct ExactValueTraits
{
    static TypeInfo Type() { return TypeInfo::Of(K); }
    static bool From(const Value& v, T& out)
    {
        const T* held = (v.*Get)();
        if (held != nullptr)
            out = *held;
        return held != nullptr;
    }
    static Value To(T v) { return Value(std::move(v)); }
};

template <>
struct ValueTraits<bool> : ExactValueTraits<bool, ValueKind::Bool, &Value::IfBool>
{
};
template <>
struct ValueTraits<int32_t> : ExactValueTraits<int32_t, ValueKind::Int, &Value::IfInt>
{
};
template <>
struct ValueTraits<std::string> : ExactValueTraits<std::string, ValueKind::String, &Value::IfString>
{
};

template <>
struct ValueTraits<float>
{
    static TypeInfo Type() { return TypeInfo::Of(ValueKind::Float); }
    static bool From(const Value& v, float& out)
    {
        if (const float* f = v.IfFloat())
        {
            out = *f;
            return true;
        }
        if (const int32_t* i = v.IfInt())
        {
            out = static_cast<float>(*i);
            return true;
        }
        return false;
    }
    static Value To(float v) { return Value(v); }
};

template <typename E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static TypeInfo Type() { return TypeInfo{ValueKind::Enum, std::type_index(typeid(E)), EnumInfoOf<E>()}; }
    static bool From(const Value& v, E& out)
    {
        const EnumInfo* info = EnumInfoOf<E>();
        if (const int32_t* n = v.IfEnum(info))
            out = static_cast<E>(*n);
        else if (const int32_t* i = v.IfInt())
            out = static_cast<E>(*i);
        else if (const std::string* s = v.IfString())
        {
            const auto number = info->FromName(*s);
            if (!number)
                return false;
            out = static_cast<E>(*number);
        }
        else
            return false;
        return true;
    }
    static Value To(E v) { return Value::MakeEnum(EnumInfoOf<E>(), static_cast<int32_t>(v)); }
};

template <typename T>
struct ValueTraits<std::shared_ptr<T>>
{
    static TypeInfo Type() { return TypeInfo{ValueKind::Object, std::type_index(typeid(T)), nullptr}; }
    static bool From(const Value& v, std::shared_ptr<T>& out)
    {
        if (v.IsNone())
        {
            out = nullptr;
            return true;
        }
        out = v.template AsObject<T>();
        return out != nullptr;
    }
    static Value To(std::shared_ptr<T> v) { return Value::MakeObject(std::move(v)); }
};

template <typename T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>>
{
    static TypeInfo Type() { return TypeInfo{ValueKind::EngineObject, std::type_index(typeid(T)), nullptr}; }
    static bool From(const Value& v, T*& out)
    {
        if (v.IsNone())
        {
            out = nullptr;
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>)
            out = v.AsGameObject();
        else
            out = dynamic_cast<T*>(v.AsComponent());
        return out != nullptr;
    }
    static Value To(T* v) { return Value::MakeHandle(v); }
};

template <typename T>
struct ValueTraits<Ref<T>>
{
    static TypeInfo Type() { return ValueTraits<T*>::Type(); }
    static bool From(const Value& v, Ref<T>& out)
    {
        T* raw = nullptr;
        if (!ValueTraits<T*>::From(v, raw))
            return false;
        out = raw;
        return true;
    }
    static Value To(const Ref<T>& v) { return Value::MakeHandle(v.Get()); }
};

template <typename T>
struct ValueTraits<std::vector<T>>
{
    static TypeInfo Type() { return TypeInfo::Of(ValueKind::List); }
    static bool From(const Value& v, std::vector<T>& out)
    {
        out.clear();
        if (v.IsNone())
            return true;
        const std::shared_ptr<Value::List>* list = v.IfList();
        if (list == nullptr)
            return false;
        out.reserve((*list)->size());
        for (const Value& item : **list)
        {
            T converted{};
            if (!ValueTraits<T>::From(item, converted))
                return false;
            out.push_back(std::move(converted));
        }
        return true;
    }
    static Value To(const std::vector<T>& v)
    {
        Value::List items;
        items.reserve(v.size());
        for (const T& item : v)
            items.push_back(ValueTraits<T>::To(item));
        return Value::MakeList(std::move(items));
    }
};

/// A C++ value as a graph value: `GraphRuntime::Raise(o, "SkillStart", {ToValue(targets)})`.
template <typename T>
Value ToValue(T&& v)
{
    return ValueTraits<std::remove_cvref_t<T>>::To(std::forward<T>(v));
}

/// A graph value as a C++ type, with the parameters' conversions; nullopt when it does not
/// convert.
template <typename T>
std::optional<T> FromValue(const Value& v)
{
    T out{};
    if (!ValueTraits<T>::From(v, out))
        return std::nullopt;
    return out;
}

} // namespace engine::graph
