#pragma once
// The SDL2 render backend: draws frames into a window, or into a hidden one for headless
// screenshots, with SDL2_image sprites and SDL2_ttf text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/RenderBackend.h"

// SDL's types stay opaque here, so that including this header does not pull in SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine
{

/// How an SdlBackend is opened.
struct SdlBackendOptions
{
    std::string title = "game-client";
    int width = 1280;
    int height = 720;
    /// Renders into a hidden window under SDL's "dummy" video driver (unless the
    /// SDL_VIDEODRIVER environment variable names another one, such as "offscreen"), with
    /// the software renderer, so that frames are the same on every machine and need no
    /// display. The dummy driver starts in milliseconds; "offscreen" loads EGL first.
    bool offscreen = false;
    /// Draws only the frames a picture is taken of (RenderBackend::DrawNextFrame): a headless
    /// run that wants a few pictures does not pay the software renderer for every frame.
    bool picturesOnly = false;
};

/// Draws the engine's frames with SDL2. Every frame is drawn into a target texture and then
/// copied to the window; two targets take turns, so the previous frame stays intact for
/// SaveScreenshot while the next one is drawn. Images are cached by resource path (a gray
/// copy beside the coloured one once it is drawn gray), fonts per file, pixel size and
/// style, and rendered text textures for as long as consecutive frames draw them.
///
/// Text is drawn in the style's font, "Fonts/<name>" of the resources, or in the default
/// font (a "Fonts/NotoSansCJK-Regular" of the resources, else the system's Noto Sans CJK)
/// when the name is empty or not found. Characters the chosen font has no glyph for are
/// drawn in the system's CJK font, so a line is split into runs of one font each; bold is
/// the font's emboldened style.
class SdlBackend final : public RenderBackend
{
public:
    /// Opens the window and the renderer; null (after one log line saying why) when SDL
    /// cannot, for example without a display.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    using RenderBackend::DrawImage;
    using RenderBackend::DrawText;
    using RenderBackend::MeasureText;

    bool IsVisual() const override { return true; }
    bool DrawsFrames() const override { return !_picturesOnly || _drawNext; }
    bool LastFrameDrawn() const override { return _lastFrameDrawn; }
    void DrawNextFrame() override { _drawNext = true; }
    Vector2 ScreenSize() const override;
    Vector2 NativeScreenSize() const override;
    /// Recreates the two frame targets at the new size; the window keeps its size and each
    /// frame is stretched over it, pointer positions scaled back. Without render targets the
    /// size cannot change (one log line).
    void SetRenderSize(int width, int height, bool fullScreen) override;
    /// Disables the desktop's screen saver (or enables it again).
    void SetKeepAwake(bool keepAwake) override;
    bool PollEvents(Engine& engine) override;

    void BeginFrame(Color clear) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawImage(const Rect& rect, std::string_view image, Color tint, bool grayscale) override;
    void DrawImageFlipped(const Rect& rect, std::string_view image, Color tint, bool flipX, bool flipY) override;
    void DrawImageRotated(const Rect& rect, float degrees, std::string_view image, Color tint, bool flipX) override;
    void DrawText(const Rect& rect, std::string_view text, const TextStyle& style, Color color,
                  TextAlign align) override;
    Vector2 MeasureText(std::string_view text, const TextStyle& style) const override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& path) override;
    void SetVideoFrame(std::string_view texture, int width, int height, const uint8_t* rgba) override;
    void ClearVideoFrame(std::string_view texture) override;

    /// The name of the SDL renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    /// The default font file; empty when none was found (text is then skipped).
    const std::filesystem::path& FontPath() const { return _fontPath; }
    /// The font file a style's font name resolves to (the default font when not found).
    const std::filesystem::path& FontFile(std::string_view name) const;

private:
    struct TextKey
    {
        std::string text;
        std::string font;
        int size = 0;
        bool bold = false;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Left;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash
    {
        size_t operator()(const TextKey& key) const;
    };
    struct TextEntry
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
    };
    struct SdlRect
    {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// The font of a style and the one that stands in for glyphs it lacks (null when there
    /// is none, or when it is the same file).
    struct FontPair
    {
        TTF_Font* primary = nullptr;
        TTF_Font* fallback = nullptr;
    };
    /// A stretch of a line in one font, `x` pixels from the line's left end.
    struct Segment
    {
        TTF_Font* font = nullptr;
        std::string text;
        int x = 0;
        int width = 0;
    };
    struct TextLine
    {
        std::vector<Segment> segments;
        int width = 0;
        int ascent = 0;   // of the tallest font in the line
        int height = 0;   // from the top to the lowest descent
        int skip = 0;     // to the next line's top
    };

    SdlBackend() = default;
    bool Open(const SdlBackendOptions& options);
    SdlRect ToSdl(const Rect& rect) const;
    Vector2 ToScreen(float sdlX, float sdlY) const;
    SDL_Texture* Image(std::string_view image, bool grayscale);
    void CopyImage(const Rect& rect, std::string_view image, Color tint, bool grayscale, int flip, double degrees = 0.0);
    TTF_Font* OpenFont(const std::filesystem::path& file, int size, bool bold) const;
    FontPair Fonts(const TextStyle& style) const;
    std::vector<TextLine> LayOut(std::string_view text, const FontPair& fonts, int wrapWidth) const;
    const TextEntry* Text(const TextKey& key);
    void DrawPlaceholder(const SdlRect& rect, std::string_view label);
    void ApplyClip();
    void EvictText(bool all);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _drawTarget = nullptr;     // the frame being drawn
    SDL_Texture* _finishedTarget = nullptr; // the last finished frame
    SDL_Surface* _finishedCopy = nullptr;   // the last frame, when targets are unsupported
    int _width = 0;          // the frames' size
    int _height = 0;
    int _outputWidth = 0;    // the window's, as the renderer draws into it
    int _outputHeight = 0;
    bool _inFrame = false;
    bool _hasFinishedFrame = false;
    bool _picturesOnly = false;
    bool _drawNext = false;       // the next frame is drawn although pictures only are
    bool _drawing = false;        // the frame in progress is drawn
    bool _lastFrameDrawn = false;
    int64_t _frame = 0;
    bool _videoInitialised = false;
    bool _ttfInitialised = false;
    bool _imgInitialised = false;
    int64_t _activeFinger = -1;             // the touch that drives the pointer, if any

    std::vector<SdlRect> _clips;
    std::unordered_map<std::string, SDL_Texture*> _images;     // null: known to be missing
    std::unordered_map<std::string, SDL_Texture*> _grayImages; // null: known to be missing
    struct VideoTexture
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, VideoTexture> _videoFrames; // by frame texture name
    std::filesystem::path _fontPath;                           // the default font
    std::filesystem::path _fallbackFontPath;                   // for glyphs a font lacks
    mutable std::unordered_map<std::string, std::filesystem::path> _fontFiles; // by name
    mutable std::map<std::tuple<std::string, int, bool>, TTF_Font*> _fonts;   // null: could not open
    std::unordered_map<TextKey, TextEntry, TextKeyHash> _texts;
    // Sizes of measured texts (wrap width 0, left aligned): a layout measures the same words
    // frame after frame, and a measurement walks every glyph through the font.
    mutable std::unordered_map<TextKey, Vector2, TextKeyHash> _measured;
};

} // namespace engine
