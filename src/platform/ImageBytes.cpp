#include "platform/ImageBytes.h"

#include <array>
#include <cstring>

namespace platform
{

namespace
{
uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Be16(const uint8_t* p)
{
    return (uint32_t(p[0]) << 8) | p[1];
}

std::optional<ImageBytes> Sized(ImageBytes::Format format, uint32_t width, uint32_t height)
{
    if (width == 0 || height == 0 || width > ImageBytes::MaxSide || height > ImageBytes::MaxSide)
        return std::nullopt;
    return ImageBytes{format, width, height};
}

std::optional<ImageBytes> ReadPng(std::span<const uint8_t> b)
{
    static constexpr std::array<uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (b.size() < 8 + 8 + 13 + 4 || std::memcmp(b.data(), signature.data(), signature.size()) != 0)
        return std::nullopt;
    if (Be32(b.data() + 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return Sized(ImageBytes::Format::Png, Be32(b.data() + 16), Be32(b.data() + 20));
}

// Walks the marker segments after SOI to the first frame header (SOF0 to SOF15 but DHT,
// JPG and DAC), which holds the height and the width.
std::optional<ImageBytes> ReadJpeg(std::span<const uint8_t> b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    size_t pos = 2;
    while (pos + 4 <= b.size())
    {
        if (b[pos] != 0xFF)
            return std::nullopt;
        const uint8_t marker = b[pos + 1];
        if (marker == 0xFF)
        {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt; // image data or end before any frame header
        const uint32_t length = Be16(b.data() + pos + 2);
        if (length < 2 || pos + 2 + length > b.size())
            return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            if (length < 7)
                return std::nullopt;
            const uint8_t* sof = b.data() + pos + 4; // precision, height, width
            return Sized(ImageBytes::Format::Jpeg, Be16(sof + 3), Be16(sof + 1));
        }
        pos += 2 + length;
    }
    return std::nullopt;
}
} // namespace

std::optional<ImageBytes> ImageBytes::Read(std::span<const uint8_t> bytes)
{
    if (auto png = ReadPng(bytes))
        return png;
    return ReadJpeg(bytes);
}

} // namespace platform
