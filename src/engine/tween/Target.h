#pragma once
// What a tween animates, for killing tweens by target and stopping them with their object.

#include <memory>

#include "engine/Ref.h"

namespace engine
{
class GameObject;
class Component;
class Transform;
} // namespace engine

namespace engine::tween
{

/// The owner of a tween. A target built from an engine object (a GameObject, a Component
/// or a Transform, which stands for its GameObject) is tracked: once the object is
/// destroyed its tweens stop silently, before they would touch it again. A target built
/// from any other address is only a key for KillTarget.
class Target
{
public:
    Target() = default;
    Target(const GameObject* object);
    Target(const Component* component);
    Target(const Transform* transform);
    Target(const GameObject& object) : Target(&object) {}
    Target(const Component& component) : Target(&component) {}
    Target(const Transform& transform) : Target(&transform) {}
    /// An untracked key (a model object, a widget that is not an engine object).
    static Target Id(const void* key);

    const void* Key() const { return _key; }
    bool IsSet() const { return _key != nullptr; }
    /// False once a tracked object has been destroyed; always true for plain keys.
    bool Alive() const { return !_token || _token->alive; }

private:
    const void* _key = nullptr;
    std::shared_ptr<const LifeToken> _token;
};

} // namespace engine::tween
