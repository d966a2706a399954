#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/Engine.h"
#include "engine/ImageStore.h"
#include "engine/RenderBackend.h"
#include "engine/Resources.h"
#include "engine/ui/UiFormat.h"

namespace engine::ui
{

namespace
{
struct SizeResolver
{
    Image::SpriteSizeResolver resolver;
};

// Per engine: the resolver reads the engine's bundles and resource folder.
Image::SpriteSizeResolver& Resolver() { return Engine::CurrentLocal<SizeResolver>().resolver; }

uint32_t BigEndian(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Width and height from a PNG's IHDR chunk, which always comes first: of the resource
// folder's file, else of the image store's data under the name (as the backends draw it).
std::optional<Vector2> PngSize(std::string_view sprite)
{
    std::array<unsigned char, 24> head{};
    if (auto path = Resources::Resolve(sprite))
    {
        std::ifstream in(*path, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
            return std::nullopt;
    }
    else if (const ImageStore::Bytes stored = ImageStore::Find(sprite); stored && stored->size() >= head.size())
        std::copy_n(stored->begin(), head.size(), head.begin());
    else
        return std::nullopt;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin()) ||
        !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
        return std::nullopt;
    return Vector2{static_cast<float>(BigEndian(&head[16])), static_cast<float>(BigEndian(&head[20]))};
}

// The same weights as the backends' grayscale images, so a solid gray box matches a gray
// sprite tinted with the same colour.
Color Gray(Color c)
{
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}
} // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetSpriteSizeResolver(SpriteSizeResolver resolver) { Resolver() = std::move(resolver); }

std::optional<Vector2> Image::SpriteSize(std::string_view sprite)
{
    if (sprite.empty())
        return std::nullopt;
    if (Resolver())
        return Resolver()(sprite);
    return PngSize(sprite);
}

bool Image::SetNativeSize()
{
    auto size = SpriteSize(_sprite);
    if (!size)
        return false;
    engine::ui::RectTransform& rt = RectTransform();
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, size->x);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, size->y);
    return true;
}

void Image::Draw(RenderBackend& backend, const Placement& placement, float groupAlpha)
{
    const Color color = DrawColor(groupAlpha);
    if (color.a <= 0.0f)
        return;
    const Rect full = placement.ScreenRect();
    Rect shown = full;
    if (_type == ImageType::Filled && _fillAmount < 1.0f)
    {
        if (_fillAmount <= 0.0f)
            return;
        if (_fillMethod == FillMethod::Horizontal)
        {
            shown.width = full.width * _fillAmount;
            if (_fillOrigin == 1)
                shown.x = full.x + full.width - shown.width;
        }
        else
        {
            shown.height = full.height * _fillAmount;
            if (_fillOrigin == 1)
                shown.y = full.y + full.height - shown.height;
        }
    }
    if (_sprite.empty())
    {
        backend.FillRect(shown, _grayscale ? Gray(color) : color);
        return;
    }
    if (_type == ImageType::Sliced)
    {
        DrawSliced(backend, full, color);
        return;
    }
    if (shown == full)
    {
        backend.DrawImage(full, _sprite, color, _grayscale);
        return;
    }
    // A partly filled sprite is the whole sprite clipped to the filled part, so it does not
    // squash.
    backend.PushClip(shown);
    backend.DrawImage(full, _sprite, color, _grayscale);
    backend.PopClip();
}

// Each of the nine parts is the whole sprite, scaled so that the part's piece of the sprite
// covers the part's piece of the rectangle, and clipped to that piece.
void Image::DrawSliced(RenderBackend& backend, const Rect& full, Color color)
{
    const std::optional<Vector2> size = SpriteSize(_sprite);
    const float drawn = std::min({_sliceDrawn, full.width / 2.0f, full.height / 2.0f});
    if (!size || _sliceSprite <= 0.0f || drawn <= 0.0f || size->x <= 2.0f * _sliceSprite ||
        size->y <= 2.0f * _sliceSprite)
    {
        backend.DrawImage(full, _sprite, color, _grayscale);
        return;
    }
    struct Span
    {
        float clipStart, clipSize, drawStart, drawSize;
    };
    // The three spans of one axis: the near edge, the middle, the far edge.
    const auto spans = [&](float start, float length, float sprite) {
        const float edge = drawn / _sliceSprite;
        const float middle = (length - 2.0f * drawn) / (sprite - 2.0f * _sliceSprite);
        return std::array<Span, 3>{Span{start, drawn, start, sprite * edge},
                                   Span{start + drawn, length - 2.0f * drawn, start + drawn - _sliceSprite * middle,
                                        sprite * middle},
                                   Span{start + length - drawn, drawn, start + length - sprite * edge, sprite * edge}};
    };
    const auto columns = spans(full.x, full.width, size->x);
    const auto rows = spans(full.y, full.height, size->y);
    for (const Span& row : rows)
        for (const Span& column : columns)
        {
            if (column.clipSize <= 0.0f || row.clipSize <= 0.0f)
                continue;
            backend.PushClip({column.clipStart, row.clipStart, column.clipSize, row.clipSize});
            backend.DrawImage({column.drawStart, row.drawStart, column.drawSize, row.drawSize}, _sprite, color,
                              _grayscale);
            backend.PopClip();
        }
}

std::string Image::DebugText() const
{
    std::string s = _sprite.empty() ? "solid" : "sprite=" + _sprite;
    s += " color=" + FormatColor(GetColor());
    if (_type == ImageType::Filled)
        s += " fill=" + FormatNumber(_fillAmount);
    if (_type == ImageType::Sliced)
        s += " sliced=" + FormatNumber(_sliceDrawn);
    if (_grayscale)
        s += " gray";
    if (!RaycastTarget())
        s += " no-raycast";
    return s;
}

} // namespace engine::ui
