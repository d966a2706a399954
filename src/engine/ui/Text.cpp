/*
 * Turns a string into styled runs, the runs into unbreakable tokens, and the tokens into lines of
 * pieces that Draw places in the label's rectangle. Runs and layouts are built on demand and
 * cached, so a setter that affects them must invalidate the right cache and then mark the layout
 * dirty. Layout works in UI units but measures at the pixel size used on screen; Draw multiplies
 * by the placement's scale to get back to pixels. Preferred sizes and drawing share the same
 * LayoutLines cache.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/RenderBackend.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/Utf8.h"

namespace engine::ui
{

namespace
{
// Measures in UI units text drawn at `size` units on a screen of `scale` pixels per unit:
// at the pixel size it will be drawn with, since glyphs do not scale linearly with hinting.
// Uses the current engine's backend, or the headless estimate without an engine.
Vector2 Measure(std::string_view text, std::string_view font, float size, bool bold, float scale)
{
    // Size 14 at scale 1.5 is measured at 21 pixels and the result divided by 1.5. The pixel size
    // never drops below 1, however small the scale.
    const TextStyle style{font, std::max(1, static_cast<int>(std::lround(size * scale))), bold};
    Vector2 m;
    if (Engine* e = Engine::Current())
        m = e->Renderer().MeasureText(text, style);
    else
    {
        static const HeadlessBackend fallback;
        m = fallback.MeasureText(text, style);
    }
    return m / scale;
}

// A piece of text that cannot be broken: a word with the spaces after it, one CJK
// character, or a line break.
struct Token
{
    size_t run = 0;
    std::string text;
    bool newline = false;
    bool space = false; // only spaces
};

// "ab cd" gives "ab " and "cd": spaces join the word before them, and the next other character
// starts a new token. Leading spaces, and spaces after a CJK character, form a token of their own
// with `space` set. Tokens do not cross runs, so a word whose style changes midway can be broken
// at that point.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs)
{
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r)
    {
        const std::string& s = runs[r].text;
        Token cur{r, {}, false, true};
        auto flush = [&] {
            if (!cur.text.empty())
                tokens.push_back(cur);
            cur = Token{r, {}, false, true};
        };
        for (size_t pos = 0; pos < s.size();)
        {
            const size_t len = Utf8::CharLength(s, pos);
            const char32_t cp = Utf8::Decode(s, pos);
            if (cp == U'\n')
            {
                flush();
                tokens.push_back(Token{r, {}, true, false});
            }
            else if (cp == U' ')
            {
                cur.text.append(s, pos, len);
            }
            else
            {
                const bool lastWasSpace = !cur.text.empty() && cur.text.back() == ' ';
                if (Utf8::IsCjk(cp) || lastWasSpace)
                    flush();
                cur.text.append(s, pos, len);
                cur.space = false;
                if (Utf8::IsCjk(cp))
                    flush();
            }
            pos += len;
        }
        flush();
    }
    return tokens;
}

// An absolute size wins over a percentage, and a percentage over an offset. With base 14, 150
// percent gives 21, and an offset of -20 is held at 1.
float RunSize(const TextRun& run, float base)
{
    if (run.size)
        return *run.size;
    if (run.sizePercent)
        return base * *run.sizePercent / 100.0f;
    if (run.sizeOffset)
        return std::max(1.0f, base + *run.sizeOffset);
    return base;
}
} // namespace

void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
    MarkLayout();
}

// The runs stay valid because they hold sizes relative to the base or absolute ones; only the
// measured lines depend on the font size.
void Text::SetFontSize(int size)
{
    size = std::max(1, size);
    if (size == _fontSize)
        return;
    _fontSize = size;
    InvalidateLayouts();
    MarkLayout();
}

void Text::SetFont(std::string font)
{
    if (font == _font)
        return;
    _font = std::move(font);
    InvalidateLayouts();
    MarkLayout();
}

void Text::SetRichText(bool on)
{
    if (on == _richText)
        return;
    _richText = on;
    Invalidate();
    MarkLayout();
}

void Text::SetWrap(bool on)
{
    if (on == _wrap)
        return;
    _wrap = on;
    InvalidateLayouts();
    MarkLayout();
}

void Text::MarkLayout()
{
    // Its preferred size feeds the group that places it and a fitter on its object.
    RectTransform::SetLayoutDirtyAt(GameObject());
}

// For changes to the text or to how it is parsed. Layouts are built from the runs, so they go
// stale with them.
void Text::Invalidate()
{
    _runsValid = false;
    InvalidateLayouts();
}

void Text::InvalidateLayouts() const
{
    for (Layout& l : _layouts)
        l.valid = false;
}

// Parses on first use after a change. Empty plain text gives no runs at all, not one empty run.
const std::vector<TextRun>& Text::Runs() const
{
    if (!_runsValid)
    {
        _runs.clear();
        if (_richText)
            _runs = RichText::Parse(_text);
        else if (!_text.empty())
            _runs.push_back(TextRun{_text});
        _runsValid = true;
    }
    return _runs;
}

std::string Text::VisibleText() const
{
    std::string out;
    for (const TextRun& r : Runs())
        out += r.text;
    return out;
}

// The returned reference points into one of two cache slots. It survives one later call that needs
// a new layout, but a second one rebuilds its slot, and so does a call after the layouts are
// invalidated.
const std::vector<Text::Line>& Text::LayoutLines(float maxWidth, float scale) const
{
    // With wrapping off, all widths share the key 0 and so one cached layout.
    if (!_wrap)
        maxWidth = 0.0f;
    // Written as a negation so that NaN is caught along with zero and negatives; Measure divides
    // by the scale.
    if (!(scale > 0.0f))
        scale = 1.0f;
    for (size_t i = 0; i < 2; ++i)
        if (_layouts[i].valid && _layouts[i].width == maxWidth && _layouts[i].scale == scale)
        {
            _lastLayout = i;
            return _layouts[i].lines;
        }
    // Replaces the slot that was not used last, so alternating between two widths does not measure
    // again each time.
    _lastLayout = 1 - _lastLayout;
    Layout& layout = _layouts[_lastLayout];
    std::vector<Line>& lines = layout.lines;
    lines.clear();
    layout.width = maxWidth;
    layout.scale = scale;
    layout.valid = true;

    const auto& runs = Runs();
    const float base = static_cast<float>(_fontSize);
    // Line heights by size: measured once per size, not once per piece.
    std::vector<std::pair<float, float>> heights;
    // Measured in the regular style even for bold runs, so bold text does not change a line's
    // height.
    auto lineHeight = [&](float size) {
        for (const auto& [s, h] : heights)
            if (s == size)
                return h;
        const float h = Measure("A", _font, size, false, scale).y;
        heights.emplace_back(size, h);
        return h;
    };
    Line line;
    // A line without pieces, as between two line breaks, still takes the height of the base font
    // size.
    auto endLine = [&] {
        if (line.height <= 0.0f)
            line.height = lineHeight(base);
        lines.push_back(std::move(line));
        line = Line{};
    };
    // Appends to the last piece when size, colour and weight match, so a line in one style becomes
    // a single draw call. A new piece starts at the line's width so far, which is why the width
    // grows only afterwards. The tallest piece sets the line's height.
    auto place = [&](const struct Token& t, std::string text, float width, float size) {
        const TextRun& run = runs[t.run];
        Piece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
        if (last && last->size == size && last->color == run.color && last->bold == run.bold)
        {
            last->text += text;
            last->width += width;
        }
        else
            line.pieces.push_back(Piece{std::move(text), line.width, width, size, run.color, run.bold});
        line.width += width;
        line.height = std::max(line.height, lineHeight(size));
    };

    for (const struct Token& t : Tokenize(runs))
    {
        if (t.newline)
        {
            endLine();
            continue;
        }
        const float size = RunSize(runs[t.run], base);
        const float width = Measure(t.text, _font, size, runs[t.run].bold, scale).x;
        // With 100 available and 60 used, a token 50 wide moves to the next line. An empty line is
        // not ended here, since that would leave a blank line above a long word.
        if (maxWidth > 0.0f && line.width + width > maxWidth && !line.pieces.empty())
        {
            if (t.space)
            {
                // Spaces at a break vanish.
                continue;
            }
            endLine();
        }
        if (maxWidth > 0.0f && width > maxWidth)
        {
            // A word longer than the line is broken between characters.
            std::string part;
            float partWidth = 0.0f;
            for (size_t pos = 0; pos < t.text.size();)
            {
                const size_t len = Utf8::CharLength(t.text, pos);
                const std::string ch = t.text.substr(pos, len);
                const float w = Measure(ch, _font, size, runs[t.run].bold, scale).x;
                // Breaks only once the line holds something, so a character wider than the box
                // still gets placed and the loop moves on. With characters 10 wide and a limit of
                // 35, eight characters split into 3, 3 and 2; the last line stays open for the
                // next token.
                if (line.width + partWidth + w > maxWidth && (!part.empty() || !line.pieces.empty()))
                {
                    if (!part.empty())
                        place(t, std::move(part), partWidth, size);
                    endLine();
                    // The string may have been moved from, which leaves its content unspecified,
                    // so it is cleared before reuse.
                    part.clear();
                    partWidth = 0.0f;
                }
                part += ch;
                partWidth += w;
                pos += len;
            }
            if (!part.empty())
                place(t, std::move(part), partWidth, size);
            continue;
        }
        place(t, t.text, width, size);
    }
    // A text that ends in a line break has an empty last line; one without text has no line.
    if (!_text.empty())
        endLine();
    return lines;
}

// The absolute value lets a mirrored label, whose scale is negative, measure like an upright one.
float Text::DrawScale() const
{
    // The scale of the last layout pass: the one the label will be drawn at.
    return std::abs(RectTransform().CachedPlacement().scale.y);
}

// Width 0 asks for unwrapped lines, so only the text's own line breaks divide it.
float Text::PreferredWidth() const
{
    float w = 0.0f;
    for (const Line& l : LayoutLines(0.0f, DrawScale()))
        w = std::max(w, l.width);
    return w;
}

// Depends on the rectangle's current width, so the width has to be settled before this height
// means anything.
float Text::PreferredHeight() const
{
    float h = 0.0f;
    for (const Line& l : LayoutLines(RectTransform().Size().x, DrawScale()))
        h += l.height;
    return h;
}

// Works downwards from the top of the text block, since screen y grows upwards. The vertical scale
// picks the layout, as in DrawScale, so the lines measured for the preferred size can be reused.
void Text::Draw(RenderBackend& backend, const Placement& placement, float groupAlpha)
{
    if (_text.empty())
        return;
    const Color base = DrawColor(groupAlpha);
    // Piece colours are multiplied by this alpha too, so nothing could show and the layout is
    // skipped.
    if (base.a <= 0.0f)
        return;
    const Rect r = placement.ScreenRect();
    const float sx = std::abs(placement.scale.x);
    const float sy = std::abs(placement.scale.y);
    const auto& lines = LayoutLines(placement.size.x, sy);

    float total = 0.0f;
    for (const Line& l : lines)
        total += l.height * sy;
    // Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, giving
    // column 1 and row 2. Alignment is applied only here, so changing it leaves the cached layouts
    // valid.
    const int anchor = static_cast<int>(_alignment);
    const int column = anchor % 3; // 0 left, 1 centre, 2 right
    const int row = anchor / 3;    // 0 upper, 1 middle, 2 lower
    float top = r.y + r.height;
    // In a rectangle 100 high with 40 of text, the block starts 30 below the top edge and ends 30
    // above the bottom.
    if (row == 1)
        top -= (r.height - total) * 0.5f;
    else if (row == 2)
        top = r.y + total;

    for (const Line& l : lines)
    {
        const float h = l.height * sy;
        float left = r.x;
        if (column == 1)
            left += (r.width - l.width * sx) * 0.5f;
        else if (column == 2)
            left += r.width - l.width * sx;
        for (const Piece& p : l.pieces)
        {
            // A run's own colour replaces the label's, but its alpha is still scaled by the
            // label's, so coloured words fade with the rest.
            Color c = base;
            if (p.color)
                c = Color{p.color->r, p.color->g, p.color->b, p.color->a * base.a};
            if (c.a <= 0.0f)
                continue;
            // Slack on the right: a backend that wraps at the rectangle must not wrap a piece
            // measured to fit exactly.
            const int px = std::max(1, static_cast<int>(std::lround(p.size * sy)));
            // The slack is half the pixel size and at least 2: 10 for 20 pixel text, 2 for 3 pixel
            // text. Drawing is left-aligned, so the extra width does not shift the glyphs.
            const Rect pr{left + p.x * sx, top - h, p.width * sx + std::max(2.0f, px * 0.5f), h};
            backend.DrawText(pr, p.text, TextStyle{_font, px, p.bold}, c, TextAlign::Left);
        }
        top -= h;
    }
}

// Rich text, font and colour are mentioned only when off, set, or other than white, which keeps
// the usual label's entry short.
std::string Text::DebugText() const
{
    std::string s = "\"" + _text + "\" size=" + std::to_string(_fontSize);
    if (!_richText)
        s += " plain";
    if (!_font.empty())
        s += " font=" + _font;
    if (GetColor() != Color::White())
        s += " color=" + FormatColor(GetColor());
    return s;
}

} // namespace engine::ui
