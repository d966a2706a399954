/*
 * Moves a content rectangle behind a viewport in answer to drags, scrollbars and normalised
 * positions, and lets it glide or spring back afterwards. Bounds are measured in screen pixels,
 * and pixel moves are divided by the parent's scale before they reach the content's local
 * position. The drag handlers place the content directly, while LateUpdate turns the velocity they
 * leave behind into motion. UpdateLayoutState then keeps the position across a resize, updates the
 * scrollbars and reports changes. It also records the size, place and normalised position that
 * both it and LateUpdate compare against on later passes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiFormat.h"

namespace engine::ui
{

namespace
{
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns a reference so that the axis loops can assign to a component; axis 0 is x and any other
// value is y.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Length(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Resistance when dragging past the bounds: the further out, the less the content follows.
float RubberDelta(float overStretch, float viewSize)
{
    // Avoids dividing by a view that has no size.
    if (viewSize <= 0.0f)
        return 0.0f;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    // The result keeps the sign and stays below the view's size however far the drag goes. For 100
    // px past the edge of a 400 px view: 100 * 0.55 / 400 + 1 = 1.1375, and (1 - 1 / 1.1375) * 400
    // is about 48 px.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // A smooth time of zero would divide by zero on the next line.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has reached or passed the target from either side. Stopping there with no
    // velocity keeps the spring from swinging back and forth.
    if ((target - current > 0.0f) == (out > target))
    {
        out = target;
        velocity = 0.0f;
    }
    return out;
}
} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    _content = content;
    // The next layout pass then takes the new content as it lies, without restoring the old
    // normalised position or reporting a change.
    _hasState = false;
}

RectTransform* ScrollRect::Viewport() const
{
    // Without a viewport set, the view is this object's own rectangle.
    if (RectTransform* v = _viewport.Get())
        return v;
    return &RectTransform::Of(GameObject());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar)
{
    // The old bar must let go first, or it would go on scrolling this view. Setting the same bar
    // again also leaves just one listener, and null only detaches.
    if (Scrollbar* old = _hBar.Get())
        old->OnValueChanged().RemoveListener(_hBarListener);
    _hBar = bar;
    // The returned handle has to be kept, as it is the only way to remove the listener later. The
    // lambda holds this object's address, which is why OnDestroy detaches both bars.
    if (bar)
        _hBarListener = bar->OnValueChanged().AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar)
{
    if (Scrollbar* old = _vBar.Get())
        old->OnValueChanged().RemoveListener(_vBarListener);
    _vBar = bar;
    if (bar)
        _vBarListener = bar->OnValueChanged().AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

void ScrollRect::OnDestroy()
{
    // The scrollbars may outlive this view; their listeners point at it.
    SetHorizontalScrollbar(nullptr);
    SetVerticalScrollbar(nullptr);
}

// Fills both rectangles in screen pixels. Returns false with out untouched when there is no
// content, so callers that ignore the result must have checked _content first.
bool ScrollRect::GetBounds(Bounds& out) const
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return false;
    out.view = Viewport()->ComputePlacement().ScreenRect();
    const Placement cp = content->ComputePlacement();
    out.content = cp.ScreenRect();
    if (const RectTransform* parent = content->ParentRect())
        out.parentScale = parent->ComputePlacement().scale;
    // Content smaller than the view is treated as view-sized around its pivot, so it rests
    // at the end its pivot names.
    for (int axis = 0; axis < 2; ++axis)
    {
        const float viewLen = Length(out.view, axis);
        const float contentLen = Length(out.content, axis);
        if (contentLen < viewLen)
        {
            // A 300 px content in a 400 px view grows by 100. With pivot 0 its left edge stays and
            // the right moves out; with pivot 1 x drops by 100 and the right edge stays. Only the
            // measured rectangle changes, not the content itself.
            const float grow = viewLen - contentLen;
            const float pivot = On(content->Pivot(), axis);
            if (axis == 0)
            {
                out.content.x -= grow * pivot;
                out.content.width = viewLen;
            }
            else
            {
                out.content.y -= grow * pivot;
                out.content.height = viewLen;
            }
        }
    }
    return true;
}

float ScrollRect::NormalizedOnAxis(const Bounds& b, int axis) const
{
    const float hidden = Length(b.content, axis) - Length(b.view, axis);
    // With nothing hidden there is no range to divide by, so the position is the end named by the
    // pivot. Needs content to be set.
    if (hidden <= 0.001f)
        return On(_content->Pivot(), axis);
    // With the view starting at 0 and 400 long, and a content starting at -150 and 1000 long, 600
    // px are hidden and the result is 150 / 600 = 0.25. Content pulled past an end gives a value
    // below 0 or above 1.
    return (Min(b.view, axis) - Min(b.content, axis)) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const
{
    Bounds b;
    if (!GetBounds(b))
        return {};
    return {NormalizedOnAxis(b, 0), NormalizedOnAxis(b, 1)};
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value)
{
    Bounds b;
    if (!GetBounds(b))
        return;
    const float hidden = Length(b.content, axis) - Length(b.view, axis);
    if (hidden <= 0.001f)
        return;
    // The reverse of NormalizedOnAxis: 0.25 of 600 hidden px puts the content's start 150 px
    // before the view's. The value is not clamped, and the axis moves even if dragging along it is
    // switched off.
    const float targetMin = Min(b.view, axis) - value * hidden;
    Vector2 delta;
    On(delta, axis) = targetMin - Min(b.content, axis);
    MoveContentBy(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

Vector2 ScrollRect::ContentLocal() const
{
    const Vector3 p = _content->Transform().LocalPosition();
    return {p.x, p.y};
}

void ScrollRect::SetContentLocal(Vector2 local)
{
    engine::Transform& t = _content->Transform();
    // Scrolling works in two axes; the content's depth is kept.
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
}

void ScrollRect::MoveContentBy(Vector2 pixels)
{
    if (!_content)
        return;
    Bounds b;
    GetBounds(b);
    const Vector2 local = ContentLocal();
    // Pixels become local units: 30 px under a parent scaled by 1.5 is a move of 20. A zero scale
    // counts as 1 to avoid a division by zero.
    const float sx = b.parentScale.x != 0.0f ? b.parentScale.x : 1.0f;
    const float sy = b.parentScale.y != 0.0f ? b.parentScale.y : 1.0f;
    SetContentLocal({local.x + pixels.x / sx, local.y + pixels.y / sy});
}

// Gives the move in pixels that would bring the content back over the view if it were first
// shifted by delta. It is zero while the view is covered, when movement is unrestricted, and on an
// axis that is switched off.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Bounds b;
    if (!GetBounds(b))
        return offset;
    for (int axis = 0; axis < 2; ++axis)
    {
        if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical))
            continue;
        const float cMin = Min(b.content, axis) + On(delta, axis);
        const float cMax = cMin + Length(b.content, axis);
        const float vMin = Min(b.view, axis);
        const float vMax = vMin + Length(b.view, axis);
        // For a view from 0 to 400, content from 30 to 1030 gives -30, and content from -700 to
        // 300 gives 100. GetBounds makes the content at least as long as the view, so there is
        // never a gap at both ends.
        if (cMin > vMin)
            On(offset, axis) = vMin - cMin;
        else if (cMax < vMax)
            On(offset, axis) = vMax - cMax;
    }
    return offset;
}

void ScrollRect::UpdateScrollbars(const Bounds& b, Vector2 normalized)
{
    if (Scrollbar* h = _hBar.Get())
    {
        // The handle's share is the visible part: a 400 px view of a 1000 px content gives 0.4.
        h->SetSize(b.content.width > 0 ? std::clamp(b.view.width / b.content.width, 0.0f, 1.0f) : 1.0f);
        // Set without notifying, since the bar's listener would otherwise scroll the content again
        // from within this update.
        h->SetValueWithoutNotify(normalized.x);
    }
    if (Scrollbar* v = _vBar.Get())
    {
        v->SetSize(b.content.height > 0 ? std::clamp(b.view.height / b.content.height, 0.0f, 1.0f) : 1.0f);
        v->SetValueWithoutNotify(normalized.y);
    }
}

void ScrollRect::UpdateLayoutState()
{
    if (!_content)
    {
        _hasState = false;
        return;
    }
    const Vector2 size = _content->Size();
    // Only a resize with the content left in place is corrected; if it was moved as well, the new
    // place stands. At 0.25, a content growing from 1000 to 1600 px in a 400 px view goes from 150
    // to 300 px scrolled.
    if (_hasState && !_dragging && size != _lastSize && ContentLocal() == _lastLocal)
        SetNormalizedPosition(_lastNormalized);
    if (_movementType == MovementType::Clamped)
    {
        // Comes after the restore and before the measuring, so the bars and listeners get a
        // position already inside the bounds.
        const Vector2 off = CalculateOffset({});
        if (off != Vector2{})
            MoveContentBy(off);
    }
    Bounds b;
    GetBounds(b);
    const Vector2 normalized{NormalizedOnAxis(b, 0), NormalizedOnAxis(b, 1)};
    UpdateScrollbars(b, normalized);
    // The first pass after the content is set has nothing to compare with and so reports no
    // change.
    const bool changed = _hasState && normalized != _lastNormalized;
    _hasState = true;
    _lastSize = size;
    _lastLocal = ContentLocal();
    _lastNormalized = normalized;
    // Invoked last, with the record already saved, so a listener that scrolls or replaces the
    // content does not have its change to this state overwritten.
    if (changed)
        _onValueChanged.Invoke(normalized);
}

bool ScrollRect::OnPointerDown(const PointerEvent&)
{
    // A touch stops a gliding list, as a finger on a moving list would; the down event is
    // not taken, so what was touched still hears it.
    _velocity = {};
    return false;
}

bool ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    // Refusing the drag here leaves _dragging unset, so this view does not follow the pointer.
    if (!_content || (!_horizontal && !_vertical))
        return false;
    _dragging = true;
    _velocity = {};
    _springVelocity = {};
    _pointerStart = event.position;
    // Drag events are measured from this start and not from one another, so the pull-back at the
    // bounds does not add up from event to event.
    _contentStart = ContentLocal();
    _prevPosition = ContentLocal();
    return true;
}

bool ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!_dragging || !_content)
        return true;
    Bounds b;
    GetBounds(b);
    const float sx = b.parentScale.x != 0.0f ? b.parentScale.x : 1.0f;
    const float sy = b.parentScale.y != 0.0f ? b.parentScale.y : 1.0f;
    Vector2 moved = event.position - _pointerStart;
    if (!_horizontal)
        moved.x = 0.0f;
    if (!_vertical)
        moved.y = 0.0f;
    SetContentLocal({_contentStart.x + moved.x / sx, _contentStart.y + moved.y / sy});
    const Vector2 offset = CalculateOffset({});
    if (offset != Vector2{})
    {
        Vector2 fix = offset;
        if (_movementType == MovementType::Elastic)
        {
            // Takes back the part of the overshoot that the resistance does not allow. Dragged 100
            // px too far in a 400 px view, offset is -100 and the fix about -52, which leaves the
            // content some 48 px out. Other movement types use the whole offset.
            fix.x = offset.x == 0.0f ? 0.0f : offset.x - RubberDelta(offset.x, b.view.width);
            fix.y = offset.y == 0.0f ? 0.0f : offset.y - RubberDelta(offset.y, b.view.height);
        }
        MoveContentBy(fix);
    }
    return true;
}

bool ScrollRect::OnEndDrag(const PointerEvent&)
{
    // The velocity is left as it is, so that LateUpdate can let the content glide on from it.
    _dragging = false;
    return true;
}

void ScrollRect::LateUpdate()
{
    if (!_content)
        return;
    // Unscaled, so lists still move when game time is slowed or stopped. The check below also
    // protects the divisions by dt.
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f)
        return;
    // A resize waits for the layout pass, which keeps the normalised position; springing
    // back now would take the content away from it.
    if (_hasState && !_dragging && _content->Size() != _lastSize)
        return;
    const Vector2 local = ContentLocal();
    if (_dragging)
    {
        if (_inertia)
        {
            Bounds b;
            GetBounds(b);
            // Local movement times the parent's scale gives screen pixels per second, the unit in
            // which the glide is applied.
            const Vector2 v{(local.x - _prevPosition.x) * b.parentScale.x / dt,
                            (local.y - _prevPosition.y) * b.parentScale.y / dt};
            // Blends towards the latest speed so that one uneven frame does not set the glide: at
            // 60 frames a second each frame counts for about a sixth. The limit of 1 keeps a long
            // frame from overshooting.
            _velocity = Vector2::Lerp(_velocity, v, std::min(1.0f, dt * 10.0f));
        }
        _prevPosition = local;
        return;
    }
    const Vector2 offset = CalculateOffset({});
    if (offset == Vector2{} && _velocity == Vector2{})
    {
        _prevPosition = local;
        return;
    }
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis)
    {
        float& v = On(_velocity, axis);
        const float off = On(offset, axis);
        if (_movementType == MovementType::Elastic && off != 0.0f)
        {
            float& spring = On(_springVelocity, axis);
            // Positions are relative to the present place, so the spring runs from 0 to the offset
            // still left. Its velocity is kept between frames, or each one would start from rest.
            const float reached = SmoothDamp(0.0f, off, spring, _elasticity, dt);
            // Closer than half a pixel, it takes the whole offset, so the spring ends exactly on
            // the edge instead of creeping towards it.
            On(move, axis) = std::abs(off - reached) < 0.5f ? off : reached;
            v = 0.0f;
        }
        else if (_inertia)
        {
            // Raising the rate to dt makes the slowdown independent of the frame rate: with a rate
            // of 0.1, 1000 px per second falls to 100 after one second, however many frames that
            // took.
            v *= std::pow(_decelerationRate, dt);
            // Decay alone never reaches zero. Dropping speeds below one pixel per second lets the
            // early return above take over once the list rests.
            if (std::abs(v) < 1.0f)
                v = 0.0f;
            On(move, axis) = v * dt;
        }
        else
            v = 0.0f;
    }
    if (!_horizontal)
        move.x = 0.0f;
    if (!_vertical)
        move.y = 0.0f;
    if (move != Vector2{})
        MoveContentBy(move);
    if (_movementType == MovementType::Clamped)
    {
        // A glide can carry the content past an edge within this frame. It is put back at once,
        // and only the axis that hit the edge loses its speed, so the other glides on.
        const Vector2 off = CalculateOffset({});
        if (off != Vector2{})
        {
            MoveContentBy(off);
            if (off.x != 0.0f)
                _velocity.x = 0.0f;
            if (off.y != 0.0f)
                _velocity.y = 0.0f;
        }
    }
    _prevPosition = ContentLocal();
}

std::string ScrollRect::DebugText() const
{
    // The position is always printed; a switched-off axis and the velocity are added only when
    // they apply, so a resting view that scrolls both ways gives just the position.
    std::string s = "normalized=" + FormatVector(NormalizedPosition());
    if (!_horizontal)
        s += " no-horizontal";
    if (!_vertical)
        s += " no-vertical";
    if (_velocity != Vector2{})
        s += " velocity=" + FormatVector(_velocity);
    return s;
}

} // namespace engine::ui
