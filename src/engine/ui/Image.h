#pragma once
// A sprite or a solid colour in a rectangle.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine::ui
{

/// How an image fills its rectangle: all of it, a part set by the fill amount (gauges), or
/// as a frame whose corners keep their size while its edges and middle stretch (nine-slice).
enum class ImageType
{
    Simple,
    Filled,
    Sliced
};

/// The direction a filled image grows in. Origin 0 is the left (bottom) edge, 1 the right
/// (top) edge.
enum class FillMethod
{
    Horizontal,
    Vertical
};

/// Draws a sprite (a resource name such as "Sprites/icon_gold") stretched over its
/// rectangle, tinted by its colour; without a sprite it is a rectangle of solid colour.
/// The grayscale flag draws it in gray, as disabled controls are shown (see Draw).
class Image : public Graphic
{
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; takes effect for filled images.
    void SetFillAmount(float amount);

    /// A sliced image's border: `spritePixels` of the sprite on each side are its corners and
    /// edges, drawn `drawnPixels` wide whatever the rectangle's size.
    void SetSliceBorder(float spritePixels, float drawnPixels)
    {
        _sliceSprite = spritePixels;
        _sliceDrawn = drawnPixels;
    }

    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool on) { _grayscale = on; }

    /// Sizes the rectangle to the sprite's pixel size; false (and no change) when the
    /// sprite's size is unknown.
    bool SetNativeSize();

    /// The pixel size of a sprite. By default read from the header of the built-in PNG
    /// resource; the resource loader of the client can replace the lookup to reach bundles.
    using SpriteSizeResolver = std::function<std::optional<Vector2>(std::string_view sprite)>;
    static void SetSpriteSizeResolver(SpriteSizeResolver resolver);
    static std::optional<Vector2> SpriteSize(std::string_view sprite);

    /// A gray sprite is drawn by the backend's grayscale draw, tinted as usual; a gray solid
    /// rectangle takes the luminance of its colour.
    void Draw(RenderBackend& backend, const Placement& placement, float groupAlpha) override;
    std::string DebugText() const override;

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    float _sliceSprite = 0.0f;
    float _sliceDrawn = 0.0f;
    bool _grayscale = false;

    void DrawSliced(RenderBackend& backend, const Rect& full, Color color);
};

} // namespace engine::ui
