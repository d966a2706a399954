#pragma once
// A scrollbar: a handle on a track, also used as a gauge through its size.

#include <string>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

/// Which way the value grows along the track.
enum class ScrollbarDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom
};

/// A value from 0 to 1 shown by where its handle sits on the track, and a size from 0 to 1
/// (the handle's share of the track: the visible part of a scroll view, or a gauge's fill).
/// Dragging the handle changes the value while interactable. The handle is a child whose
/// anchors the scrollbar sets along its axis; the track is the handle's parent rectangle.
class Scrollbar : public Selectable, public PointerHandler
{
public:
    float Value() const { return _value; }
    /// Clamped to 0..1; raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);
    engine::ui::RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(engine::ui::RectTransform* handle);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    /// Places the handle for the current value and size.
    void UpdateVisuals();

    bool OnBeginDrag(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnEndDrag(const PointerEvent& event) override;
    std::string DebugText() const override;

private:
    bool IsHorizontal() const;
    bool IsReversed() const;
    void ValueFromPointer(Vector2 position);

    float _value = 0.0f;
    float _size = 0.2f;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    Ref<engine::ui::RectTransform> _handle;
    UiEvent<float> _onValueChanged;
};

} // namespace engine::ui
