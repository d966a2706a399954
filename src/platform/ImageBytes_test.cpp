/*
 * Checks header recognition on pictures built byte by byte, so no image files are needed. Png and
 * Jpeg assemble minimal headers with Be, and the table pairs each string with the expected result.
 */
#include "platform/ImageBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::vector<uint8_t> Bytes(const std::string& text)
{
    // Converting each char to uint8_t turns '\xFF' into 255 even where char is signed.
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string Be(uint32_t v, int bytes)
{
    // Highest byte first: Be(640, 2) shifts by 8, then 0, and gives 02 80.
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    return out;
}

std::string Png(uint32_t w, uint32_t h)
{
    // The explicit length keeps the zero bytes, which would otherwise end the literal. The
    // checksum is plain 0, as Read does not verify it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR" + Be(w, 4) + Be(h, 4) + std::string("\x08\x06\0\0\0", 5) +
           Be(0, 4);
}

// SOI, an APP0 segment, then a baseline frame header of w by h.
std::string Jpeg(uint32_t w, uint32_t h, uint8_t sof = 0xC0)
{
    // Segment lengths count their own two bytes: 16 is 2 + 14 filler, 11 is 2 + 1 + 2 + 2 + 4.
    return std::string("\xFF\xD8", 2) + std::string("\xFF\xE0", 2) + Be(16, 2) + std::string(14, 'j') + "\xFF" +
           static_cast<char>(sof) + Be(11, 2) + "\x08" + Be(h, 2) + Be(w, 2) + std::string("\x01\x01\x11\x00", 4);
}

TEST(ImageBytes, RecognisesPicturesBySignatureAndSize)
{
    using F = platform::ImageBytes::Format;
    // Where `picture` is false, the format and size go unchecked.
    const struct
    {
        std::string bytes;
        bool picture;
        F format;
        uint32_t width, height;
    } cases[] = {
        {Png(64, 32), true, F::Png, 64, 32},
        {Jpeg(640, 480), true, F::Jpeg, 640, 480},
        {Jpeg(20, 10, 0xC2), true, F::Jpeg, 20, 10}, // progressive
        {Png(0, 32), false, F::Png, 0, 0},
        {Png(9000, 32), false, F::Png, 0, 0},
        {Jpeg(640, 0), false, F::Jpeg, 0, 0},
        {Png(64, 32).substr(0, 20), false, F::Png, 0, 0},    // cut short
        {Jpeg(640, 480).substr(0, 25), false, F::Jpeg, 0, 0}, // frame header cut off
        {std::string("\xFF\xD8\xFF\xD9", 4), false, F::Jpeg, 0, 0},
        {"<html>hello</html>", false, F::Png, 0, 0},
        {"", false, F::Png, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        auto image = platform::ImageBytes::Read(Bytes(c.bytes));
        ASSERT_EQ(image.has_value(), c.picture) << "case " << i;
        if (image)
        {
            EXPECT_EQ(image->format, c.format) << "case " << i;
            EXPECT_EQ(image->width, c.width) << "case " << i;
            EXPECT_EQ(image->height, c.height) << "case " << i;
        }
    }
}

} // namespace
