/*
 * Works out where a rectangle lies on screen by recursing to the root and placing each level
 * inside the one above. The same placement gives the matrices that drive the object's Transform,
 * so drawing and world positions agree. Setters and tree changes only leave marks: one on the
 * rectangle concerned and a descendant mark on its ancestors, by which a later pass finds its way
 * down. Layout and placement have separate marks, and both upward walks stop at the first ancestor
 * already marked.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui
{

Rect Placement::ScreenRect() const
{
    const float w = size.x * scale.x;
    const float h = size.y * scale.y;
    // The origin is the pivot's position, so the corner lies a pivot's share of the size below and
    // left of it. Example for x: origin 100, pivot 0, width 40 and scale -1 give x 100 and width
    // -40, which become x 60 and width 40.
    Rect r{origin.x - pivot.x * w, origin.y - pivot.y * h, w, h};
    // A negative scale mirrors the rectangle; keep it a proper one for clipping and hits.
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

RectTransform::RectTransform()
{
    AddPassKinds(RectPart);
    // Tree changes (children added, moved or destroyed, objects shown or hidden, components
    // switched) reach the layouts they touch.
    engine::GameObject::SetTreeObserver(&OnTreeChange);
}

RectTransform::~RectTransform()
{
    engine::Transform& t = Transform();
    // The Transform holds a pointer to its driver, so it must not outlive this object. Another
    // driver set in the meantime is left in place.
    if (t.Driver() == this)
        t.SetDriver(nullptr);
}

namespace
{
// The scale applies first, then the move to the pivot: with origin x 1500 and scale 2, a local x
// of 10 lands at 1520.
Matrix2D PlacementMatrix(const Placement& p) { return Matrix2D::Translation(p.origin) * Matrix2D::Scaling(p.scale); }
} // namespace

Matrix2D RectTransform::DrivenWorldMatrix() const { return PlacementMatrix(ComputePlacement()); }

Matrix2D RectTransform::DrivenParentMatrix() const
{
    // A root canvas ignores its local position; any other rectangle moves by its parent's
    // pixels per unit (the screen's for a rectangle without a parent).
    const RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return Matrix2D::Identity();
    return Matrix2D::Scaling(parent->ComputePlacement().scale);
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const
{
    return PlacementMatrix(ComputePlacement()).Inverse().MultiplyPoint(screenPoint);
}

RectTransform* RectTransform::Find(const engine::GameObject& object)
{
    return object.FindByKind<engine::ui::RectTransform>(RectPart);
}

RectTransform& RectTransform::Of(engine::GameObject& object)
{
    if (auto* rt = Find(object))
        return *rt;
    return *object.AddComponent<engine::ui::RectTransform>();
}

void RectTransform::SetLayoutDirty()
{
    // The mark goes to the highest rectangle reached through an unbroken run of layout groups.
    // With Canvas > List > Row > Label and groups on List and Row, a change to Label marks List,
    // and Canvas gets the descendant mark. A group on this object alone does not widen anything,
    // as the loop tests parents.
    RectTransform* root = this;
    for (RectTransform* p = ParentRect(); p != nullptr && (p->GameObject().PassKinds() & LayoutGroupPart) != 0;
         p = p->ParentRect())
        root = p;
    root->_layoutDirty = true;
    // Ancestors already marked have theirs marked too (the pass clears them top down).
    for (RectTransform* p = root->ParentRect(); p != nullptr && !p->_descendantDirty; p = p->ParentRect())
        p->_descendantDirty = true;
}

void RectTransform::SetPlacementDirty() const
{
    // A rectangle starts its life marked while its ancestors may not be, so its own mark being set
    // already is no reason to skip the walk up.
    _placementDirty = true;
    // As for the layout marks: an ancestor marked has its own ancestors marked.
    for (const RectTransform* p = ParentRect(); p != nullptr && !p->_descendantPlacementDirty; p = p->ParentRect())
        p->_descendantPlacementDirty = true;
}

void RectTransform::OnTreeChange(engine::GameObject& object, engine::GameObject::TreeChange change)
{
    SetLayoutDirtyAt(object);
    using Change = engine::GameObject::TreeChange;
    if (change == Change::Placed)
    {
        // Moved, shown or hidden: its placement (or, for an object without a rectangle, its
        // nearest rectangle's subtree) is looked at again.
        for (engine::GameObject* o = &object; o != nullptr; o = o->Parent())
            if (RectTransform* rt = Find(*o))
            {
                rt->SetPlacementDirty();
                // The nearest rectangle is enough, because its mark covers the subtree that the
                // object is in.
                return;
            }
    }
    else if (change == Change::Components)
    {
        // A rectangle just added is marked already: the pass must find the way to it.
        if (RectTransform* rt = Find(object); rt != nullptr && rt->PlacementDirty())
            rt->SetPlacementDirty();
    }
}

void RectTransform::SetLayoutDirtyAt(engine::GameObject& object)
{
    for (engine::GameObject* o = &object; o != nullptr; o = o->Parent())
        if (RectTransform* rt = Find(*o))
        {
            rt->SetLayoutDirty();
            return;
        }
}

void RectTransform::StretchToParent()
{
    // The pivot can stay as it is: with no size delta and no offset its share cancels out, and the
    // rectangle covers the parent for any pivot.
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : PlaceAtRoot().size;
    // Solves the sum in Size() for the size delta. With anchors 0 to 1 in a parent 400 wide, a
    // size of 300 needs a delta of -100; with both anchors equal the delta is the size itself.
    Vector2 delta = _sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - (_anchorMax.x - _anchorMin.x) * parentSize.x;
    else
        delta.y = size - (_anchorMax.y - _anchorMin.y) * parentSize.y;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Y grows upwards, so Top is the far side like Right, and insets from far sides count
    // negative.
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    Vector2 min = _anchorMin;
    Vector2 max = _anchorMax;
    Vector2 delta = _sizeDelta;
    Vector2 at = _anchoredPosition;
    if (horizontal)
    {
        min.x = max.x = anchor;
        delta.x = size;
        // The offset is the pivot's, so the inset is corrected by the part of the size between
        // pivot and edge. For Right with inset 10, size 50 and pivot 0.5 it is -35: in a parent
        // 300 wide the pivot sits at 265 and the rectangle spans 240 to 290.
        at.x = far ? -inset - size * (1.0f - _pivot.x) : inset + size * _pivot.x;
    }
    else
    {
        min.y = max.y = anchor;
        delta.y = size;
        at.y = far ? -inset - size * (1.0f - _pivot.y) : inset + size * _pivot.y;
    }
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(at);
}

RectTransform* RectTransform::ParentRect() const
{
    for (engine::GameObject* o = GameObject().Parent(); o != nullptr; o = o->Parent())
        if (auto* rt = Find(*o))
            return rt;
    return nullptr;
}

Vector2 RectTransform::Size() const
{
    // Only stretched axes depend on the parent; fixed ones are the size delta itself.
    const RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return PlaceAtRoot().size;
    // Returning here saves the walk up the parents. With just one axis stretched, the other's
    // anchor span is zero, so the sum below still gives its plain size delta.
    if (_anchorMin.x == _anchorMax.x && _anchorMin.y == _anchorMax.y)
        return _sizeDelta;
    const Vector2 ps = parent->Size();
    return {(_anchorMax.x - _anchorMin.x) * ps.x + _sizeDelta.x, (_anchorMax.y - _anchorMin.y) * ps.y + _sizeDelta.y};
}

Rect RectTransform::GetRect() const
{
    const Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Placement RectTransform::PlaceAtRoot() const
{
    const Vector2 screen = UiSystem::ScreenSize();
    if (const Canvas* canvas = GameObject().FindByKind<Canvas>(CanvasPart))
    {
        // A root canvas covers the screen whatever its own anchors say.
        const float s = canvas->ScaleFactor();
        Placement p;
        p.scale = {s, s};
        // A 2560 x 1440 screen at factor 2 gives a canvas of 1280 x 720 units. The origin is the
        // pivot's share of the screen, so the drawn rectangle starts at (0, 0) for any pivot.
        p.size = screen / s;
        p.pivot = _pivot;
        p.origin = {screen.x * _pivot.x, screen.y * _pivot.y};
        return p;
    }
    Placement screenPlacement;
    screenPlacement.size = screen;
    // Anchors are measured from the parent's lower left corner; the default centred pivot would
    // shift that by half a screen.
    screenPlacement.pivot = {0.0f, 0.0f};
    return PlaceIn(screenPlacement);
}

Placement RectTransform::PlaceIn(const Placement& parent) const
{
    const Vector2 ps = parent.size;
    // Everything up to the origin is in the parent's units, relative to the parent's pivot.
    // Example: a 400 x 200 parent with pivot (0,0) at (100,50), and a 40 x 20 child with anchors
    // and pivot (1,1) and offset (-10,-5). The child's pivot is at (390,195), on screen (490,245),
    // and its lower left corner at (450,225).
    const Vector2 parentMin{-parent.pivot.x * ps.x, -parent.pivot.y * ps.y};
    const Vector2 aMin{parentMin.x + _anchorMin.x * ps.x, parentMin.y + _anchorMin.y * ps.y};
    const Vector2 aMax{parentMin.x + _anchorMax.x * ps.x, parentMin.y + _anchorMax.y * ps.y};
    Placement p;
    p.pivot = _pivot;
    p.size = {aMax.x - aMin.x + _sizeDelta.x, aMax.y - aMin.y + _sizeDelta.y};
    const engine::Transform& t = Transform();
    const Vector3 local = t.LocalPosition();
    const Vector3 scale = t.LocalScale();
    const Vector2 at{aMin.x + (aMax.x - aMin.x) * _pivot.x + _anchoredPosition.x + local.x,
                     aMin.y + (aMax.y - aMin.y) * _pivot.y + _anchoredPosition.y + local.y};
    // Only the parent's scale moves the pivot; the object's own scale enters below, so it grows or
    // shrinks about its pivot.
    p.origin = {parent.origin.x + parent.scale.x * at.x, parent.origin.y + parent.scale.y * at.y};
    p.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
    return p;
}

Placement RectTransform::ComputePlacement() const
{
    const RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return PlaceAtRoot();
    // Cached placements are not read here, so the result does not depend on a pass having run; the
    // price is a walk through the ancestors on each call.
    return PlaceIn(parent->ComputePlacement());
}

std::string RectTransform::DebugText() const
{
    const Rect r = ScreenRect();
    return "rect=(" + FormatNumber(r.x) + "," + FormatNumber(r.y) + "," + FormatNumber(r.width) + "," +
           FormatNumber(r.height) + ")";
}

} // namespace engine::ui
