#include "engine/SpriteRenderer.h"

#include <fmt/format.h>

#include "engine/RenderBackend.h"

namespace engine
{

void SpriteRenderer::DrawWorld(RenderBackend& backend, const Camera& camera)
{
    if (_color.a <= 0.0f)
        return;
    bool mirroredX = false;
    bool mirroredY = false;
    const Rect rect = ScreenRect(camera, LocalBounds(), &mirroredX, &mirroredY);
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    backend.DrawImageFlipped(rect, _sprite.empty() ? std::string_view(GameObject().Name()) : std::string_view(_sprite),
                             _color, _flipX != mirroredX, _flipY != mirroredY);
}

std::string SpriteRenderer::DebugText() const
{
    return fmt::format("sprite={} alpha={:g}{}{}", _sprite.empty() ? "-" : _sprite, _color.a, _flipX ? " flipX" : "",
                       _flipY ? " flipY" : "");
}

} // namespace engine
