#pragma once
// The payload of a bus message: nothing, a boxed value or a shared object.

#include <cstdint>
#include <cstring>
#include <new>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>

namespace engine
{

/// Base of the objects that travel as payloads and are tested by class with derived-class
/// checks (models, packets, records with subclasses). `Payload::As<T>()` on such an object
/// answers by dynamic type; any other object type answers only to its exact type.
class PayloadObject
{
public:
    virtual ~PayloadObject() = default;
};

/// A type-erased message payload. Receivers test the type they expect: `As<T>()` returns
/// a pointer to a boxed value (const T*) or a shared_ptr<T> to an object, null whenever the
/// payload holds anything else, so a payload of another type reads as no payload.
///
/// Boxed kinds: bool, int32_t, int64_t, float, double, std::string and enumerations (each
/// enumeration type is its own kind; an enum never answers to int and vice versa).
class Payload
{
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(bool v) : _value(v) {}
    Payload(int32_t v) : _value(v) {}
    Payload(int64_t v) : _value(v) {}
    Payload(float v) : _value(v) {}
    Payload(double v) : _value(v) {}
    Payload(const char* v) : _value(std::string(v)) {}
    Payload(std::string v) : _value(std::move(v)) {}
    Payload(std::string_view v) : _value(std::string(v)) {}

    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    Payload(E v) : _value(Enum{std::type_index(typeid(E)), static_cast<int64_t>(v)})
    {
    }

    template <typename T>
    Payload(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        Object o;
        o.type = std::type_index(typeid(T));
        if constexpr (std::is_base_of_v<PayloadObject, T>)
            o.poly = std::static_pointer_cast<PayloadObject>(std::const_pointer_cast<std::remove_const_t<T>>(object));
        o.ptr = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object));
        _value = std::move(o);
    }

    /// Boxes a callback (the answer channel of query messages) as a shared object.
    template <typename... Args>
    static Payload Callback(std::function<void(Args...)> fn)
    {
        return Payload(std::make_shared<std::function<void(Args...)>>(std::move(fn)));
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }
    explicit operator bool() const { return !IsEmpty(); }

    /// The held value or object as T, or null (see the class comment).
    template <typename T>
    auto As() const
    {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>)
        {
            return std::get_if<T>(&_value);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            const Enum* e = std::get_if<Enum>(&_value);
            if (e == nullptr || e->type != std::type_index(typeid(T)))
                return static_cast<const T*>(nullptr);
            // The enum's bits are kept in the box beside its type; hand out a typed view.
            const T typed = static_cast<T>(e->value);
            std::memcpy(_enumView, &typed, sizeof(T));
            return std::launder(reinterpret_cast<const T*>(_enumView));
        }
        else
        {
            const Object* o = std::get_if<Object>(&_value);
            if (o == nullptr)
                return std::shared_ptr<T>();
            if (o->type == std::type_index(typeid(T)))
                return std::static_pointer_cast<T>(o->ptr);
            if constexpr (std::is_polymorphic_v<T> && std::is_base_of_v<PayloadObject, T>)
            {
                if (o->poly)
                    return std::dynamic_pointer_cast<T>(o->poly);
            }
            return std::shared_ptr<T>();
        }
    }

    template <typename T>
    bool Is() const
    {
        return static_cast<bool>(As<T>());
    }

    /// The boxed value, or `fallback` when the payload holds anything else.
    template <typename T>
    T ValueOr(T fallback) const
    {
        auto p = As<T>();
        return p ? *p : fallback;
    }

    /// Calls a boxed callback `std::function<void(Args...)>` if the payload holds one;
    /// returns whether it did.
    template <typename... Args, typename... CallArgs>
    bool Invoke(CallArgs&&... args) const
    {
        auto fn = As<std::function<void(Args...)>>();
        if (!fn || !*fn)
            return false;
        (*fn)(std::forward<CallArgs>(args)...);
        return true;
    }

private:
    struct Enum
    {
        std::type_index type;
        int64_t value;
    };
    struct Object
    {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> ptr;
        std::shared_ptr<PayloadObject> poly;
    };

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Enum, Object> _value;
    // Storage for the typed view of a boxed enum (enum sizes are at most 8 bytes).
    alignas(8) mutable unsigned char _enumView[8] = {};
};

} // namespace engine
