/*
 * Makes at most one backend call over the placement's screen rectangle, and writes the texture and
 * colour it draws with as debug text.
 */
#include "engine/ui/RawImage.h"

#include "engine/RenderBackend.h"
#include "engine/ui/UiFormat.h"

namespace engine::ui
{

void RawImage::Draw(RenderBackend& backend, const Placement& placement, float groupAlpha)
{
    const Color color = DrawColor(groupAlpha);
    // A fully transparent image is skipped before the texture is looked at.
    if (color.a <= 0.0f)
        return;
    if (_texture.empty())
        backend.FillRect(placement.ScreenRect(), color);
    else
        backend.DrawImage(placement.ScreenRect(), _texture, color);
}

std::string RawImage::DebugText() const
{
    return (_texture.empty() ? std::string("no-texture") : "texture=" + _texture) + " color=" + FormatColor(GetColor());
}

} // namespace engine::ui
