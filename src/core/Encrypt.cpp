/*
 * Turns text into enciphered Base64 and back, with two configured keys held in one static object.
 * Configure fills that object, and the overloads without a key argument read it and pass on to the
 * two functions that take one. Enciphering runs cipher then Base64; deciphering undoes them in
 * reverse order and finally checks the text as UTF-8. A failing step ends the chain with nullopt.
 */
#include "core/Encrypt.h"

#include "platform/Crypto.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace
{

// Both strings are empty until Configure runs, and deciphering fails on the length check until
// then.
struct Keys
{
    std::string content;
    std::string log;
};

// Written once at start-up, before anything reads or writes enciphered data.
Keys& ConfiguredKeys()
{
    static Keys keys;
    return keys;
}

constexpr char ZeroIvBytes[platform::Crypto::BlockSize] = {};
// The length is given explicitly because a view built from the pointer alone would end at the
// first zero byte.
constexpr std::string_view ZeroIv(ZeroIvBytes, sizeof ZeroIvBytes);

} // namespace

// A wrong key passes the padding check about 3 times in 1,000; its output is then random
// bytes, which are almost never valid UTF-8. Checking the text closes that gap.
bool Encrypt::IsValidUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end)
    {
        // Table and log text is mostly ASCII: skip it eight bytes at a time.
        while (end - p >= 8)
        {
            // Copying through memcpy avoids an unaligned read. The mask tests the top bit of all
            // eight bytes at once, so byte order does not matter.
            uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ull) != 0)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80)
        {
            ++p;
            continue;
        }
        size_t len;
        uint32_t min;
        // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, below the
        // 0x80 of a two-byte form, and is refused as overlong.
        uint32_t cp;
        if ((c & 0xE0) == 0xC0)
        {
            len = 2;
            min = 0x80;
            cp = c & 0x1F;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            len = 3;
            min = 0x800;
            cp = c & 0x0F;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            len = 4;
            min = 0x10000;
            cp = c & 0x07;
        }
        else
            return false;
        // Must come before the loop below, which reads len - 1 bytes after the lead byte.
        if (static_cast<size_t>(end - p) < len)
            return false;
        for (size_t i = 1; i < len; ++i)
        {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: EC 95 88 goes from 0xC to 0x315 to 0xC548.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += len;
    }
    return true;
}

std::string Encrypt::Key::Get()
{
    return ConfiguredKeys().content;
}

std::string Encrypt::Key2::Get()
{
    return ConfiguredKeys().log;
}

bool Encrypt::Configure(std::string contentKey, std::string logKey)
{
    // Measured before the moves below, which leave the sizes of both arguments unspecified.
    const bool valid =
        contentKey.size() == platform::Crypto::KeySize && logKey.size() == platform::Crypto::KeySize;
    ConfiguredKeys() = Keys{std::move(contentKey), std::move(logKey)};
    return valid;
}

std::optional<std::string> Encrypt::AESEncrypt256(std::string_view Input, std::string_view key)
{
    auto cipher = platform::Crypto::Aes256CbcEncrypt(Input, key, ZeroIv);
    if (!cipher)
        return std::nullopt;
    return platform::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> Encrypt::AESDecrypt256(std::string_view Input, std::string_view key)
{
    if (key.size() != platform::Crypto::KeySize)
        return std::nullopt;
    auto cipher = platform::Crypto::Base64Decode(Input);
    if (!cipher)
        return std::nullopt;
    auto plain = platform::Crypto::Aes256CbcDecrypt(*cipher, key, ZeroIv);
    // An empty plain text passes the check, so it comes back as an empty string and not as
    // nullopt.
    if (!plain || !IsValidUtf8(*plain))
        return std::nullopt;
    return plain;
}

std::optional<std::string> Encrypt::AESDecrypt256(std::string_view Input)
{
    return AESDecrypt256(Input, ConfiguredKeys().content);
}

std::optional<std::string> Encrypt::AESEncrypt256_Key2(std::string_view Input)
{
    return AESEncrypt256(Input, ConfiguredKeys().log);
}

std::optional<std::string> Encrypt::AESDecrypt256_Key2(std::string_view Input)
{
    return AESDecrypt256(Input, ConfiguredKeys().log);
}
