/*
 * Computes the checksum one byte at a time from a 256-entry table, which the first call builds and
 * later calls share.
 */
#include "net/Crc16.h"

const std::array<uint16_t, 256>& Crc16::CrcTable()
{
    // A function-local static is initialised once even when several threads call at the same time.
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i;
            // Each round shifts one bit out and applies the polynomial if that bit was 1. For i =
            // 128, seven shifts leave 1 and the eighth gives 0xA001.
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) != 0 ? (value >> 1) ^ 0xA001u : value >> 1;
            t[i] = static_cast<uint16_t>(value);
        }
        return t;
    }();
    return table;
}

uint16_t Crc16::ComputeCrc(std::span<const uint8_t> data)
{
    const std::array<uint16_t, 256>& table = CrcTable();
    uint16_t crc = 0xFFFF;
    // One zero byte: the index is 0xFF, and 0x00FF ^ 0x4040 gives 0x40BF. Empty input skips the
    // loop and returns 0xFFFF.
    for (uint8_t b : data)
        crc = static_cast<uint16_t>((crc >> 8) ^ table[(crc ^ b) & 0xFF]);
    return crc;
}
