#pragma once
// Pointer events for game code: press, release, click, hold and drags.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

/// The pointer events an EventTrigger raises.
enum class EventTriggerType
{
    PointerDown,
    PointerUp,
    PointerClick,
    /// The pointer stayed down for the hold time (unscaled seconds) since it went down here;
    /// raised once per press, drags included, not after the release.
    PointerHold,
    BeginDrag,
    Drag,
    EndDrag,
    Count
};

/// Lets game code listen to the pointer events of its object (and of the graphics below
/// it that pass them up). It takes an event kind only when it has listeners for it, so a
/// trigger listening to presses does not steal the drags of the scroll view above it.
class EventTrigger final : public Component, public PointerHandler
{
public:
    using Event = UiEvent<const PointerEvent&>;

    Event& On(EventTriggerType type) { return _events[static_cast<size_t>(type)]; }
    int AddListener(EventTriggerType type, Event::Listener listener) { return On(type).AddListener(std::move(listener)); }

    float HoldTime() const { return _holdTime; }
    void SetHoldTime(float seconds) { _holdTime = seconds; }
    bool IsPressed() const { return _pressed; }

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnPointerUp(const PointerEvent& event) override;
    bool OnPointerClick(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnEndDrag(const PointerEvent& event) override;
    std::string DebugText() const override { return _pressed ? "pressed" : ""; }

protected:
    void Update() override;
    void OnDisable() override { _pressed = false; }

private:
    bool Has(EventTriggerType type) const { return _events[static_cast<size_t>(type)].ListenerCount() > 0; }
    bool HasDrag() const
    {
        return Has(EventTriggerType::BeginDrag) || Has(EventTriggerType::Drag) || Has(EventTriggerType::EndDrag);
    }
    bool Raise(EventTriggerType type, const PointerEvent& event);

    std::array<Event, static_cast<size_t>(EventTriggerType::Count)> _events;
    float _holdTime = 0.5f;
    bool _pressed = false;
    bool _holdRaised = false;
    float _heldFor = 0.0f;
    PointerEvent _pressEvent;
};

} // namespace engine::ui
