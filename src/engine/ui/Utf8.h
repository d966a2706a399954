#pragma once
// Code-point helpers for UTF-8 text: limits count characters, not bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui
{

/// UTF-8 helpers. Malformed input never reads past the end: a byte that does not start a
/// well-formed sequence counts as one character of its own.
class Utf8
{
public:
    /// Length in bytes of the character starting at `pos` (1 for a malformed byte, 0 at the end).
    static size_t CharLength(std::string_view text, size_t pos);
    /// The code point starting at `pos` (U+FFFD for a malformed byte).
    static char32_t Decode(std::string_view text, size_t pos);
    static size_t CodePointCount(std::string_view text);
    /// The first `count` characters of `text`.
    static std::string_view Prefix(std::string_view text, size_t count);
    /// Removes the last character (a no-op on empty text).
    static void PopBack(std::string& text);
    /// Whether a character is of a script written without spaces (Han, Kana, Hangul), so a
    /// line may break before it.
    static bool IsCjk(char32_t c);
};

} // namespace engine::ui
