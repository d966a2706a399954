#include "engine/ui/EventTrigger.h"

#include "engine/Time.h"

namespace engine::ui
{

bool EventTrigger::Raise(EventTriggerType type, const PointerEvent& event)
{
    if (!Has(type))
        return false;
    On(type).Invoke(event);
    return true;
}

bool EventTrigger::OnPointerDown(const PointerEvent& event)
{
    _pressed = true;
    _holdRaised = false;
    _heldFor = 0.0f;
    _pressEvent = event;
    // The press event is not carried to Update: its target may be gone by then.
    _pressEvent.pressTarget = nullptr;
    const bool took = Raise(EventTriggerType::PointerDown, event);
    return took || Has(EventTriggerType::PointerHold);
}

bool EventTrigger::OnPointerUp(const PointerEvent& event)
{
    _pressed = false;
    return Raise(EventTriggerType::PointerUp, event);
}

bool EventTrigger::OnPointerClick(const PointerEvent& event) { return Raise(EventTriggerType::PointerClick, event); }

bool EventTrigger::OnBeginDrag(const PointerEvent& event)
{
    if (!HasDrag())
        return false;
    Raise(EventTriggerType::BeginDrag, event);
    return true;
}

bool EventTrigger::OnDrag(const PointerEvent& event)
{
    if (!HasDrag())
        return false;
    Raise(EventTriggerType::Drag, event);
    return true;
}

bool EventTrigger::OnEndDrag(const PointerEvent& event)
{
    if (!HasDrag())
        return false;
    Raise(EventTriggerType::EndDrag, event);
    return true;
}

void EventTrigger::Update()
{
    if (!_pressed)
        return;
    // Another handler may have taken the release; the pointer state is the truth.
    if (!Input::PointerHeld())
    {
        _pressed = false;
        return;
    }
    // A hold does not count (nor fire) while input is locked.
    if (_holdRaised || Input::Locked())
        return;
    _heldFor += Time::UnscaledDeltaTime();
    if (_heldFor >= _holdTime)
    {
        _holdRaised = true;
        PointerEvent e = _pressEvent;
        e.position = Input::PointerPosition();
        Raise(EventTriggerType::PointerHold, e);
    }
}

} // namespace engine::ui
