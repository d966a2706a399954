#pragma once
// A scroll view: content moved inside a viewport by dragging.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

class Scrollbar;

/// How far content may leave its bounds: freely, springing back, or not at all.
enum class MovementType
{
    Unrestricted,
    Elastic,
    Clamped
};

/// Moves its content (a child rectangle, usually of the viewport) by changing the content's
/// Transform local position, so code that reads the content's local position sees how far
/// it has scrolled. The normalised position runs from 0 to 1 on each axis: x 0 shows the
/// content's left end, y 1 its top. It is kept when the content changes size while its
/// position stays put (a list growing under the view keeps its place); a position set by
/// code or by dragging wins over that. Content that fits in the view counts as being at the
/// end its pivot points to (top for a top-pivoted list). Velocity and the elastic spring
/// run in unscaled time, so scroll views move while the game is paused.
class ScrollRect final : public Component, public PointerHandler
{
public:
    ScrollRect() { AddPassKinds(ScrollPart); }
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    /// The visible area; the scroll view's own rectangle when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// Screen pixels per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    bool IsDragging() const { return _dragging; }

    Scrollbar* HorizontalScrollbar() const { return _hBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return _vBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    /// Raised once per layout pass in which the normalised position changed.
    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    /// Stops inertia (the velocity becomes zero).
    void StopMovement() { _velocity = {}; }

    /// Layout pass step, after sizes are settled: keeps the normalised position through a
    /// content resize, clamps, and updates the scrollbars.
    void UpdateLayoutState();

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnEndDrag(const PointerEvent& event) override;
    std::string DebugText() const override;

protected:
    void Awake() override { RectTransform::Of(GameObject()); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Bounds
    {
        Rect view;     // screen pixels
        Rect content;  // screen pixels, grown to the view's size where smaller
        Vector2 parentScale{1.0f, 1.0f};
    };
    bool GetBounds(Bounds& out) const;
    float NormalizedOnAxis(const Bounds& b, int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    /// How far (screen pixels) the content must move to be back in bounds after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void MoveContentBy(Vector2 pixels);
    Vector2 ContentLocal() const;
    void SetContentLocal(Vector2 local);
    void UpdateScrollbars(const Bounds& b, Vector2 normalized);

    Ref<engine::ui::RectTransform> _content;
    Ref<engine::ui::RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    Vector2 _springVelocity;

    Ref<Scrollbar> _hBar;
    Ref<Scrollbar> _vBar;
    int _hBarListener = 0;
    int _vBarListener = 0;
    UiEvent<Vector2> _onValueChanged;

    bool _hasState = false;
    Vector2 _lastSize;
    Vector2 _lastLocal;
    Vector2 _lastNormalized;
};

} // namespace engine::ui
