#pragma once
// Weak handles to engine objects.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Exceptions.h"

namespace engine
{

/// Shared between an engine object and the handles to it: the object clears `alive` when it
/// is really destroyed (at the end of the frame in which it was destroyed).
struct LifeToken
{
    bool alive = true;
};

/// A weak handle to a GameObject or Component (or a subclass) that reads null once its
/// object is destroyed. Hold engine objects across frames only through a Ref.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object != nullptr)
        {
            _token = object->Token();
            _ptr = object;
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return (_token && _token->alive) ? _ptr : nullptr; }
    /// Member access to a destroyed (or never set) object raises the engine's null-reference
    /// exception, which the frame catches and the game log turns into its stop.
    T* operator->() const { return &operator*(); }
    T& operator*() const
    {
        T* object = Get();
        if (object == nullptr)
            throw NullReferenceException("a destroyed or missing object was used through a Ref");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { _token.reset(); _ptr = nullptr; }

    /// The object this handle was made for, alive or not: stays the same after the object is
    /// destroyed, so a Ref can key a hash map (a destroyed key still finds its entry, and no
    /// new object ever takes its place).
    const void* Identity() const { return _token.get(); }

private:
    std::shared_ptr<const LifeToken> _token;
    T* _ptr = nullptr;
};

/// Equality of identity, for hash maps: two handles of the same object, dead or alive.
template <typename T>
struct RefIdentityEqual
{
    bool operator()(const Ref<T>& a, const Ref<T>& b) const { return a.Identity() == b.Identity(); }
};

} // namespace engine

/// Hash maps keyed by Ref hash and compare a handle's identity: a key keeps its entry when
/// its object is destroyed (operator== reads every dead handle as null, so it cannot key).
template <typename T>
struct std::hash<engine::Ref<T>>
{
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.Identity()); }
};

template <typename T>
struct std::equal_to<engine::Ref<T>> : engine::RefIdentityEqual<T>
{
};
