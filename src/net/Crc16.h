#pragma once
// CRC-16/MODBUS.

#include <array>
#include <cstdint>
#include <span>

/// CRC-16 with the reflected polynomial 0xA001, register starting at 0xFFFF, no final XOR:
/// "123456789" gives 0x4B37.
class Crc16
{
public:
    Crc16() = delete;

    static uint16_t ComputeCrc(std::span<const uint8_t> data);

    /// The byte-wise table, built once on first use.
    static const std::array<uint16_t, 256>& CrcTable();
};
