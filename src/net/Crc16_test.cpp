/*
 * Checks the checksum against known values, including empty input and zero bytes, and then samples
 * the table it is computed from. A wrong start value or an added final XOR shows in the first
 * test, a wrong polynomial in both.
 */
#include "net/Crc16.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{

// The span only points into the text, which must outlive it.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Crc16Test, ComputesModbusChecksums)
{
    struct Case
    {
        std::string_view input;
        uint16_t crc;
    };
    // The inputs with control bytes pass their length, because a string_view made from "\x00"
    // alone would stop at the zero and be empty.
    const Case cases[] = {
        {"123456789", 0x4B37},
        {"abc", 0x5749},
        {"", 0xFFFF},                                // the register untouched: no final XOR
        {std::string_view("\x00", 1), 0x40BF},       // a zero byte still moves the register
        {std::string_view("\x01\x02", 2), 0xE181},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crc16::ComputeCrc(Bytes(c.input)), c.crc) << "input of " << c.input.size() << " bytes";
}

TEST(Crc16Test, TableIsTheReflectedPolynomial)
{
    // Entry 0 stays 0 because no set bit ever brings in the polynomial, and entry 128 is the
    // polynomial itself.
    const auto& table = Crc16::CrcTable();
    EXPECT_EQ(table[0], 0x0000);
    EXPECT_EQ(table[1], 0xC0C1);
    EXPECT_EQ(table[128], 0xA001);
    EXPECT_EQ(table[255], 0x4040);
}

} // namespace
