#pragma once
// A text label, with the markup of the game's own texts or shown exactly as given.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui
{

/// Where text sits in its rectangle.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label. With rich text on (the default) the markup of RichText is parsed; texts that
/// come from the server or from other players must be shown with it off, so that their
/// tags show as typed. Lines break at '\n' and, with wrapping on, at spaces and between CJK
/// characters where the rectangle is too narrow. The font is a font resource name chosen
/// per language, empty for the backend's own; the text is measured and drawn in it, bold
/// runs in its bold style (see TextStyle). Italics are accepted and not shown.
class Text : public Graphic
{
public:
    Text() { AddPassKinds(TextPart); }
    /// One stretch of a laid-out line, in UI units relative to the line's left end.
    struct Piece
    {
        std::string text;
        float x = 0.0f;
        float width = 0.0f;
        float size = 0.0f;
        std::optional<Color> color;
        bool bold = false;
    };
    /// One laid-out line.
    struct Line
    {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float height = 0.0f;
    };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    const std::string& Font() const { return _font; }
    void SetFont(std::string font);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor) { _alignment = anchor; }
    bool SupportRichText() const { return _richText; }
    void SetRichText(bool on);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool on);

    /// The style runs of the current text (one plain run with rich text off).
    const std::vector<TextRun>& Runs() const;
    /// The text as a player reads it: tags removed when they are parsed.
    std::string VisibleText() const;
    /// The lines the text takes in a box `maxWidth` wide (no limit when wrapping is off or
    /// `maxWidth` <= 0), in UI units, measured for a screen of `scale` pixels per unit. The
    /// last two layouts are kept (the unwrapped one a layout group asks for and the one at
    /// the label's width), so a label whose text, font and width stay the same is measured
    /// once, not every frame.
    const std::vector<Line>& LayoutLines(float maxWidth, float scale = 1.0f) const;
    /// The size the text needs: the width of its longest unwrapped line, and the height of
    /// its lines at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Draw(RenderBackend& backend, const Placement& placement, float groupAlpha) override;
    std::string DebugText() const override;

private:
    void Invalidate();
    void MarkLayout();
    float DrawScale() const;

    std::string _text;
    int _fontSize = 14;
    std::string _font;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wrap = true;

    mutable bool _runsValid = false;
    mutable std::vector<TextRun> _runs;
    struct Layout
    {
        bool valid = false;
        float width = -1.0f;
        float scale = 1.0f;
        std::vector<Line> lines;
    };
    void InvalidateLayouts() const;

    mutable Layout _layouts[2];
    mutable size_t _lastLayout = 0; // the slot used last; the other one is replaced next
};

} // namespace engine::ui
