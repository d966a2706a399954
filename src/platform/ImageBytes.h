#pragma once
// Recognising downloaded bytes as a picture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform
{

/// What the header of an encoded picture says: its format and size in pixels.
struct ImageBytes
{
    enum class Format
    {
        Png,
        Jpeg,
    };

    /// The largest width or height accepted, so that a hostile file cannot ask for a huge
    /// texture.
    static constexpr uint32_t MaxSide = 8192;

    Format format = Format::Png;
    uint32_t width = 0;
    uint32_t height = 0;

    /// Reads a PNG (signature and IHDR chunk) or a baseline or progressive JPEG (SOI and the
    /// first frame header) from `bytes`; none for anything else, a header cut short, or a
    /// size of 0 or above MaxSide on either side. Only the header is checked.
    static std::optional<ImageBytes> Read(std::span<const uint8_t> bytes);
};

} // namespace platform
