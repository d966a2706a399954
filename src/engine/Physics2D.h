#pragma once
// Point and ray tests against the 2D box colliders of the loaded scenes.

#include <cstdint>
#include <limits>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace engine
{

class BoxCollider2D;

/// What a ray test hit: the collider, the point where the ray enters it (the origin when it
/// starts inside) and the distance along the ray. Tests true when something was hit.
struct RaycastHit2D
{
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

/// Tests against every active, enabled BoxCollider2D of the loaded scenes on the layers of
/// `layerMask`. Of several hits the nearest wins, then the one nearest the viewer (smaller
/// z), then the one made later (drawn over the earlier one when nothing else tells).
class Physics2D
{
public:
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = Camera::AllLayers);
    static BoxCollider2D* OverlapPoint(Vector2 point, uint32_t layerMask = Camera::AllLayers);
    /// The collider a pointer at a screen point reaches through the cameras: the cameras
    /// are tried from the one drawn last (highest depth), each with its culling mask and
    /// only where its viewport holds the point. The engine's pointer routing asks this
    /// where the UI has no target.
    static BoxCollider2D* PointerRaycast(Vector2 screenPoint);
};

} // namespace engine
