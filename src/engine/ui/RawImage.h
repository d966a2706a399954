#pragma once
// A texture (a picture loaded at run time) in a rectangle.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui
{

/// Draws a texture by resource name stretched over its rectangle, tinted; without a texture
/// it draws a rectangle of its colour.
class RawImage : public Graphic
{
public:
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }

    void Draw(RenderBackend& backend, const Placement& placement, float groupAlpha) override;
    std::string DebugText() const override;

private:
    std::string _texture;
};

} // namespace engine::ui
