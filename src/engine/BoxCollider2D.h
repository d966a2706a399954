#pragma once
// A rectangle of an object that taps and 2D ray tests can hit.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine
{

/// A box of `size` local units centred `offset` from its object, turned, scaled and
/// mirrored with the object's world matrix. Physics2D's point and ray tests and the pointer
/// routing (after the UI) find it while it is active and enabled, on the layers asked for.
class BoxCollider2D final : public Component
{
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    Vector2 size{1.0f, 1.0f};
    Vector2 offset;

    /// The box in local units.
    Rect LocalBox() const { return {offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y}; }
    /// Whether a world point lies inside the box (edges included).
    bool OverlapPoint(Vector2 worldPoint) const;
    /// The world-space bounding box.
    Rect Bounds() const;

    std::string DebugText() const override;

private:
    size_t _registrySlot = 0;
};

} // namespace engine
