#include "engine/tween/Target.h"

#include "engine/GameObject.h"

namespace engine::tween
{

Target::Target(const GameObject* object)
{
    if (object != nullptr)
    {
        _key = object;
        _token = object->Token();
    }
}

Target::Target(const Component* component)
{
    if (component != nullptr)
    {
        _key = component;
        _token = component->Token();
    }
}

// A transform stands for its object: moves and scales are killed by the object they move.
Target::Target(const Transform* transform) : Target(transform != nullptr ? &transform->GameObject() : nullptr)
{
}

Target Target::Id(const void* key)
{
    Target t;
    t._key = key;
    return t;
}

} // namespace engine::tween
