/*
 * Keeps a world renderer registered from construction to destruction, and turns its local
 * rectangles into screen boxes through a given camera, which the placeholder drawing then fills
 * and labels.
 */
#include "engine/WorldRenderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/WorldRegistry.h"

namespace engine
{

// The registry keeps the address of `_registrySlot` and rewrites it when a removal moves this
// entry, so the object must stay at one address.
WorldRenderer::WorldRenderer() { WorldRegistry::Add(this, WorldRegistry::Kind::Renderer, _registrySlot); }

// With three entries, removing slot 0 moves the last one there and sets its field to 0, so the
// slot must be read now, not remembered from earlier.
WorldRenderer::~WorldRenderer() { WorldRegistry::Remove(WorldRegistry::Kind::Renderer, _registrySlot); }

Rect WorldRenderer::ScreenRect(const Camera& camera, const Rect& local, bool* mirroredX, bool* mirroredY) const
{
    const engine::Transform& t = Transform();
    const Vector2 corners[4] = {{local.x, local.y},
                                {local.x + local.width, local.y},
                                {local.x, local.y + local.height},
                                {local.x + local.width, local.y + local.height}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i)
    {
        const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint(corners[i]));
        // The first corner seeds the bounds; starting from the zeros would stretch the box to the
        // screen origin.
        minX = i == 0 ? s.x : std::min(minX, s.x);
        maxX = i == 0 ? s.x : std::max(maxX, s.x);
        minY = i == 0 ? s.y : std::min(minY, s.y);
        maxY = i == 0 ? s.y : std::max(maxY, s.y);
    }
    // The local x axis pointing left on screen mirrors left to right, and likewise for y.
    const Matrix2D& m = t.WorldMatrix();
    if (mirroredX)
        *mirroredX = m.a < 0.0f;
    if (mirroredY)
        *mirroredY = m.d < 0.0f;
    return {minX, minY, maxX - minX, maxY - minY};
}

void WorldRenderer::DrawPlaceholder(RenderBackend& backend, const Camera& camera, const Rect& local, Color fill,
                                    std::string_view label) const
{
    const Rect rect = ScreenRect(camera, local);
    if (rect.width <= 0.0f || rect.height <= 0.0f || fill.a <= 0.0f)
        return;
    backend.FillRect(rect, fill);
    // Text size is a quarter of the box height, held to 8..14: height 40 gives 10, height 100
    // gives 14. The label shares the fill's alpha, so both fade together.
    if (!label.empty())
        backend.DrawText(rect, label, std::clamp(static_cast<int>(rect.height / 4), 8, 14),
                         Color(1.0f, 1.0f, 1.0f, fill.a), TextAlign::Center);
}

} // namespace engine
