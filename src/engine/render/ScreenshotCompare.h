#pragma once
// Test support for screenshot tests: comparing a rendered PNG with a stored one, within a
// per-channel tolerance. Only the SDL-linked screenshot programs include this.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing
{

/// How two pictures differ: `error` says why they could not be compared (unreadable, of
/// different sizes); otherwise `differing` pixels have a channel further apart than the
/// tolerance, `fraction` of all pixels.
struct PictureDifference
{
    std::string error;
    long differing = 0;
    double fraction = 0.0;
};

/// The colour of one pixel of a test picture.
struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

/// Writes a `w` x `h` PNG (making its folder) whose pixel (x, y) is `colour(x, y)`, so that a
/// screenshot test draws its own art; false when it cannot be written.
template <class Colour>
inline bool WriteTestPicture(const std::filesystem::path& file, int w, int h, Colour colour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr)
        return false;
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const Rgba c = colour(x, y);
            uint8_t* p = pixels + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool written = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return written;
}

inline SDL_Surface* LoadRgba(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

inline PictureDifference ComparePictures(const std::filesystem::path& actual, const std::filesystem::path& expected,
                                         int channelTolerance)
{
    PictureDifference result;
    SDL_Surface* a = LoadRgba(actual);
    SDL_Surface* e = LoadRgba(expected);
    if (a == nullptr || e == nullptr)
        result.error = "cannot read " + (a == nullptr ? actual : expected).string();
    else if (a->w != e->w || a->h != e->h)
        result.error = "the pictures differ in size";
    else
    {
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
            {
                const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
                const auto* pe = static_cast<const uint8_t*>(e->pixels) + y * e->pitch + x * 4;
                for (int c = 0; c < 4; ++c)
                    if (std::abs(int(pa[c]) - int(pe[c])) > channelTolerance)
                    {
                        ++result.differing;
                        break;
                    }
            }
        result.fraction = static_cast<double>(result.differing) / (static_cast<double>(a->w) * a->h);
    }
    if (a != nullptr)
        SDL_FreeSurface(a);
    if (e != nullptr)
        SDL_FreeSurface(e);
    return result;
}

/// The outcome of a comparison with a stored reference picture: `storedNew` when there was
/// none yet and `actual` became the reference (the test is then skipped), else how they differ.
struct StoredPictureCheck
{
    bool storedNew = false;
    PictureDifference difference;
};

inline StoredPictureCheck CompareWithStoredPicture(const std::filesystem::path& actual,
                                                   const std::filesystem::path& expected, int channelTolerance)
{
    StoredPictureCheck check;
    if (!std::filesystem::exists(expected))
    {
        std::filesystem::create_directories(expected.parent_path());
        std::filesystem::copy_file(actual, expected, std::filesystem::copy_options::overwrite_existing);
        check.storedNew = true;
        return check;
    }
    check.difference = ComparePictures(actual, expected, channelTolerance);
    return check;
}

} // namespace engine::testing

/// In a screenshot test: compares the saved frame `actual` with the stored picture
/// `expected`, storing it and skipping the test when no reference exists yet.
#define GC_EXPECT_STORED_PICTURE(actual, expected, channelTolerance, allowedFraction)                                \
    do                                                                                                               \
    {                                                                                                                \
        const ::engine::testing::StoredPictureCheck gcCheck_ =                                                     \
            ::engine::testing::CompareWithStoredPicture((actual), (expected), (channelTolerance));                   \
        if (gcCheck_.storedNew)                                                                                      \
            GTEST_SKIP() << "stored a new reference picture at " << (expected) << "; commit it";                    \
        ASSERT_TRUE(gcCheck_.difference.error.empty()) << gcCheck_.difference.error;                                \
        EXPECT_LE(gcCheck_.difference.fraction, (allowedFraction))                                                   \
            << gcCheck_.difference.differing << " pixels differ; the new picture is at " << (actual);             \
    } while (false)

