/*
 * Finds the box collider that a ray, a point or the pointer reaches. Raycast and OverlapPoint hand
 * Nearest a test that gives a distance or nothing; Nearest runs it over the live colliders on the
 * mask and keeps the best by Better. PointerRaycast turns the screen point into a world point for
 * one camera after another and asks OverlapPoint. No state is kept between calls.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/WorldRegistry.h"

namespace engine
{

namespace
{

// One hit during a search; order is its index in the live list and serves as the last tie-break.
struct Candidate
{
    BoxCollider2D* collider;
    float distance;
    float z;
    size_t order;
};

/// Keeps the better of two hits by the rule of Physics2D.
bool Better(const Candidate& a, const Candidate& b)
{
    // At equal distance, z -1 beats z 0; at equal z as well, index 5 beats index 3.
    if (a.distance != b.distance)
        return a.distance < b.distance;
    if (a.z != b.z)
        return a.z < b.z;
    return a.order > b.order;
}

template <typename Test>
std::optional<Candidate> Nearest(uint32_t layerMask, Test&& test)
{
    std::optional<Candidate> best;
    const std::vector<Component*> boxes = WorldRegistry::Live(WorldRegistry::Kind::Collider);
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        // The cast is unchecked, so the Collider kind must list nothing but BoxCollider2D objects.
        auto* box = static_cast<BoxCollider2D*>(boxes[i]);
        if ((layerMask & Camera::LayerBit(box->GameObject().Layer())) == 0)
            continue;
        if (const std::optional<float> d = test(*box))
        {
            const Candidate candidate{box, *d, box->Transform().Position().z, i};
            if (!best || Better(candidate, *best))
                best = candidate;
        }
    }
    return best;
}

/// Where a ray enters a collider's box, as a distance along the (unit) direction; none when
/// it misses within `maxDistance`. Worked out in the box's own space, where the box is
/// axis aligned: an affine map keeps the ray's parameter, so the distance carries over.
std::optional<float> EnterDistance(const BoxCollider2D& box, Vector2 origin, Vector2 direction, float maxDistance)
{
    const Matrix2D& m = box.Transform().WorldMatrix();
    // A zero scale flattens the box and leaves no inverse, so such a box counts as missed.
    if (m.Determinant() == 0.0f)
        return std::nullopt;
    const Matrix2D inv = m.Inverse();
    const Vector2 o = inv.MultiplyPoint(origin);
    const Vector2 d = inv.MultiplyVector(direction);
    const Rect b = box.LocalBox();
    const float lo[2] = {std::min(b.x, b.x + b.width), std::min(b.y, b.y + b.height)};
    const float hi[2] = {std::max(b.x, b.x + b.width), std::max(b.y, b.y + b.height)};
    const float po[2] = {o.x, o.y};
    const float pd[2] = {d.x, d.y};
    // The ray is inside the box from enter to leave, and each axis narrows that span. For a box
    // from -1 to 1 on both axes, origin (-3, 0) and direction (1, 0), x gives 2 and 4 and y
    // changes nothing, so the result is 2; with maxDistance 1.5 the span is empty and the ray
    // misses. Starting at 0 rules out boxes behind the origin.
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 2; ++axis)
    {
        // A ray parallel to this axis has no crossing to divide for: it is within the bounds all
        // along or misses.
        if (pd[axis] == 0.0f)
        {
            if (po[axis] < lo[axis] || po[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - po[axis]) / pd[axis];
        float t1 = (hi[axis] - po[axis]) / pd[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    const float length = direction.Magnitude();
    // The negated comparison refuses a NaN distance as well as a negative one.
    if (length == 0.0f || !(distance >= 0.0f))
        return {};
    const Vector2 unit = direction / length;
    const auto best = Nearest(layerMask, [&](const BoxCollider2D& box) {
        return EnterDistance(box, origin, unit, distance);
    });
    if (!best)
        return {};
    return {best->collider, origin + unit * best->distance, best->distance};
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask)
{
    const auto best = Nearest(layerMask, [&](const BoxCollider2D& box) -> std::optional<float> {
        // Hits share the distance 0, which leaves the choice to z and then to order.
        if (box.OverlapPoint(point))
            return 0.0f;
        return std::nullopt;
    });
    return best ? best->collider : nullptr;
}

BoxCollider2D* Physics2D::PointerRaycast(Vector2 screenPoint)
{
    const std::vector<Camera*> cameras = Camera::AllCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    {
        const Camera& camera = **it;
        if (camera.PixelsPerUnit() <= 0.0f || !camera.PixelRect().Contains(screenPoint))
            continue;
        const Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        // A camera that finds nothing here passes the point on to the one drawn before it.
        if (BoxCollider2D* hit = OverlapPoint(world.XY(), camera.CullingMask()))
            return hit;
    }
    return nullptr;
}

} // namespace engine
