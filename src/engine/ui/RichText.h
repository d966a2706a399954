#pragma once
// The markup of the game's own texts, parsed into runs of one style.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui
{

/// A stretch of text in one style. `color` and `size` are unset where the label's own
/// colour and size apply; a size in percent scales the label's size and a size offset adds
/// to it (at least 1 pixel results).
struct TextRun
{
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;        // pixels
    std::optional<float> sizePercent; // of the label's size
    std::optional<float> sizeOffset;  // pixels added to the label's size
    bool bold = false;
    bool italic = false;

    bool SameStyle(const TextRun& o) const
    {
        return color == o.color && size == o.size && sizePercent == o.sizePercent && sizeOffset == o.sizeOffset &&
               bold == o.bold && italic == o.italic;
    }
};

/// Parses rich-text markup: <color=#rrggbb>, <color=#rrggbbaa> (quotes allowed), <size=n>,
/// <size=n%>, <size=+n> and <size=-n> (relative to the label's size), <b>, <i>, <material=…> and their closing tags. Materials cannot be shown and are
/// accepted and dropped. Anything else that looks like a tag (an unknown name, a bad value,
/// a '<' without its '>') is kept as literal text; the parser never reads past the end.
class RichText
{
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    /// The text without its recognised tags (what a player reads).
    static std::string StripTags(std::string_view markup);
    /// "#rrggbb" or "#rrggbbaa"; empty for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine::ui
