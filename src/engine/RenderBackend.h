#pragma once
// The seam between the engine and what draws a frame.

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

/// Draws one frame at a time. Coordinates are screen pixels with the origin at the lower
/// left and y up. The headless backend draws nothing; the SDL2 backend opens a window.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;

    /// Whether this backend shows anything (false for the headless one).
    virtual bool IsVisual() const = 0;
    virtual Vector2 ScreenSize() const = 0;
    /// Pumps window events into the engine's input queue; false when the window closed.
    virtual bool PollEvents(Engine& engine) = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// Draws an image resource ("Sprites/icon_gold") stretched over `rect`, tinted; draws a
    /// labelled placeholder when the image cannot be found.
    virtual void DrawImage(const Rect& rect, std::string_view image, Color tint) = 0;
    /// Draws UTF-8 text in `rect` at a pixel size; CJK text uses a CJK-capable font.
    virtual void DrawText(const Rect& rect, std::string_view text, int size, Color color, TextAlign align) = 0;
    /// Width and height the text would take at this size (headless: an estimate).
    virtual Vector2 MeasureText(std::string_view text, int size) const = 0;
    /// Restricts drawing to `rect` until PopClip (masks and scroll views).
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    /// Writes the last finished frame as a PNG; false when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
};

} // namespace engine
