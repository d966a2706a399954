#pragma once
// Test support of the screenshot tests: how much two pictures differ.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine::testing
{

/// The share of pixels of `actual` whose colour differs from `expected` by more than
/// `channelTolerance` on some channel (anti-aliasing of glyphs may move a little between
/// library builds); none when a picture cannot be read or the sizes differ.
inline std::optional<double> DifferingPixelShare(const std::filesystem::path& actual,
                                                 const std::filesystem::path& expected, int channelTolerance)
{
    auto load = [](const std::filesystem::path& file) -> SDL_Surface*
    {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr)
            return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    };
    SDL_Surface* a = load(actual);
    SDL_Surface* e = load(expected);
    std::optional<double> share;
    if (a != nullptr && e != nullptr && a->w == e->w && a->h == e->h)
    {
        long differing = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
            {
                const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
                const auto* pe = static_cast<const uint8_t*>(e->pixels) + y * e->pitch + x * 4;
                for (int c = 0; c < 4; ++c)
                    if (std::abs(int(pa[c]) - int(pe[c])) > channelTolerance)
                    {
                        ++differing;
                        break;
                    }
            }
        share = static_cast<double>(differing) / (a->w * a->h);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(e);
    return share;
}

} // namespace engine::testing
