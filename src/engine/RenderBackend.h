#pragma once
// The seam between the engine and what draws a frame.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine
{

class Engine;

/// Horizontal alignment of drawn text.
enum class TextAlign
{
    Left,
    Center,
    Right
};

/// How a run of text is drawn. The font is a font resource name: the SDL2 backend opens
/// "Fonts/<font>" and draws with its own CJK-capable font when the name is empty or not
/// found, and for every character the named font has no glyph for.
struct TextStyle
{
    std::string_view font;   // only read during the call it is passed to
    int size = 14;           // pixels
    bool bold = false;
};

/// Image names with this prefix are the frame textures of video players ("video:<clip>"):
/// a backend draws the picture last set for the name, or a labelled placeholder, without
/// looking for an image resource.
inline constexpr std::string_view VideoFramePrefix = "video:";

/// Draws one frame at a time. Coordinates are screen pixels with the origin at the lower
/// left and y up. The headless backend draws nothing; the SDL2 backend opens a window.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;

    /// Whether this backend shows anything (false for the headless one).
    virtual bool IsVisual() const = 0;
    /// Whether a frame's draw calls reach anything: a display, a screenshot, or a test that
    /// counts or records them. When not, the render passes skip drawing (the UI's layout
    /// still runs, so placements are what a drawn frame would have).
    virtual bool DrawsFrames() const { return true; }
    /// Whether the last finished frame was drawn; false where the backend skipped it (see
    /// DrawsFrames), so that a picture of it has to draw it first (Engine::SaveScreenshot).
    virtual bool LastFrameDrawn() const { return true; }
    /// Has the next frame drawn whatever DrawsFrames said before: the one a picture is read from.
    virtual void DrawNextFrame() {}
    virtual Vector2 ScreenSize() const = 0;
    /// The size the backend started at, before any SetRenderSize: the device's own screen.
    virtual Vector2 NativeScreenSize() const { return ScreenSize(); }
    /// Draws the following frames at `width` by `height` pixels (ScreenSize reports it from
    /// now on). A window keeps its own size on the desktop and shows the frames scaled to it;
    /// `fullScreen` is what a phone would be asked for and is only recorded here.
    virtual void SetRenderSize(int width, int height, bool fullScreen)
    {
        (void)width;
        (void)height;
        (void)fullScreen;
    }
    /// Keeps the display from dimming or starting its screen saver while the game runs.
    virtual void SetKeepAwake(bool keepAwake) { (void)keepAwake; }
    /// Pumps window events into the engine's input queue; false when the window closed.
    virtual bool PollEvents(Engine& engine) = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// Draws an image resource ("Sprites/icon_gold") stretched over `rect`, tinted; draws a
    /// labelled placeholder when the image cannot be found. A grayscale image is the
    /// luminance of its pixels, then tinted.
    virtual void DrawImage(const Rect& rect, std::string_view image, Color tint, bool grayscale) = 0;
    void DrawImage(const Rect& rect, std::string_view image, Color tint) { DrawImage(rect, image, tint, false); }
    /// The same, mirrored left to right and/or top to bottom (world sprites, mirrored
    /// figures). A backend that cannot mirror draws it unmirrored.
    virtual void DrawImageFlipped(const Rect& rect, std::string_view image, Color tint, bool flipX, bool flipY)
    {
        (void)flipX;
        (void)flipY;
        DrawImage(rect, image, tint, false);
    }
    /// The same turned by `degrees` counter-clockwise about the rectangle's centre (parts of
    /// figures on their bones), mirrored left to right first when `flipX`. A backend that
    /// cannot turn images draws it unturned.
    virtual void DrawImageRotated(const Rect& rect, float degrees, std::string_view image, Color tint, bool flipX)
    {
        (void)degrees;
        DrawImageFlipped(rect, image, tint, flipX, false);
    }
    /// Draws UTF-8 text in `rect`, wrapped at its width and at line breaks.
    virtual void DrawText(const Rect& rect, std::string_view text, const TextStyle& style, Color color,
                          TextAlign align) = 0;
    /// The same in the backend's own font.
    void DrawText(const Rect& rect, std::string_view text, int size, Color color, TextAlign align)
    {
        DrawText(rect, text, TextStyle{{}, size, false}, color, align);
    }
    /// Width and height the text would take unwrapped (headless: an estimate by size alone).
    virtual Vector2 MeasureText(std::string_view text, const TextStyle& style) const = 0;
    Vector2 MeasureText(std::string_view text, int size) const { return MeasureText(text, TextStyle{{}, size, false}); }
    /// Restricts drawing to `rect` until PopClip (masks and scroll views).
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    /// Sets the picture a video player shows under its frame texture's name ("video:<clip>"):
    /// `rgba` holds width × height RGBA pixels, rows from the top, read during the call only.
    /// A backend that shows no video keeps drawing the placeholder.
    virtual void SetVideoFrame(std::string_view texture, int width, int height, const uint8_t* rgba)
    {
        (void)texture;
        (void)width;
        (void)height;
        (void)rgba;
    }
    /// Forgets the picture of a frame texture (the player stopped).
    virtual void ClearVideoFrame(std::string_view texture) { (void)texture; }
    /// Writes the last finished frame as a PNG; false when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
};

} // namespace engine
