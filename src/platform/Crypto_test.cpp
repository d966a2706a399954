/*
 * Checks Crypto against fixed vectors, round trips and malformed input. The hex helpers turn the
 * published AES constants into byte strings and make mismatches readable, while the UUID test,
 * whose output is random, checks the format and that the results differ.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace
{

std::string FromHex(std::string_view hex)
{
    std::string out;
    // Two digits make one byte, so "603d" gives 0x60 and 0x3d; an odd last digit would be dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(std::string_view bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, because a negative char shifted right would index before the digit table.
    for (unsigned char c : bytes)
    {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// The published AES-256 CBC example (first block), which is no secret of ours.
const std::string NistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string NistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string NistPlain = FromHex("6bc1bee22e409f96e93d7e117393172a");
const std::string NistCipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6");

TEST(Crypto, Base64MatchesTheStandardVectors)
{
    const struct
    {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(platform::Crypto::Base64Encode(c.plain), c.encoded);
        // Empty text must decode to an engaged optional holding an empty string, not to nullopt.
        EXPECT_EQ(platform::Crypto::Base64Decode(c.encoded), std::string(c.plain)) << c.encoded;
    }
}

TEST(Crypto, Base64RoundTripsEveryByteValue)
{
    std::string bytes;
    // 7 shares no factor with 256, so each run of 256 steps meets every byte value once. The total
    // of 769 bytes is one more than a multiple of three, so the full string ends in two padding
    // characters.
    for (int i = 0; i < 256 * 3 + 1; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    // Lengths 1, 2 and 3 give two, one and no padding characters; 255 is 85 whole groups.
    for (size_t len : {size_t{1}, size_t{2}, size_t{3}, size_t{255}, bytes.size()})
        EXPECT_EQ(platform::Crypto::Base64Decode(platform::Crypto::Base64Encode(bytes.substr(0, len))),
                  bytes.substr(0, len));
}

TEST(Crypto, Base64DecodeRefusesMalformedText)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"Zm9v\n", true},         // a final line feed is tolerated
        {"  Zm9vYg==\r\n", true}, // so is white space around the text
        {"Zg=", false},           // not whole groups
        {"Zg=a", false},          // padding before data
        {"Z===", false},          // too much padding
        {"Zg==Zg==", false},      // padding in the middle
        {"Zm9v\nYmFy", false},    // a line break inside
        {"Zm9v    YmFy", false},  // spaces inside, in whole groups
        {"Zm9!", false},          // not in the alphabet
    };
    // Only acceptance is checked here, not the decoded bytes.
    for (const auto& c : cases)
        EXPECT_EQ(platform::Crypto::Base64Decode(c.text).has_value(), c.valid) << c.text;
}

TEST(Crypto, AesMatchesThePublishedVectorAndPadsAWholeBlock)
{
    auto cipher = platform::Crypto::Aes256CbcEncrypt(NistPlain, NistKey, NistIv);
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u); // a full block of padding follows a whole block of text
    // Only the first block is compared, because the published value has no padding block.
    EXPECT_EQ(ToHex(cipher->substr(0, 16)), ToHex(NistCipher));
    EXPECT_EQ(platform::Crypto::Aes256CbcDecrypt(*cipher, NistKey, NistIv), NistPlain);
}

TEST(Crypto, AesRefusesBadSizesAndBadPadding)
{
    // One byte short of the 32-byte key; the next line does the same to the 16-byte IV.
    EXPECT_FALSE(platform::Crypto::Aes256CbcEncrypt("x", NistKey.substr(0, 31), NistIv));
    EXPECT_FALSE(platform::Crypto::Aes256CbcEncrypt("x", NistKey, NistIv.substr(0, 15)));
    // Padding always adds at least one byte, so a valid cipher text is never empty.
    EXPECT_FALSE(platform::Crypto::Aes256CbcDecrypt("", NistKey, NistIv));
    EXPECT_FALSE(platform::Crypto::Aes256CbcDecrypt(NistCipher.substr(0, 15), NistKey, NistIv));
    // The published block deciphers to text that ends in 0x2a: not valid padding.
    EXPECT_FALSE(platform::Crypto::Aes256CbcDecrypt(NistCipher, NistKey, NistIv));
}

} // namespace

TEST(Crypto, RandomUuidIsAVersion4UuidInLowerCase)
{
    // Collects the results so that a repeat shows up as a smaller set.
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i)
    {
        const std::optional<std::string> uuid = platform::Crypto::RandomUuid();
        ASSERT_TRUE(uuid);
        ASSERT_EQ(uuid->size(), 36u);
        for (size_t c = 0; c < uuid->size(); ++c)
        {
            const char ch = (*uuid)[c];
            if (c == 8 || c == 13 || c == 18 || c == 23)
                EXPECT_EQ(ch, '-') << *uuid;
            else
                EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << *uuid;
        }
        // Index 14 is the high digit of byte 6: twelve digits for bytes 0 to 5 and two hyphens
        // come before it.
        EXPECT_EQ((*uuid)[14], '4') << *uuid;
        // Index 19 is the high digit of byte 8, whose top two bits are forced to 10, leaving 0x80
        // to 0xBF and so only 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find((*uuid)[19]), std::string::npos) << *uuid;
        seen.insert(*uuid);
    }
    EXPECT_EQ(seen.size(), 64u);
}
