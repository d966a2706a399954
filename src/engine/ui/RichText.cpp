#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine::ui
{

namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class SizeKind
{
    Pixels,
    Percent,
    Offset, // "+n" or "-n": added to the label's size
};

struct Style
{
    std::vector<Color> colors;
    std::vector<float> sizes;          // pixels, percent or an offset, by the matching kind
    std::vector<SizeKind> sizeKinds;
    int bold = 0;
    int italic = 0;
    int materials = 0;

    TextRun Run() const
    {
        TextRun r;
        if (!colors.empty())
            r.color = colors.back();
        if (!sizes.empty())
        {
            switch (sizeKinds.back())
            {
            case SizeKind::Pixels: r.size = sizes.back(); break;
            case SizeKind::Percent: r.sizePercent = sizes.back(); break;
            case SizeKind::Offset: r.sizeOffset = sizes.back(); break;
            }
        }
        r.bold = bold > 0;
        r.italic = italic > 0;
        return r;
    }
};

std::optional<float> ParseSize(std::string_view v, SizeKind& kind)
{
    v = Unquote(v);
    kind = SizeKind::Pixels;
    float sign = 1.0f;
    if (!v.empty() && (v.front() == '+' || v.front() == '-'))
    {
        kind = SizeKind::Offset;
        sign = v.front() == '-' ? -1.0f : 1.0f;
        v.remove_prefix(1);
    }
    else if (!v.empty() && v.back() == '%')
    {
        kind = SizeKind::Percent;
        v.remove_suffix(1);
    }
    if (v.empty())
        return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size() || !(value > 0.0f) || value > 1000.0f)
        return std::nullopt;
    return sign * value;
}

// Applies one tag body (between '<' and '>') to the style; false when it is not a tag we know,
// so the caller shows it as text. The style changes only when the tag is applied.
bool ApplyTag(std::string_view body, Style& s)
{
    const bool closing = !body.empty() && body.front() == '/';
    if (closing)
        body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;

    if (closing)
    {
        // A closing tag takes no value; one without an open tag is still well-formed and dropped.
        if (hasValue)
            return false;
        if (name == "color")
        {
            if (!s.colors.empty())
                s.colors.pop_back();
        }
        else if (name == "size")
        {
            if (!s.sizes.empty())
            {
                s.sizes.pop_back();
                s.sizeKinds.pop_back();
            }
        }
        else if (name == "b")
            s.bold = s.bold > 0 ? s.bold - 1 : 0;
        else if (name == "i")
            s.italic = s.italic > 0 ? s.italic - 1 : 0;
        else if (name == "material")
            s.materials = s.materials > 0 ? s.materials - 1 : 0;
        else
            return false;
        return true;
    }
    if (name == "b" && !hasValue)
        ++s.bold;
    else if (name == "i" && !hasValue)
        ++s.italic;
    else if (name == "color" && hasValue)
    {
        auto c = RichText::ParseColor(Unquote(value));
        if (!c)
            return false;
        s.colors.push_back(*c);
    }
    else if (name == "size" && hasValue)
    {
        SizeKind kind = SizeKind::Pixels;
        auto v = ParseSize(value, kind);
        if (!v)
            return false;
        s.sizes.push_back(*v);
        s.sizeKinds.push_back(kind);
    }
    else if (name == "material" && hasValue && !Unquote(value).empty())
        ++s.materials;
    else
        return false;
    return true;
}

void Append(std::vector<TextRun>& runs, TextRun run, std::string_view text)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().SameStyle(run))
    {
        runs.back().text.append(text);
        return;
    }
    run.text.assign(text);
    runs.push_back(std::move(run));
}
} // namespace

std::optional<Color> RichText::ParseColor(std::string_view v)
{
    if (v.size() != 7 && v.size() != 9)
        return std::nullopt;
    if (v.front() != '#')
        return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < v.size(); i += 2)
    {
        const int hi = HexDigit(v[i + 1]);
        const int lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// One pass: the style is changed in place (a tag that is not applied leaves it as it was),
// and the next '<' and '>' are looked up once per position, so deep nesting and a text of
// unclosed '<' stay linear.
std::vector<TextRun> RichText::Parse(std::string_view markup)
{
    std::vector<TextRun> runs;
    Style style;
    size_t textStart = 0;
    size_t pos = 0;
    size_t nextOpen = 0;  // the first '<' after `pos`, once looked up
    size_t nextClose = 0; // the first '>' after `pos`, once looked up
    auto after = [&](size_t& cached, char c) {
        if (cached != std::string_view::npos && cached <= pos)
            cached = markup.find(c, pos + 1);
        return cached;
    };
    while (pos < markup.size())
    {
        if (markup[pos] != '<')
        {
            ++pos;
            continue;
        }
        // A tag body ends at the next '>' and may not contain another '<' (that one might
        // open the real tag); otherwise the '<' is an ordinary character.
        const size_t close = after(nextClose, '>');
        if (close == std::string_view::npos || after(nextOpen, '<') < close)
        {
            ++pos;
            continue;
        }
        const TextRun before = style.Run();
        if (!ApplyTag(markup.substr(pos + 1, close - pos - 1), style))
        {
            ++pos;
            continue;
        }
        Append(runs, before, markup.substr(textStart, pos - textStart));
        pos = close + 1;
        textStart = pos;
    }
    Append(runs, style.Run(), markup.substr(textStart));
    return runs;
}

std::string RichText::StripTags(std::string_view markup)
{
    std::string out;
    for (const TextRun& r : Parse(markup))
        out += r.text;
    return out;
}

} // namespace engine::ui
