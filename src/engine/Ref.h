#pragma once
// Weak handles to engine objects.

#include <memory>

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

private:
    std::shared_ptr<const LifeToken> _token;
    T* _ptr = nullptr;
};

} // namespace engine
