/*
 * Runs the same control calls in two passes, told apart by whether a backend is set. In the input
 * pass the controls read the queued clicks and drags; in the draw pass they paint and record the
 * rectangles that HitsControl later tests. A stack of open scroll views supplies the offset and
 * the visible area for whatever is placed inside them. All of this works in top-left coordinates,
 * and ToBackend flips them just before a backend call.
 */
#include "devtools/DebugGui.h"

#include <algorithm>

#include "engine/RenderBackend.h"

namespace devtools
{

using engine::Color;
using engine::Intersect;
using engine::Rect;
using engine::Vector2;

namespace
{

// Multiplies channel by channel, alpha included, so white leaves the base colour as it is.
Color Tinted(Color base, Color tint) { return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a}; }

} // namespace

void DebugGui::AddClick(Vector2 point) { _clicks.push_back(point); }

void DebugGui::AddDrag(Vector2 pressPoint, Vector2 delta) { _drags.push_back({pressPoint, delta}); }

// The null backend is what marks this as the input pass. The queued clicks and drags are kept, as
// they are what the pass is about to read.
void DebugGui::BeginInputPass(Vector2 screenSize)
{
    _backend = nullptr;
    _screen = screenSize;
    _scrolls.clear();
}

// Empties the list being recorded but not _lastControls, so HitsControl keeps answering from the
// previous draw until EndPass swaps the two.
void DebugGui::BeginDrawPass(engine::RenderBackend& backend)
{
    _backend = &backend;
    _screen = backend.ScreenSize();
    _scrolls.clear();
    _controls.clear();
}

// _backend is reset last, because EndScrollView and the branch below both use it to tell which
// pass is ending. Events queued during a draw pass stay for the next input pass.
void DebugGui::EndPass()
{
    // A scroll view left open would keep its clip on the backend.
    while (!_scrolls.empty())
        EndScrollView();
    if (Drawing())
        _lastControls.swap(_controls);
    else
    {
        _clicks.clear();
        _drags.clear();
    }
    _backend = nullptr;
}

bool DebugGui::HitsControl(Vector2 point) const
{
    return std::any_of(_lastControls.begin(), _lastControls.end(), [&](const Rect& r) { return r.Contains(point); });
}

// The innermost offset is enough: BeginScrollView places its own rectangle through the outer view
// first, so outer offsets are already included.
Rect DebugGui::Place(const Rect& rect) const
{
    if (_scrolls.empty())
        return rect;
    const Vector2 o = _scrolls.back().offset;
    return {rect.x + o.x, rect.y + o.y, rect.width, rect.height};
}

// The innermost area was itself cut to the outer one when it was pushed, so one intersection
// covers nested views.
Rect DebugGui::Visible(const Rect& screenRect) const
{
    return _scrolls.empty() ? screenRect : Intersect(screenRect, _scrolls.back().visible);
}

// Example: on a screen 720 high, y 10 with height 20 becomes 720 - 10 - 20 = 690, the lower edge
// counted from the bottom.
Rect DebugGui::ToBackend(const Rect& r) const { return {r.x, _screen.y - r.y - r.height, r.width, r.height}; }

// Needs a backend, so it may be called in the draw pass only; the same holds for Text.
void DebugGui::Fill(const Rect& screenRect, Color color) { _backend->FillRect(ToBackend(screenRect), color); }

void DebugGui::Text(const Rect& r, std::string_view text, const GuiStyle& style)
{
    if (text.empty() || style.fontSize <= 0)
        return;
    const engine::TextStyle font{{}, style.fontSize, style.bold};
    // Measured once from a fixed sample, so that every line has the same height whatever letters
    // it contains.
    const float lineHeight = _backend->MeasureText("Ag", font).y;
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    float top = r.y;
    if (style.alignment == GuiAlign::MiddleCenter)
        top += (r.height - lineHeight * static_cast<float>(lines)) * 0.5f;
    // Line by line, so that a long text (the game log) costs only the lines in view.
    const Rect clip = Visible(_screen.x > 0 ? Rect{0, 0, _screen.x, _screen.y} : r);
    size_t start = 0;
    // `<=` lets a text that ends in a line break yield one last empty line, matching the count
    // above. After the final line start is size + 1, which ends the loop.
    for (size_t i = 0; start <= text.size(); ++i)
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const float y = top + lineHeight * static_cast<float>(i);
        // Advanced before the checks below, so a skipped line still moves the loop on.
        start = end + 1;
        // Lines only go downwards, so the first one below the clip ends the work; those above it
        // are skipped without being measured.
        if (y >= clip.y + clip.height)
            break;
        if (line.empty() || y + lineHeight <= clip.y)
            continue;
        const float width = _backend->MeasureText(line, font).x;
        float x = r.x;
        if (style.alignment == GuiAlign::UpperCenter || style.alignment == GuiAlign::MiddleCenter)
            x += (r.width - width) * 0.5f;
        else if (style.alignment == GuiAlign::UpperRight)
            x += r.width - width;
        // A little wider than measured, so that the backend never wraps the line.
        _backend->DrawText(ToBackend({x, y, width + 2.0f, lineHeight}), line, font, style.textColor,
                           engine::TextAlign::Left);
    }
}

// Draws only, and records no rectangle, so a box by itself does not make HitsControl true.
void DebugGui::Box(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    if (!Drawing())
        return;
    const Rect r = Place(rect);
    Fill(r, _skin.box);
    GuiStyle title = style;
    title.alignment = GuiAlign::UpperCenter;
    Text(r, text, title);
}

void DebugGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    if (Drawing())
        Text(Place(rect), text, style);
}

// Clicks are tested against the visible part, so a button scrolled out of its view cannot be
// pressed.
bool DebugGui::Button(const Rect& rect, std::string_view text, const GuiStyle& style, Color tint)
{
    const Rect r = Place(rect);
    const Rect visible = Visible(r);
    if (Drawing())
    {
        // Inset by a pixel, so that buttons side by side stay apart.
        Fill({r.x + 1, r.y + 1, std::max(0.0f, r.width - 2), std::max(0.0f, r.height - 2)}, Tinted(_skin.button, tint));
        GuiStyle centred = style;
        centred.alignment = GuiAlign::MiddleCenter;
        Text(r, text, centred);
        if (visible.width > 0 && visible.height > 0)
            _controls.push_back(visible);
        return false;
    }
    // One release presses one button.
    const auto click = std::find_if(_clicks.begin(), _clicks.end(), [&](Vector2 p) { return visible.Contains(p); });
    if (click == _clicks.end() || visible.width <= 0 || visible.height <= 0)
        return false;
    // Removed from the queue, so where buttons overlap the one called first takes the click.
    _clicks.erase(click);
    return true;
}

// Keeps no scroll position of its own: the caller stores the returned value and passes it in
// again.
Vector2 DebugGui::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view)
{
    const Rect r = Place(position);
    // Both flags compare with the full rectangle, before any bar takes space. With a view of 100
    // by 100 and content of 100 by 200, the vertical bar narrows the visible width to 85, so
    // range.x is 15 without a horizontal bar; dragging the content still reaches it.
    const bool vertical = view.height > r.height;
    const bool horizontal = view.width > r.width;
    Rect visible = r;
    if (vertical)
        visible.width = std::max(0.0f, visible.width - _skin.scrollbarWidth);
    if (horizontal)
        visible.height = std::max(0.0f, visible.height - _skin.scrollbarWidth);
    const Vector2 range{std::max(0.0f, view.width - visible.width), std::max(0.0f, view.height - visible.height)};
    const Rect verticalBar{visible.x + visible.width, r.y, _skin.scrollbarWidth, visible.height};
    const Rect horizontalBar{r.x, visible.y + visible.height, visible.width, _skin.scrollbarWidth};
    // At least 1, because the drag code divides by it.
    const float verticalTravel = std::max(1.0f, verticalBar.height - _skin.thumbHeight);
    const float horizontalTravel = std::max(1.0f, horizontalBar.width - _skin.thumbWidth);

    if (!Drawing())
    {
        // A drag on the content moves it with the pointer; a drag on a bar moves its thumb.
        for (const Drag& d : _drags)
        {
            // Scales thumb travel to content travel. For a height of 300 and content of 900, the
            // range is 600 and the travel 285, so a drag of 28.5 scrolls by 60. The press point
            // decides, so a drag keeps its bar after the pointer leaves it.
            if (vertical && verticalBar.Contains(d.pressPoint))
                scroll.y += d.delta.y * range.y / verticalTravel;
            else if (horizontal && horizontalBar.Contains(d.pressPoint))
                scroll.x += d.delta.x * range.x / horizontalTravel;
            else if (visible.Contains(d.pressPoint))
            {
                scroll.x -= d.delta.x;
                scroll.y -= d.delta.y;
            }
        }
    }
    // Done in both passes, so a position left over from longer content is also drawn in range.
    scroll.x = std::clamp(scroll.x, 0.0f, range.x);
    scroll.y = std::clamp(scroll.y, 0.0f, range.y);

    if (Drawing())
    {
        // The full rectangle, bars included, cut to any outer view.
        _controls.push_back(Visible(r));
        if (vertical)
        {
            Fill(verticalBar, _skin.scrollbar);
            const float t = range.y > 0 ? scroll.y / range.y : 0.0f;
            Fill({verticalBar.x + (verticalBar.width - _skin.thumbWidth) * 0.5f, verticalBar.y + t * verticalTravel,
                  _skin.thumbWidth, std::min(_skin.thumbHeight, verticalBar.height)},
                 _skin.thumb);
        }
        if (horizontal)
        {
            Fill(horizontalBar, _skin.scrollbar);
            const float t = range.x > 0 ? scroll.x / range.x : 0.0f;
            Fill({horizontalBar.x + t * horizontalTravel, horizontalBar.y, std::min(_skin.thumbWidth, horizontalBar.width),
                  _skin.scrollbarWidth},
                 _skin.thumb);
        }
    }
    const Rect clipped = Visible(visible);
    // Example: with visible.y 50, view.y 0 and scroll.y 30 the offset is 20, so content at y 30
    // appears at 50, the top of the view.
    _scrolls.push_back({clipped, {visible.x - view.x - scroll.x, visible.y - view.y - scroll.y}});
    // Pushed after the bars are drawn, as they lie outside this area. EndScrollView pops it in the
    // same pass.
    if (Drawing())
        _backend->PushClip(ToBackend(clipped));
    return scroll;
}

// An extra call with no open view is ignored, which keeps the backend's clips paired.
void DebugGui::EndScrollView()
{
    if (_scrolls.empty())
        return;
    _scrolls.pop_back();
    if (Drawing())
        _backend->PopClip();
}

} // namespace devtools
