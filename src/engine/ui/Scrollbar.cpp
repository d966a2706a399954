/*
 * Turns a value and a size into anchors for the handle, and a pointer position on the track back
 * into a value. Setters store a clamped number and then call UpdateVisuals, while dragging goes
 * through ValueFromPointer to SetValue and so notifies listeners like a change made by code. The
 * two conversions are inverses and have to change together, including their treatment of reversed
 * directions.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/ui/UiFormat.h"

namespace engine::ui
{

// An unchanged value returns early, which also ends the loop when a listener sets the same value
// back. The handle is placed before listeners run, so they see the new state.
void Scrollbar::SetValue(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    _onValueChanged.Invoke(_value);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size)
{
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(engine::ui::RectTransform* handle)
{
    _handle = handle;
    UpdateVisuals();
}

bool Scrollbar::IsHorizontal() const
{
    return _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft;
}

bool Scrollbar::IsReversed() const
{
    return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals()
{
    engine::ui::RectTransform* h = _handle.Get();
    if (h == nullptr)
        return;
    // The handle covers `_size` of the track, so its start can travel only over the rest. Value
    // 0.25 with size 1/3 starts at 0.25 * 2/3 = 1/6 and ends at 1/2; reversed, it starts at 0.75 *
    // 2/3 = 1/2.
    float start = _value * (1.0f - _size);
    if (IsReversed())
        start = (1.0f - _value) * (1.0f - _size);
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    if (IsHorizontal())
    {
        min.x = start;
        max.x = start + _size;
    }
    else
    {
        min.y = start;
        max.y = start + _size;
    }
    h->SetAnchors(min, max);
}

void Scrollbar::ValueFromPointer(Vector2 position)
{
    engine::ui::RectTransform* track = _handle ? _handle->ParentRect() : &RectTransform();
    if (track == nullptr)
        return;
    const Rect r = track->ComputePlacement().ScreenRect();
    const float length = IsHorizontal() ? r.width : r.height;
    const float handle = length * _size;
    const float free = length - handle;
    // A handle as long as its track has nowhere to go; the value is kept and the division below
    // avoided.
    if (free <= 0.0f)
        return;
    const float along = IsHorizontal() ? position.x - r.x : position.y - r.y;
    // Centres the handle on the pointer. On a 200 pixel track with size 0.25 the handle is 50 and
    // the free length 150, so a pointer 100 pixels along gives (100 - 25) / 150 = 0.5.
    float v = std::clamp((along - handle * 0.5f) / free, 0.0f, 1.0f);
    if (IsReversed())
        v = 1.0f - v;
    SetValue(v);
}

bool Scrollbar::OnBeginDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return true;
    ValueFromPointer(event.position);
    return true;
}

bool Scrollbar::OnDrag(const PointerEvent& event)
{
    if (IsInteractable())
        ValueFromPointer(event.position);
    return true;
}

bool Scrollbar::OnEndDrag(const PointerEvent&) { return true; }

std::string Scrollbar::DebugText() const
{
    return "value=" + FormatNumber(_value) + " size=" + FormatNumber(_size) + (IsInteractable() ? "" : " not-interactable");
}

} // namespace engine::ui
