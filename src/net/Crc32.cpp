#include "net/Crc32.h"

#include "core/LogManager.h"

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
    for (uint8_t b : data)
        crc = Step(crc, b);
    return ~crc;
}

void Crc32::ReportUnreadable(const std::string& value)
{
    LogManager::LogError("Could not read the stream out as bytes. (" + value + " is not a byte)");
}
