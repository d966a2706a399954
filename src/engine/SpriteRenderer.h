#pragma once
// A picture in the world: backgrounds, shadows, effect quads.

#include <string>

#include "engine/WorldRenderer.h"

namespace engine
{

/// Draws an image resource ("Backgrounds/field_01") over a rectangle of `Size` world units
/// centred on its object, tinted by its colour (alpha included) and mirrored by its flips
/// or by a mirroring world scale. Without an image it plays the generated effect clip named
/// like its object, looping, from when it was enabled (see EffectClip); without either, or
/// when the image cannot be found, the backend draws a labelled placeholder.
class SpriteRenderer : public WorldRenderer
{
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// The material named for the backend (a river's reflection, for example); empty for
    /// the plain sprite.
    const std::string& Material() const { return _material; }
    void SetMaterial(std::string material) { _material = std::move(material); }
    /// The drawn size in the object's local units (1 x 1 by default).
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    /// The drawn rectangle in local units, centred on the object.
    Rect LocalBounds() const { return {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y}; }

    void DrawWorld(RenderBackend& backend, const Camera& camera) override;
    std::string DebugText() const override;

protected:
    void OnEnable() override { _age = 0.0f; }
    void Update() override;

private:
    float _age = 0.0f; // game seconds since enabled, for the effect clip
    std::string _sprite;
    std::string _material;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    Vector2 _size{1.0f, 1.0f};
};

} // namespace engine
