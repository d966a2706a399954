/*
 * Tests world points against a box that turns and scales with its object, and measures its extent
 * in the world. Both start from the local box: the point test goes back into local space, the
 * bounds go forward into world space.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/WorldRegistry.h"

namespace engine
{

BoxCollider2D::BoxCollider2D() { WorldRegistry::Add(this, WorldRegistry::Kind::Collider, _registrySlot); }

BoxCollider2D::~BoxCollider2D() { WorldRegistry::Remove(WorldRegistry::Kind::Collider, _registrySlot); }

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    const Matrix2D& m = Transform().WorldMatrix();
    if (m.Determinant() == 0.0f)
        return false; // a box scaled to nothing covers nothing
    // Undoing the matrix on the point leaves a plain axis-aligned test however the object is
    // turned; the determinant check above is what makes Inverse usable.
    const Vector2 p = m.Inverse().MultiplyPoint(worldPoint);
    const Rect box = LocalBox();
    // The box of a negative size is the same box.
    const float x0 = std::min(box.x, box.x + box.width), x1 = std::max(box.x, box.x + box.width);
    const float y0 = std::min(box.y, box.y + box.height), y1 = std::max(box.y, box.y + box.height);
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

Rect BoxCollider2D::Bounds() const
{
    const Matrix2D& m = Transform().WorldMatrix();
    const Rect b = LocalBox();
    const Vector2 corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    // Starting from a corner rather than from zero keeps the world origin out of the result.
    Vector2 lo = m.MultiplyPoint(corners[0]);
    Vector2 hi = lo;
    for (const Vector2& c : corners)
    {
        const Vector2 w = m.MultiplyPoint(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::string BoxCollider2D::DebugText() const
{
    return fmt::format("box size=({:g},{:g}) offset=({:g},{:g})", size.x, size.y, offset.x, offset.y);
}

} // namespace engine
