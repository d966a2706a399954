#pragma once
// Bit-for-bit conversion between 32-bit enumerations and their integers.

#include <bit>
#include <cstdint>
#include <type_traits>

namespace Tessik
{

/// Reinterprets the 32 bits of an enumeration value as a signed integer and back, with no
/// range or name check: a value the enumeration does not name survives the round trip.
/// EnumDictionary stores its keys this way, so lookups hash plain integers.
class BitConvert
{
public:
    template <typename T>
    static constexpr int32_t Enum32ToInt(T e) noexcept
    {
        static_assert(std::is_enum_v<T> && sizeof(T) == sizeof(int32_t), "a 32-bit enumeration is required");
        return std::bit_cast<int32_t>(e);
    }

    template <typename T>
    static constexpr T IntToEnum32(int32_t value) noexcept
    {
        static_assert(std::is_enum_v<T> && sizeof(T) == sizeof(int32_t), "a 32-bit enumeration is required");
        return std::bit_cast<T>(value);
    }
};

} // namespace Tessik
