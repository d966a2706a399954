/*
 * Advances an age in game time and draws one image per call: the set sprite, else the current
 * frame of the clip named like the object, else the object's name as image key.
 */
#include "engine/SpriteRenderer.h"

#include <fmt/format.h>

#include "engine/EffectClip.h"
#include "engine/GameObject.h"
#include "engine/RenderBackend.h"
#include "engine/Time.h"

namespace engine
{

void SpriteRenderer::Update() { _age += Time::DeltaTime(); }

void SpriteRenderer::DrawWorld(RenderBackend& backend, const Camera& camera)
{
    if (_color.a <= 0.0f)
        return;
    const EffectClip* clip = _sprite.empty() ? EffectClip::Find(GameObject().Name()) : nullptr;
    Rect local = LocalBounds();
    // Scaling position with size keeps the rectangle centred: 1 x 1 at scale 2 goes from corner
    // (-0.5, -0.5) to (-1, -1), size 2 x 2.
    if (clip != nullptr)
        local = {local.x * clip->scale, local.y * clip->scale, local.width * clip->scale, local.height * clip->scale};
    // Combined with the flips by `!=`, so a flip and a mirror on the same axis cancel out.
    bool mirroredX = false;
    bool mirroredY = false;
    const Rect rect = ScreenRect(camera, local, &mirroredX, &mirroredY);
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    if (clip != nullptr)
    {
        // The clip's pictures are drawn untinted but for the alpha: their colours are the art.
        backend.DrawImageFlipped(rect, clip->FrameAt(_age, true), Color(1, 1, 1, _color.a), _flipX != mirroredX,
                                 _flipY != mirroredY);
        return;
    }
    backend.DrawImageFlipped(rect, _sprite.empty() ? std::string_view(GameObject().Name()) : std::string_view(_sprite),
                             _color, _flipX != mirroredX, _flipY != mirroredY);
}

std::string SpriteRenderer::DebugText() const
{
    // Shows "-" without a sprite, even while a clip is playing.
    return fmt::format("sprite={} alpha={:g}{}{}{}", _sprite.empty() ? "-" : _sprite, _color.a, _flipX ? " flipX" : "",
                       _flipY ? " flipY" : "", _material.empty() ? "" : " material=" + _material);
}

} // namespace engine
