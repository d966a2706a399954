/*
 * Checks the checksum against fixed known values, then checks the span overload and the
 * integer-range overload against each other. The range overload takes one table step per value, so
 * it serves as the reference for long inputs. The last test covers values outside a byte and
 * captures the log through LogManager, which is shared state and is therefore reset before and
 * after.
 */
#include "net/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/LogManager.h"

namespace
{

// Views the text in place without copying, so the text must outlive the span. The length comes
// from the view, so a zero byte inside the text counts as data.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Crc32Test, ComputesIsoHdlcChecksums)
{
    struct Case
    {
        std::string_view input;
        uint32_t crc;
    };
    // Empty input leaves the register at 0xFFFFFFFF, whose complement is 0. The single zero byte
    // needs its explicit length, since a view made from the literal alone would end at the
    // terminator and be empty.
    const Case cases[] = {
        {"123456789", 0xCBF43926},
        {"abc", 0x352441C2},
        {"", 0x00000000},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339},
        {std::string_view("\x00", 1), 0xD202EF8D},
    };
    const Crc32 crc;
    for (const Case& c : cases)
        EXPECT_EQ(crc.Get(Bytes(c.input)), c.crc) << c.input;
}

// Inputs of every length around the eight-byte steps, at every alignment, give the checksum
// of the byte-at-a-time reading.
TEST(Crc32Test, LongInputsMatchTheByteWiseReading)
{
    // The spare 16 bytes leave room for the shifted starts: the furthest read ends at 7 + 4096 =
    // 4103, below 4112.
    std::vector<uint8_t> bytes(4096 + 16);
    uint32_t seed = 12345;
    for (uint8_t& b : bytes)
    {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same bytes on every
        // run.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    const Crc32 crc;
    for (size_t offset = 0; offset < 8; ++offset)
        for (size_t length : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{15}, size_t{16},
                              size_t{17}, size_t{63}, size_t{4096}})
        {
            const std::span<const uint8_t> part(bytes.data() + offset, length);
            // A vector of int cannot become a span of bytes, so it selects the template overload,
            // while `part` selects the span one.
            const std::vector<int> asIntegers(part.begin(), part.end());
            EXPECT_EQ(crc.Get(part), crc.Get(asIntegers)) << "offset " << offset << ", length " << length;
        }
}

TEST(Crc32Test, IntegersAreTakenAsBytesUnlessOneDoesNotFit)
{
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    std::vector<std::string> lines;
    LogManager::SetEcho([&lines](std::string_view line) { lines.emplace_back(line); });

    const Crc32 crc;
    EXPECT_EQ(crc.Get(std::vector<int>{'a', 'b', 'c'}), 0x352441C2u);
    EXPECT_EQ(crc.Get(std::vector<long>{}), 0u);
    EXPECT_TRUE(lines.empty());
    // 'a' is taken into the register before 256 stops the loop; the partial checksum is dropped.
    EXPECT_EQ(crc.Get(std::vector<int>{'a', 256}), std::nullopt);
    // The range check compares by value, so -1 is refused rather than wrapped to 255.
    EXPECT_EQ(crc.Get(std::vector<int>{-1}), std::nullopt);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ERROR\tCould not read the stream out as bytes."), std::string::npos) << lines[0];

    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
}

} // namespace
