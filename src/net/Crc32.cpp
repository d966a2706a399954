#include "net/Crc32.h"

#include "core/LogManager.h"

#include <array>
#include <bit>
#include <cstring>

namespace
{

// The byte table and seven more, each the one before advanced by a zero byte, so that eight
// bytes are folded in per step (slicing by eight); built once for the process.
struct SliceTables
{
    std::array<std::array<uint32_t, 256>, 8> t{};
    SliceTables()
    {
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) != 0 ? (value >> 1) ^ Crc32::s_generator : value >> 1;
            t[0][i] = value;
        }
        for (size_t k = 1; k < t.size(); ++k)
            for (uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
};

const SliceTables& Slices()
{
    static const SliceTables tables;
    return tables;
}

} // namespace

Crc32::Crc32()
{
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) != 0 ? (value >> 1) ^ s_generator : value >> 1;
        m_checksumTable[i] = value;
    }
}

uint32_t Crc32::Get(std::span<const uint8_t> data) const
{
    uint32_t crc = 0xFFFFFFFFu;
    const uint8_t* p = data.data();
    size_t n = data.size();
    // Downloaded files run to megabytes: eight bytes a step where words are little-endian,
    // the same checksum as the byte-wise loop that ends every input.
    if constexpr (std::endian::native == std::endian::little)
    {
        const auto& t = Slices().t;
        for (; n >= 8; p += 8, n -= 8)
        {
            uint32_t low = 0;
            uint32_t high = 0;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + 4, 4);
            low ^= crc;
            crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
                  t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
        }
    }
    for (; n > 0; ++p, --n)
        crc = Step(crc, *p);
    return ~crc;
}

void Crc32::ReportUnreadable(const std::string& value)
{
    LogManager::LogError("Could not read the stream out as bytes. (" + value + " is not a byte)");
}
