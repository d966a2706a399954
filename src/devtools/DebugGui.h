#pragma once
// A small immediate-mode drawing layer for the developer overlay: boxes, labels, buttons and
// a scroll view, drawn straight through the render backend.

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine
{
class RenderBackend;
}

namespace devtools
{

/// Where a label's text sits in its rectangle.
enum class GuiAlign
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleCenter,
};

/// How a label, box or button writes its text. Text is never wrapped: lines break only
/// at line breaks.
struct GuiStyle
{
    int fontSize = 14;
    bool bold = false;
    engine::Color textColor = engine::Color::White();
    GuiAlign alignment = GuiAlign::UpperLeft;
};

/// The look of the controls. Scroll bars are drawn at the right and bottom edge of a scroll
/// view whose content is taller or wider than the view; their thumbs have a fixed size.
struct GuiSkin
{
    float scrollbarWidth = 15.0f;
    float thumbWidth = 15.0f;
    float thumbHeight = 15.0f;
    engine::Color box = engine::Color(0.1f, 0.1f, 0.1f, 0.55f);
    engine::Color button = engine::Color(0.42f, 0.42f, 0.45f, 0.9f);
    engine::Color scrollbar = engine::Color(0.15f, 0.15f, 0.15f, 0.8f);
    engine::Color thumb = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
};

/// Immediate-mode controls. The caller runs the same control code twice a frame: once in the
/// input pass (from Update), where a button returns true when a press was released on it and
/// scroll views follow drags, and once in the draw pass (from rendering), where the controls
/// are drawn and nothing returns true. Rectangles are screen pixels from the top left, y down;
/// the layer turns them into the backend's coordinates (lower left, y up).
///
/// Pointer input is read by the caller and handed over as clicks and drags before the input
/// pass. The rectangles of the buttons and scroll views drawn last are kept, so the caller can
/// tell the UI below which points the overlay takes (HitsControl).
class DebugGui
{
public:
    GuiSkin& Skin() { return _skin; }
    engine::Vector2 ScreenSize() const { return _screen; }

    /// A press released at `point` without moving away from where it went down.
    void AddClick(engine::Vector2 point);
    /// The pointer moved by `delta` while held after going down at `pressPoint`.
    void AddDrag(engine::Vector2 pressPoint, engine::Vector2 delta);

    void BeginInputPass(engine::Vector2 screenSize);
    void BeginDrawPass(engine::RenderBackend& backend);
    /// Ends either pass: the input pass drops the events it was given, the draw pass keeps
    /// the rectangles of its controls for HitsControl.
    void EndPass();

    /// Whether a point lies on a button or scroll view of the last draw pass.
    bool HitsControl(engine::Vector2 point) const;

    /// A filled rectangle with a title at its top centre.
    void Box(const engine::Rect& rect, std::string_view text, const GuiStyle& style);
    void Label(const engine::Rect& rect, std::string_view text, const GuiStyle& style);
    /// A button tinted by `tint`, its text in the middle; true in the input pass when clicked.
    bool Button(const engine::Rect& rect, std::string_view text, const GuiStyle& style,
                engine::Color tint = engine::Color::White());
    /// Starts a scroll view at `position` over content of `view`'s size (its position is the
    /// content's offset); controls up to EndScrollView are placed in the content and clipped
    /// to the view. Returns the scroll position, moved by drags and kept in range.
    engine::Vector2 BeginScrollView(const engine::Rect& position, engine::Vector2 scroll, const engine::Rect& view);
    void EndScrollView();

private:
    struct Drag
    {
        engine::Vector2 pressPoint;
        engine::Vector2 delta;
    };
    struct Scroll
    {
        engine::Rect visible;        // on the screen, scroll bars excluded
        engine::Vector2 offset;      // added to rectangles of the content
    };

    bool Drawing() const { return _backend != nullptr; }
    /// `rect` of the current content on the screen.
    engine::Rect Place(const engine::Rect& rect) const;
    /// `rect` cut to the scroll view being filled, if any.
    engine::Rect Visible(const engine::Rect& screenRect) const;
    engine::Rect ToBackend(const engine::Rect& screenRect) const;
    void Fill(const engine::Rect& screenRect, engine::Color color);
    void Text(const engine::Rect& screenRect, std::string_view text, const GuiStyle& style);

    GuiSkin _skin;
    engine::Vector2 _screen{1280, 720};
    engine::RenderBackend* _backend = nullptr;  // during the draw pass only
    std::vector<engine::Vector2> _clicks;
    std::vector<Drag> _drags;
    std::vector<Scroll> _scrolls;
    std::vector<engine::Rect> _controls;        // being drawn
    std::vector<engine::Rect> _lastControls;    // of the last draw pass
};

} // namespace devtools
