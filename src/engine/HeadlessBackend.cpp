#include "engine/HeadlessBackend.h"

namespace engine
{

Vector2 HeadlessBackend::MeasureText(std::string_view text, const TextStyle& style) const
{
    ++_measurements;
    const int size = style.size;
    // Count code points, not bytes: Korean text is three bytes a character in UTF-8.
    int chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++chars;
    return {static_cast<float>(chars) * static_cast<float>(size) * 0.55f, static_cast<float>(size) * 1.2f};
}

} // namespace engine
