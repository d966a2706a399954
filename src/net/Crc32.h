#pragma once
// CRC-32 as zip and Ethernet use it (ISO-HDLC).

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <utility>

/// CRC-32 with the reflected polynomial 0xEDB88320, register starting at 0xFFFFFFFF and
/// complemented at the end: "123456789" gives 0xCBF43926. Each object builds its own table.
class Crc32
{
public:
    static constexpr uint32_t s_generator = 0xEDB88320u;

    Crc32();

    uint32_t Get(std::span<const uint8_t> data) const;

    /// The checksum of a sequence of integers taken as bytes; none, with the error line
    /// "Could not read the stream out as bytes." and the offending value, when one does not
    /// fit a byte.
    template <std::ranges::input_range R>
        requires std::integral<std::ranges::range_value_t<R>>
    std::optional<uint32_t> Get(const R& values) const
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (const auto value : values)
        {
            if (!std::in_range<uint8_t>(value))
            {
                ReportUnreadable(std::to_string(value));
                return std::nullopt;
            }
            crc = Step(crc, static_cast<uint8_t>(value));
        }
        return ~crc;
    }

private:
    uint32_t Step(uint32_t crc, uint8_t b) const { return m_checksumTable[(crc & 0xFF) ^ b] ^ (crc >> 8); }
    static void ReportUnreadable(const std::string& value);

    std::array<uint32_t, 256> m_checksumTable{};
};
