#pragma once
// The rectangle of a UI object, placed by anchors inside its parent's rectangle.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine
{
class GameObject;
}

namespace engine::ui
{

/// The two axes of a rectangle.
enum class Axis
{
    Horizontal,
    Vertical
};

/// An edge of the parent's rectangle, for placing a child from it (layout groups do).
enum class Edge
{
    Left,
    Right,
    Top,
    Bottom
};

/// Where a rectangle ends up on screen: the screen position of its pivot, the screen pixels
/// per UI unit on each axis, and its size and pivot in UI units.
struct Placement
{
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};

    /// The rectangle in screen pixels (origin lower left, y up).
    Rect ScreenRect() const;
    bool operator==(const Placement&) const = default;
};

/// The rectangle of a UI object. Anchors are fractions of the parent's rectangle ((0,0) its
/// lower left, (1,1) its upper right); the pivot is a fraction of the object's own
/// rectangle; the size delta is the size beyond the span of the anchors; the anchored
/// position is the pivot's offset from its anchor point. On top of that the object's
/// Transform applies: its local position moves the rectangle and its local scale scales it
/// about the pivot, so tweens of the transform move and scale UI as they move anything else
/// (rotation is not drawn: UI stays axis aligned).
///
/// The parent is the nearest ancestor with a RectTransform. A root canvas (a Canvas without
/// one) fills the screen, divided by its scale factor; any other rectangle without a parent
/// is placed in the screen. Sizes and rectangles are worked out on demand, so they are
/// right straight after a change; the layout pass caches the screen rectangle of every
/// object it visits for drawing and raycasts.
///
/// It drives its object's Transform: the world position of a UI object is the screen
/// position of its pivot and its world scale the screen pixels per UI unit, so a button
/// drawn at (1180, 670) reports that as its position, and a world point turned into a
/// screen point by a camera can be given to SetPosition of a UI object.
class RectTransform final : public Component, public TransformDriver
{
public:
    RectTransform();
    ~RectTransform() override;

    /// The object's RectTransform, added when it has none.
    static RectTransform& Of(engine::GameObject& object);
    /// The object's RectTransform, or null (GetComponent<RectTransform> without its casts).
    static RectTransform* Find(const engine::GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 v) { Change(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Change(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        Change(_anchorMin, min);
        Change(_anchorMax, max);
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { Change(_pivot, v); }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { Change(_sizeDelta, v); }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Change(_anchoredPosition, v); }
    /// Stretches the rectangle over the whole parent (anchors (0,0)-(1,1), no size delta).
    void StretchToParent();
    /// Sets the size on one axis, keeping the anchors (the size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of the parent at `inset` from it, with `size` along
    /// that axis; the other axis is left alone.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The size in UI units.
    Vector2 Size() const;
    /// The rectangle in its own space, relative to the pivot: x = -pivot.x * width, ...
    Rect GetRect() const;
    /// Where the rectangle is now, worked out through the parent chain.
    Placement ComputePlacement() const;
    Rect ScreenRect() const { return ComputePlacement().ScreenRect(); }

    /// The nearest ancestor's RectTransform; null at the root.
    RectTransform* ParentRect() const;
    /// The placement of this rectangle inside a parent placed at `parent`.
    Placement PlaceIn(const Placement& parent) const;
    /// The placement of a rectangle that has no parent rectangle.
    Placement PlaceAtRoot() const;

    /// Marks what a change to this rectangle or its object touches for the next layout pass:
    /// this rectangle's subtree, widened to the parent's while the parent's layout group
    /// places it (its size feeds that group's preferred size, and so on up). The setters, the
    /// object's tree changes and the UI components' inputs call it.
    void SetLayoutDirty();
    /// SetLayoutDirty on the rectangle of `object`, or of its nearest ancestor that has one:
    /// for a change to the object's tree or to an input of the layout on it.
    static void SetLayoutDirtyAt(engine::GameObject& object);
    /// The layout pass's marks: this subtree needs laying out; some rectangle below does.
    bool LayoutDirty() const { return _layoutDirty; }
    bool DescendantLayoutDirty() const { return _descendantDirty; }
    void ClearLayoutDirty()
    {
        _layoutDirty = false;
        _descendantDirty = false;
    }
    void ClearDescendantLayoutDirty() { _descendantDirty = false; }

    /// The placement pass's marks: this rectangle and its subtree need placing again; some
    /// rectangle below does. The layout marks set them (a change to a rectangle, its tree or
    /// what lays it out), and so does a new local position or scale of its object; the pass
    /// places only what they lead it to.
    void SetPlacementDirty() const;
    bool PlacementDirty() const { return _placementDirty; }
    bool DescendantPlacementDirty() const { return _descendantPlacementDirty; }
    void ClearPlacementDirty() const
    {
        _placementDirty = false;
        _descendantPlacementDirty = false;
    }
    void ClearDescendantPlacementDirty() const { _descendantPlacementDirty = false; }
    void LocalValuesChanged() const override { SetPlacementDirty(); }

    /// Layout pass cache: the placement found by the last pass.
    void CachePlacement(const Placement& p) { _cached = p; }
    const Placement& CachedPlacement() const { return _cached; }
    Rect CachedScreenRect() const { return _cached.ScreenRect(); }

    /// A screen point in this rectangle's own space (relative to its pivot, in UI units), as
    /// children are placed: for putting something over a point of the screen.
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;

    Matrix2D DrivenWorldMatrix() const override;
    Matrix2D DrivenParentMatrix() const override;

    /// The screen rectangle, "rect=(x,y,w,h)" in pixels.
    std::string DebugText() const override;

private:
    void Change(Vector2& field, Vector2 v)
    {
        if (field == v)
            return;
        field = v;
        SetLayoutDirty();
        SetPlacementDirty();
    }
    /// The tree observer: layout marks for every change, placement marks where one moves a
    /// rectangle.
    static void OnTreeChange(engine::GameObject& object, engine::GameObject::TreeChange change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition;
    Placement _cached;
    bool _layoutDirty = true;
    bool _descendantDirty = false;
    mutable bool _placementDirty = true;
    mutable bool _descendantPlacementDirty = false;
};

} // namespace engine::ui
