/*
 * Checks SdlBackend from the outside: a test draws a small frame, saves the last finished one as a
 * PNG, loads it again and compares pixels with exact byte colours. Shoot is the usual path for
 * this: it wraps a drawing lambda in BeginFrame and EndFrame and hands back the decoded picture as
 * a Png. Input goes the other way: tests push SDL events, call PollEvents and read what arrived in
 * the engine's input queue. Tests that need resources write them to a temporary directory and
 * point the global resource root at it, which the fixture resets afterwards. Text tests skip
 * themselves when the fonts they need are not installed.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScreenshotFixture.h"

namespace
{

using engine::Color;
using engine::Rect;
using engine::SdlBackend;

// Both sizes are even, so the halves used for clips and for the smaller render size are whole
// pixels: 32 and 24.
constexpr int Width = 64;
constexpr int Height = 48;
// Differs from every colour the tests draw, so a pixel equal to it counts as not drawn on.
const Color Clear = Color::FromBytes(10, 20, 30);
const Color Red = Color::FromBytes(200, 0, 0);
const Color Blue = Color::FromBytes(0, 0, 200);

// Whole byte values, so that pixels can be compared exactly, without a float tolerance.
struct Rgb
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Adding a half before the truncating cast rounds to the nearest byte: a channel that scales to
// 199.99998 gives 200, not 199. This holds for channels from 0 to 1.
Rgb ToRgb(Color c)
{
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

// Stands in the same namespace as Rgb so that GoogleTest finds it by argument-dependent lookup and
// prints colours in failure messages.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A written PNG read back with SDL_image, probed in engine coordinates (y up).
class Png
{
public:
    // A file that cannot be loaded leaves the surface null, which Loaded reports; the size and
    // pixel accessors dereference it, so a test asks Loaded first where loading may fail.
    explicit Png(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.c_str()))
        {
            // RGBA32 means the byte order r, g, b, a in memory on any endianness, which At relies
            // on when it reads bytes 0 to 2 of a pixel.
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no check here. The surface has one
    // owner; a copy would free it twice, hence the deleted copy operations below.
    ~Png() { SDL_FreeSurface(_surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool Loaded() const { return _surface != nullptr; }
    // Inside this class the name hides the constant Width, and Height likewise.
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // Flips the row, since a PNG is stored from the top: in a picture 48 high, yUp 0 reads row 47
    // and yUp 47 reads row 0. Rows are stepped by pitch, because SDL may pad them beyond four
    // bytes a pixel. There is no range check, so both coordinates must lie inside the picture.
    Rgb At(int x, int yUp) const
    {
        const int row = _surface->h - 1 - yUp;
        const auto* p = static_cast<const uint8_t*>(_surface->pixels) + row * _surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // How many pixels inside an engine rectangle differ from `colour`.
    int CountOtherThan(const Rect& r, Rgb colour) const
    {
        // The far edges are exclusive: the rectangle {24, 8, 40, 32} visits x 24 to 63 and y 8 to
        // 39, which is 1280 pixels.
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (!(At(x, y) == colour))
                    ++n;
        return n;
    }

private:
    SDL_Surface* _surface = nullptr;
};

// The base fixtures supply OpenScreen and the members sdl, engine and log that the tests use.
class SdlBackendTest : public engine::testing::ScreenshotFixture<engine::testing::EngineTest>
{
protected:
    void SetUp() override
    {
        OpenScreen(Width, Height);
        // Named after the running test, so that tests do not overwrite each other's pictures.
        shot = std::filesystem::path(::testing::TempDir()) /
               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    }
    // The root is global state: without the reset a later test would look for its resources in
    // this test's directory.
    void TearDown() override { engine::Resources::SetRoot({}); }

    // Draws one frame with `draw` and returns its screenshot.
    template <typename Fn>
    std::unique_ptr<Png> Shoot(Fn&& draw)
    {
        sdl->BeginFrame(Clear);
        draw();
        sdl->EndFrame();
        // Must follow EndFrame, because a screenshot holds the last finished frame. This is an
        // EXPECT since GoogleTest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(sdl->SaveScreenshot(shot));
        // The pixels are decoded into memory here, so a picture stays valid when the next call
        // overwrites the file.
        return std::make_unique<Png>(shot);
    }

    std::filesystem::path shot;
};

TEST_F(SdlBackendTest, OpensOffscreenWithTheSoftwareRenderer)
{
    EXPECT_TRUE(sdl->IsVisual());
    EXPECT_EQ(sdl->ScreenSize(), engine::Vector2(Width, Height));
    EXPECT_EQ(sdl->RendererName(), "software");
}

TEST_F(SdlBackendTest, ScreenshotHasTheScreenSizeAndMapsYUp)
{
    // A red bar along the bottom edge of engine space must land in the PNG's bottom rows.
    auto png = Shoot([&] { sdl->FillRect({0, 0, Width, 8}, Red); });
    ASSERT_TRUE(png->Loaded());
    EXPECT_EQ(png->Width(), Width);
    EXPECT_EQ(png->Height(), Height);

    struct Probe
    {
        int x, y;   // engine pixel, y up
        Rgb expected;
    };
    // The bar fills rows 0 to 7, so the probes at y 7 and 8 straddle its edge and catch a shift by
    // a single row; the corner probes catch a missing flip.
    const std::array<Probe, 4> probes = {{
        {0, 0, ToRgb(Red)},             // lower-left corner
        {Width - 1, 7, ToRgb(Red)},     // top row of the bar
        {Width - 1, 8, ToRgb(Clear)},   // just above it
        {0, Height - 1, ToRgb(Clear)},  // upper-left corner
    }};
    for (const Probe& p : probes)
        EXPECT_EQ(png->At(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

TEST_F(SdlBackendTest, ClipsNarrowEachOtherAndPopRestores)
{
    const Rect left{0, 0, Width / 2, Height};
    const Rect right{Width / 2, 0, Width / 2, Height};
    auto png = Shoot([&] {
        sdl->PushClip(left);
        sdl->PushClip(right);   // disjoint with the left half: nothing may draw
        sdl->FillRect({0, 0, Width, Height}, Blue);
        sdl->PopClip();
        // With the inner clip gone the left half applies again, so red reaches only x 0 to 31 and
        // covers whatever was there.
        sdl->FillRect({0, 0, Width, Height}, Red);
        sdl->PopClip();
        // No clip is left, so this strip crosses the full width; the probe at y 1 on the right
        // side proves it.
        sdl->FillRect({0, 0, Width, 4}, Blue);
    });
    ASSERT_TRUE(png->Loaded());
    EXPECT_EQ(png->At(2, Height / 2), ToRgb(Red));
    // This pixel stays clear only if the two clips were intersected and the empty result blocked
    // drawing. Had the second clip replaced the first, or had an empty clip meant no clip, it
    // would be blue.
    EXPECT_EQ(png->At(Width - 2, Height / 2), ToRgb(Clear));
    EXPECT_EQ(png->At(Width - 2, 1), ToRgb(Blue));
}

TEST_F(SdlBackendTest, ScreenshotIsTheLastFinishedFrame)
{
    SdlBackend& b = *sdl;
    EXPECT_FALSE(b.SaveScreenshot(shot)) << "no frame drawn yet";
    b.BeginFrame(Clear);
    b.FillRect({0, 0, Width, Height}, Red);
    b.EndFrame();
    b.BeginFrame(Clear);
    b.FillRect({0, 0, Width, Height}, Blue);
    // Taken in the middle of the blue frame: the picture must still be the red one, as the blue
    // frame has not ended.
    ASSERT_TRUE(b.SaveScreenshot(shot));
    b.EndFrame();
    Png png(shot);
    ASSERT_TRUE(png.Loaded());
    EXPECT_EQ(png.At(Width / 2, Height / 2), ToRgb(Red));
}

TEST_F(SdlBackendTest, ImagesAreTintedAndMissingOnesDrawAPlaceholderWarnedOnce)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "sdl-backend-resources";
    std::filesystem::create_directories(root / "Sprites");
    // White, because tinting multiplies: the drawn pixels then equal the tint itself. One uniform
    // colour also means that stretching 4x4 to 16x16 blends nothing visible.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(white, nullptr);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white, (root / "Sprites/white.png").c_str()), 0);
    SDL_FreeSurface(white);
    engine::Resources::SetRoot(root);

    const Rect sprite{0, 0, 16, 16};
    const Rect missing{24, 8, 40, 32};
    // The second round draws the same missing image again, so the single warning counted after the
    // loop shows that the miss is remembered.
    for (int frame = 0; frame < 2; ++frame)
    {
        auto png = Shoot([&] {
            // The name carries no extension; it has to resolve to the white.png written above.
            sdl->DrawImage(sprite, "Sprites/white", Color::FromBytes(0, 200, 0));
            sdl->DrawImage(missing, "Sprites/nothing_here", Color::White());
        });
        ASSERT_TRUE(png->Loaded());
        EXPECT_EQ(png->CountOtherThan(sprite, {0, 200, 0}), 0);
        EXPECT_EQ(png->CountOtherThan(missing, ToRgb(Clear)), static_cast<int>(missing.width * missing.height))
            << "the placeholder box covers its rectangle";
    }
    EXPECT_EQ(log.Count("Sprites/nothing_here", engine::LogType::Warning), 1u);
}

TEST_F(SdlBackendTest, AVideoFrameTextureDrawsItsLatestPictureOrAPlaceholder)
{
    const Rect video{8, 8, 32, 24};
    // The prefix marks the name as a video frame rather than the path of an image resource.
    const std::string texture = std::string(engine::VideoFramePrefix) + "cutin.mp4";
    const auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgba;
        // Four by two pixels of four bytes each, 32 bytes in all, matching the size passed to
        // SetVideoFrame below.
        for (int i = 0; i < 4 * 2; ++i)
            rgba.insert(rgba.end(), {r, g, b, 255});
        return rgba;
    };
    auto before = Shoot([&] { sdl->DrawImage(video, texture, Color::White()); });
    // All 32 * 24 = 768 pixels differ from the first picture's red, so finding that red later can
    // only come from the uploaded picture.
    EXPECT_EQ(before->CountOtherThan(video, {200, 0, 0}), static_cast<int>(video.width * video.height))
        << "no picture yet: the placeholder";

    const struct
    {
        std::vector<uint8_t> picture;
        Rgb shown;
    } pictures[] = {{solid(200, 0, 0), {200, 0, 0}}, {solid(0, 0, 200), {0, 0, 200}}};
    // The second round uploads to the same name at the same size, so it fails if the first picture
    // is still shown.
    for (const auto& p : pictures)
    {
        sdl->SetVideoFrame(texture, 4, 2, p.picture.data());
        auto png = Shoot([&] { sdl->DrawImage(video, texture, Color::White()); });
        EXPECT_EQ(png->CountOtherThan(video, p.shown), 0) << "the picture stretched over the rectangle";
    }
    sdl->ClearVideoFrame(texture);
    auto after = Shoot([&] { sdl->DrawImage(video, texture, Color::White()); });
    EXPECT_GT(after->CountOtherThan(video, {0, 0, 200}), 0) << "cleared: the placeholder again";
}

TEST_F(SdlBackendTest, GrayImagesAreTheLuminanceOfTheirPixelsThenTinted)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "sdl-backend-gray";
    std::filesystem::create_directories(root / "Sprites");
    SDL_Surface* orange = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(orange, nullptr);
    SDL_FillRect(orange, nullptr, SDL_MapRGBA(orange->format, 200, 100, 50, 255));
    ASSERT_EQ(IMG_SavePNG(orange, (root / "Sprites/orange.png").c_str()), 0);
    SDL_FreeSurface(orange);
    engine::Resources::SetRoot(root);

    // 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2
    struct Case
    {
        const char* name;
        Rect rect;
        Color tint;
        bool gray;
        Rgb expected;
    };
    // The order matters: colour is drawn between two gray draws of the same image, so a gray
    // conversion that overwrote the coloured texture, or the reverse, would show in the last two
    // cases. The tint applies after the conversion: 124 times full red gives {124, 0, 0}.
    const std::array<Case, 4> cases = {{
        {"gray", {0, 0, 8, 8}, Color::White(), true, {124, 124, 124}},
        {"gray tinted", {8, 0, 8, 8}, Color::FromBytes(255, 0, 0), true, {124, 0, 0}},
        {"colour after gray", {16, 0, 8, 8}, Color::White(), false, {200, 100, 50}},
        {"gray again", {24, 0, 8, 8}, Color::White(), true, {124, 124, 124}},
    }};
    auto png = Shoot([&] {
        for (const Case& c : cases)
            sdl->DrawImage(c.rect, "Sprites/orange", c.tint, c.gray);
        sdl->DrawImage({40, 0, 20, 20}, "Sprites/gone", Color::White(), true);
    });
    ASSERT_TRUE(png->Loaded());
    for (const Case& c : cases)
        EXPECT_EQ(png->CountOtherThan(c.rect, c.expected), 0) << c.name;
    EXPECT_EQ(png->CountOtherThan({40, 0, 20, 20}, ToRgb(Clear)), 400) << "a missing gray image is a placeholder";
    EXPECT_EQ(log.Count("Sprites/gone", engine::LogType::Warning), 1u);
}

// A font of the resources without Hangul: its Latin text is its own, its Hangul the
// system CJK font's.
TEST_F(SdlBackendTest, NamedFontsComeFromTheResourcesAndFallBackPerCharacter)
{
    const std::filesystem::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Both fonts are needed: the Latin one is copied into the resources and the default one must
    // supply the Hangul.
    if (sdl->FontPath().empty() || !std::filesystem::exists(latin))
        GTEST_SKIP() << "needs fonts-noto-cjk and fonts-dejavu-core";
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "sdl-backend-fonts";
    std::filesystem::create_directories(root / "Fonts");
    // The temporary directory may survive from an earlier run, and copy_file throws on an existing
    // file unless told to overwrite it.
    std::filesystem::copy_file(latin, root / "Fonts/Latin.ttf", std::filesystem::copy_options::overwrite_existing);
    engine::Resources::SetRoot(root);

    EXPECT_EQ(sdl->FontFile("Latin"), root / "Fonts/Latin.ttf");
    EXPECT_EQ(sdl->FontFile("Font_ko"), sdl->FontPath());
    // Asked a second time on purpose, so that the log count below shows the failed lookup is not
    // repeated.
    EXPECT_EQ(sdl->FontFile("Font_ko"), sdl->FontPath());
    EXPECT_EQ(log.Count("Fonts/Font_ko"), 1u) << "a missing font is reported once";

    const engine::TextStyle own{"Latin", 20, false};
    const engine::TextStyle fallback{"", 20, false};
    const float latinWord = sdl->MeasureText("Reward", own).x;
    const float hangul = sdl->MeasureText("게임", fallback).x;
    EXPECT_NE(latinWord, sdl->MeasureText("Reward", fallback).x) << "Latin text is drawn in the named font";
    EXPECT_EQ(sdl->MeasureText("게임", own).x, hangul) << "Hangul comes from the CJK font";
    // Exact equality works because each run's width is a whole number of pixels and the line's
    // width is their sum.
    EXPECT_EQ(sdl->MeasureText("Reward게임", own).x, latinWord + hangul) << "one run per font";

    // Counts the pixels that text changed, including the soft edges of its glyphs, as a measure of
    // how much was drawn.
    auto ink = [&](std::string_view text, const engine::TextStyle& style) {
        const Rect box{0, 0, Width, Height};
        auto png = Shoot([&] { sdl->DrawText(box, text, style, Color::White(), engine::TextAlign::Center); });
        return png->CountOtherThan(box, ToRgb(Clear));
    };
    // The same glyph is drawn whichever font asked for it (a missing glyph would be a box).
    const int drawnOwn = ink("게", own);
    EXPECT_GT(drawnOwn, 20);
    EXPECT_EQ(drawnOwn, ink("게", fallback));
    EXPECT_GT(ink("Rew", engine::TextStyle{"Latin", 20, true}), ink("Rew", own) + 10) << "bold strokes are thicker";
}

TEST_F(SdlBackendTest, TextWrapsAtTheRectangleWidthAfterASpace)
{
    if (sdl->FontPath().empty())
        GTEST_SKIP() << "no CJK font installed";
    const std::string text = "go go go go go";
    const engine::Vector2 line = sdl->MeasureText(text, 14);
    // These two checks guard the test itself: the whole text must overflow 64 pixels, or nothing
    // would wrap, while two words must fit, so that a break after a space is possible.
    ASSERT_GT(line.x, Width) << "the text must be too wide for one line";
    ASSERT_LT(sdl->MeasureText("go go", 14).x, Width);

    // Rows with ink, bottom and top: wrapped text spans more than one line's height.
    auto png = Shoot([&] { sdl->DrawText({0, 0, Width, Height}, text, 14, Color::White(), engine::TextAlign::Left); });
    ASSERT_TRUE(png->Loaded());
    // The start values make an empty picture fail: with no ink the span below is -1 - 48 + 1 =
    // -48, which is not greater than a line's height.
    int lowest = Height;
    int highest = -1;
    for (int y = 0; y < Height; ++y)
        if (png->CountOtherThan({0, static_cast<float>(y), Width, 1}, ToRgb(Clear)) > 0)
        {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    EXPECT_GT(highest - lowest + 1, static_cast<int>(line.y));
    EXPECT_EQ(png->CountOtherThan({Width - 2, 0, 2, Height}, ToRgb(Clear)), 0) << "no line runs past the edge";
}

TEST_F(SdlBackendTest, DrawsAndMeasuresCjkText)
{
    if (sdl->FontPath().empty())
        GTEST_SKIP() << "no CJK font installed";
    const std::string text = "게임 クライアント 游戏";
    const engine::Vector2 size = sdl->MeasureText(text, 16);
    // The text has ten full-width characters and two spaces, so eight times the font size leaves
    // slack for the font's metrics and still fails if a script were dropped.
    EXPECT_GT(size.x, 16.0f * 8);
    EXPECT_GE(size.y, 16.0f);
    // Doubling the size should about double the width; 1.8 leaves room for glyph advances rounded
    // to whole pixels.
    EXPECT_GT(sdl->MeasureText(text, 32).x, size.x * 1.8f);
    // Measured again (from the backend's cache), each style keeps its own size.
    EXPECT_EQ(sdl->MeasureText(text, 16), size);
    EXPECT_GT(sdl->MeasureText(text, 32).x, size.x * 1.8f);
    // A trailing space counts towards the measured width.
    EXPECT_GT(sdl->MeasureText("게임 ", 16).x, sdl->MeasureText("게임", 16).x);

    const Rect box{0, 0, Width, Height};
    auto png = Shoot([&] { sdl->DrawText(box, "게임", 20, Color::White(), engine::TextAlign::Center); });
    ASSERT_TRUE(png->Loaded());
    EXPECT_GT(png->CountOtherThan(box, ToRgb(Clear)), 20);
    // Centred: the left and right edges stay empty.
    EXPECT_EQ(png->CountOtherThan({0, 0, 8, Height}, ToRgb(Clear)), 0);
    EXPECT_EQ(png->CountOtherThan({Width - 8, 0, 8, Height}, ToRgb(Clear)), 0);
}

TEST_F(SdlBackendTest, PollEventsFeedsTheEngineInputQueue)
{
    using Kind = engine::InputEvent::Kind;
    struct Case
    {
        const char* name;
        SDL_Event event;
        Kind kind;
        engine::Vector2 position;   // for pointer events, engine space
        engine::Key key;            // for key events
    };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 5;
    // Copied from the press, so the release has the same button and position.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "가", sizeof(text.text.text));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window, so 0.25 and 0.5 become 16 and 24 on
    // the 64x48 screen.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;

    // Mouse positions are expected at the pixel's centre with y turned up: SDL's (10, 5) becomes
    // (10.5, 48 - 5.5) = (10.5, 42.5).
    const std::array<Case, 5> cases = {{
        {"mouse down", down, Kind::PointerDown, {10.5f, Height - 5.5f}, {}},
        {"mouse up", up, Kind::PointerUp, {10.5f, Height - 5.5f}, {}},
        {"escape", escape, Kind::KeyDown, {}, engine::Key::Escape},
        {"text", text, Kind::Text, {}, {}},
        {"finger", finger, Kind::PointerDown, {Width * 0.25f, Height * 0.5f}, {}},
    }};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the size check counts only what this event produced.
        engine->InputData().queue.clear();
        // SDL_PushEvent takes a pointer to a mutable event, and the table is const.
        SDL_Event e = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_TRUE(sdl->PollEvents(*engine));
        // A finger is a touch first, then the pointer it drives; everything else is one event.
        const bool isFinger = c.event.type == SDL_FINGERDOWN;
        ASSERT_EQ(engine->InputData().queue.size(), isFinger ? 2u : 1u);
        if (isFinger)
        {
            const engine::InputEvent& touch = engine->InputData().queue.front();
            EXPECT_EQ(touch.kind, Kind::TouchDown);
            EXPECT_EQ(touch.finger, 7);
            EXPECT_EQ(touch.position, c.position);
        }
        // The last entry is the pointer event in the finger case and the only entry in the others,
        // so the checks below serve both.
        const engine::InputEvent& got = engine->InputData().queue.back();
        EXPECT_EQ(got.kind, c.kind);
        if (c.kind == Kind::PointerDown || c.kind == Kind::PointerUp)
            EXPECT_EQ(got.position, c.position);
        if (c.kind == Kind::KeyDown)
            EXPECT_EQ(got.key, c.key);
        if (c.kind == Kind::Text)
            EXPECT_EQ(got.text, "가");
    }

    // Records the focus calls in order, so a missing, doubled or swapped one shows up in a single
    // comparison.
    struct FocusWatch : engine::Component
    {
        std::vector<bool> seen;
        void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
    };
    auto* watch = engine::GameObject::Create("FocusWatch")->AddComponent<FocusWatch>();
    for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
    {
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = change;
        ASSERT_EQ(SDL_PushEvent(&focus), 1);
    }
    // One call has to drain both queued events and pass them on to components in the order they
    // were pushed.
    EXPECT_TRUE(sdl->PollEvents(*engine));
    EXPECT_EQ(watch->seen, (std::vector<bool>{false, true}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(sdl->PollEvents(*engine)) << "closing the window ends the run";
}

// A backend that draws pictures only skips every frame until a picture is asked for; the
// engine then draws the frame from the state the last update left, so the picture is the one
// a backend drawing every frame would have read.
class PicturesOnlyTest : public engine::testing::EngineTest
{
};

TEST_F(PicturesOnlyTest, DrawsOnlyTheFrameAPictureIsTakenOf)
{
    // Fills title, width, height and offscreen in declaration order; picturesOnly is set by name
    // below.
    engine::SdlBackendOptions options{"pictures", Width, Height, true};
    options.picturesOnly = true;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    // The reference is taken before ownership moves to the engine. Moving the unique_ptr does not
    // move the backend, so it stays valid for as long as the engine keeps it.
    SdlBackend& sdl = *backend;
    engine->SetRenderBackend(std::move(backend));

    // Each update darkens the red; each drawn frame counts itself.
    struct Counter : engine::Component
    {
        int updates = 0;
        int renders = 0;
        void Update() override { ++updates; }
        void OnRender(engine::RenderBackend& b) override
        {
            ++renders;
            // The red tells which update the picture shows: after five it is 250 - 50 = 200, while
            // one update fewer or more would give 210 or 190. The value fits a byte for up to 25
            // updates, and the test runs 7.
            b.FillRect({0, 0, Width, Height}, Color::FromBytes(static_cast<uint8_t>(250 - updates * 10), 0, 0));
        }
    };
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    engine->RunFrames(5, 1.0 / 60.0);
    EXPECT_EQ(counter->renders, 0) << "no frame is drawn before a picture is asked for";
    EXPECT_FALSE(sdl.LastFrameDrawn());

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "pictures_only.png";
    // Asks the engine rather than the backend, since the skipped frame has to be drawn first and
    // that takes the components' OnRender.
    ASSERT_TRUE(engine->SaveScreenshot(shot));
    EXPECT_EQ(counter->renders, 1);
    EXPECT_EQ(counter->updates, 5) << "drawing the picture's frame runs no update";
    Png png(shot);
    ASSERT_TRUE(png.Loaded());
    EXPECT_EQ(png.At(Width / 2, Height / 2), (Rgb{200, 0, 0}));

    // A second picture of the same frame reads the drawn one; later frames are skipped again.
    ASSERT_TRUE(engine->SaveScreenshot(shot));
    EXPECT_EQ(counter->renders, 1);
    // The request covered one frame only: these two updates run without a render.
    engine->RunFrames(2, 1.0 / 60.0);
    EXPECT_EQ(counter->renders, 1);
}

} // namespace

TEST_F(SdlBackendTest, ARenderSizeSmallerThanTheWindowScalesFramesAndPointers)
{
    // Frames become 32x24 while the window stays 64x48, so each frame pixel covers two by two
    // window pixels.
    sdl->SetRenderSize(Width / 2, Height / 2, true);
    EXPECT_EQ(sdl->ScreenSize(), engine::Vector2(Width / 2, Height / 2));
    EXPECT_EQ(sdl->NativeScreenSize(), engine::Vector2(Width, Height)) << "the window keeps its size";

    auto png = Shoot([&] { sdl->FillRect({0, 0, Width / 2.0f, 4}, Red); });
    ASSERT_TRUE(png->Loaded());
    // Screenshots have the frame's size, not the window's.
    EXPECT_EQ(png->Width(), Width / 2);
    EXPECT_EQ(png->Height(), Height / 2);
    EXPECT_EQ(png->At(0, 0), ToRgb(Red));

    // Window pixel (9, 5) is frame pixel (4.75, 2.75) from the top: y up from the frame's bottom.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 9;
    down.button.y = 5;
    engine->InputData().queue.clear();
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    EXPECT_TRUE(sdl->PollEvents(*engine));
    ASSERT_EQ(engine->InputData().queue.size(), 1u);
    // (9 + 0.5) / 2 = 4.75 and (5 + 0.5) / 2 = 2.75, so y is 24 - 2.75 = 21.25. These values are
    // exact in binary, so comparing floats for equality is sound.
    EXPECT_EQ(engine->InputData().queue.front().position, engine::Vector2(4.75f, Height / 2 - 2.75f));
    sdl->SetKeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // SDL keeps this setting for the whole video subsystem, so the test ends with the screen saver
    // enabled again.
    sdl->SetKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}
