#include "engine/ui/Utf8.h"

namespace engine::ui
{

namespace
{
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

size_t Utf8::CharLength(std::string_view text, size_t pos)
{
    if (pos >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t need = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        need = 4;
    else if (lead >= 0xE0)
        need = 3;
    else if (lead >= 0xC2 && lead < 0xE0)
        need = 2;
    else
        return 1;
    if (pos + need > text.size())
        return 1;
    for (size_t i = 1; i < need; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i])))
            return 1;
    return need;
}

char32_t Utf8::Decode(std::string_view text, size_t pos)
{
    const size_t len = CharLength(text, pos);
    if (len == 0)
        return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (len == 1)
        return lead < 0x80 ? char32_t(lead) : char32_t(0xFFFD);
    char32_t cp = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (size_t i = 1; i < len; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return cp;
}

size_t Utf8::CodePointCount(std::string_view text)
{
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos))
        ++n;
    return n;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count)
{
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < text.size(); ++n)
        pos += CharLength(text, pos);
    return text.substr(0, pos);
}

void Utf8::PopBack(std::string& text)
{
    if (text.empty())
        return;
    // Walk forward to find the start of the last character, so a malformed tail is removed
    // one byte at a time exactly as it was counted.
    size_t last = 0;
    for (size_t pos = 0; pos < text.size(); pos += CharLength(text, pos))
        last = pos;
    text.erase(last);
}

bool Utf8::IsCjk(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, Kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF);     // full-width forms
}

} // namespace engine::ui
