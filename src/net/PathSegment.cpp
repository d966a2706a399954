/*
 * Encodes text byte by byte, without decoding UTF-8, so a multi-byte character becomes several
 * escapes.
 */
#include "net/PathSegment.h"

namespace Network
{

namespace
{
bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}
} // namespace

std::string PathSegment(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const bool onlyDots = !text.empty() && text.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    // Worst case: every byte grows to three characters.
    out.reserve(text.size() * 3);
    for (const char c : text)
    {
        if (IsUnreserved(c) && !(onlyDots && c == '.'))
        {
            out.push_back(c);
            continue;
        }
        // Where char is signed, a byte such as 0xED would be negative and index outside `hex`;
        // unsigned, it gives 14 and 13, "ED".
        const auto byte = static_cast<unsigned char>(c);
        out.push_back('%');
        out.push_back(hex[byte >> 4]);
        out.push_back(hex[byte & 0x0F]);
    }
    return out;
}

} // namespace Network
