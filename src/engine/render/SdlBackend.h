#pragma once
// The SDL2 render backend: draws frames into a window, or into a hidden one for headless
// screenshots, with SDL2_image sprites and SDL2_ttf text.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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
};

/// Draws the engine's frames with SDL2. Every frame is drawn into a target texture and then
/// copied to the window; two targets take turns, so the previous frame stays intact for
/// SaveScreenshot while the next one is drawn. Images are cached by resource path, fonts
/// per pixel size, and rendered text textures for as long as consecutive frames draw them.
class SdlBackend final : public RenderBackend
{
public:
    /// Opens the window and the renderer; null (after one log line saying why) when SDL
    /// cannot, for example without a display.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsVisual() const override { return true; }
    Vector2 ScreenSize() const override;
    bool PollEvents(Engine& engine) override;

    void BeginFrame(Color clear) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawImage(const Rect& rect, std::string_view image, Color tint) override;
    void DrawText(const Rect& rect, std::string_view text, int size, Color color, TextAlign align) override;
    Vector2 MeasureText(std::string_view text, int size) const override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& path) override;

    /// The name of the SDL renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    /// The font file text is drawn with; empty when none was found (text is then skipped).
    const std::filesystem::path& FontPath() const { return _fontPath; }

private:
    struct TextKey
    {
        std::string text;
        int size = 0;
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

    SdlBackend() = default;
    bool Open(const SdlBackendOptions& options);
    SdlRect ToSdl(const Rect& rect) const;
    Vector2 ToScreen(float sdlX, float sdlY) const;
    SDL_Texture* Image(std::string_view image);
    TTF_Font* Font(int size) const;
    const TextEntry* Text(const TextKey& key);
    void DrawPlaceholder(const SdlRect& rect, std::string_view label);
    void ApplyClip();
    void EvictText(bool all);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _drawTarget = nullptr;     // the frame being drawn
    SDL_Texture* _finishedTarget = nullptr; // the last finished frame
    SDL_Surface* _finishedCopy = nullptr;   // the last frame, when targets are unsupported
    int _width = 0;
    int _height = 0;
    bool _inFrame = false;
    bool _hasFinishedFrame = false;
    int64_t _frame = 0;
    bool _videoInitialised = false;
    bool _ttfInitialised = false;
    bool _imgInitialised = false;
    int64_t _activeFinger = -1;             // the touch that drives the pointer, if any

    std::vector<SdlRect> _clips;
    std::unordered_map<std::string, SDL_Texture*> _images;   // null: known to be missing
    std::filesystem::path _fontPath;
    mutable std::unordered_map<int, TTF_Font*> _fonts;        // null: could not open
    std::unordered_map<TextKey, TextEntry, TextKeyHash> _texts;
};

} // namespace engine
