/*
 * Checks what a component asks for itself, such as enabling, routines and destruction, and passes
 * it on to the current engine, which runs the hooks. Without an engine, the enabled flag still
 * changes but no hook runs.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine
{

// Holders of the shared token can outlive the component and still learn from it that the component
// is gone.
Component::~Component() { _token->alive = false; }

engine::Transform& Component::Transform() const { return _owner->Transform(); }

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _awoken && !_destroyPending && _owner != nullptr && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (_owner != nullptr)
        _owner->NotifyTree(engine::GameObject::TreeChange::Components);
    // The flag is already stored, so a component that is not awake yet needs no call:
    // WakeComponent reads it after Awake.
    Engine* e = Engine::Current();
    if (e == nullptr || _owner == nullptr || !_awoken || _destroyPending)
        return;
    if (enabled && _owner->ActiveInHierarchy())
        e->ActivateComponent(this);
    else if (!enabled)
        e->DeactivateComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    Engine* e = Engine::Current();
    // The object's activity counts here, not the enabled flag: a disabled component on an active
    // object may start a routine.
    if (e == nullptr || _owner == nullptr || _destroyPending || !_owner->ActiveInHierarchy())
    {
        Log::Warning("Routine couldn't be started because the object '" + (_owner ? _owner->Name() : std::string()) +
                     "' is inactive or destroyed");
        return {};
    }
    return e->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (Engine* e = Engine::Current())
        e->StopRoutine(this, handle);
}

void Component::StopAllRoutines()
{
    if (Engine* e = Engine::Current())
        e->StopAllRoutines(this);
}

void Component::Destroy(Component* component)
{
    // QueueDestroy sets this flag, so a second call does not queue the component twice.
    if (component == nullptr || component->_destroyQueued)
        return;
    if (Engine* e = Engine::Current())
    {
        e->QueueDestroy(component);
        if (component->_owner != nullptr)
            component->_owner->NotifyTree(engine::GameObject::TreeChange::Components);
    }
}

} // namespace engine
