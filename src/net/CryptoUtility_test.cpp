/*
 * Exercises the cipher through full round trips, one fixed cipher text, and a table of inputs that
 * Decrypt must refuse. The refusal cases build their cipher texts from raw platform calls, so that
 * each one fails for a single chosen reason.
 */
#include "net/CryptoUtility.h"

#include <gtest/gtest.h>

#include "platform/Crypto.h"

namespace
{

// The key is exactly 32 bytes and the IV 16, so dropping a single character makes either one
// invalid.
constexpr std::string_view Key = "devpacketkey0123456789abcdefghij";
constexpr std::string_view Iv = "devpacketiv01234";

TEST(CryptoUtilityTest, RoundTripsUtf8TextWithTheFixedIv)
{
    // The empty text matters here: PKCS#7 still adds a full block, so its cipher text is not
    // empty.
    for (std::string_view text : {"", "{}", R"({"name":"héroïne 名前"})", "x"})
    {
        const std::optional<std::string> cipher = CryptoUtility::Encrypt(text, Key, Iv);
        ASSERT_TRUE(cipher) << text;
        EXPECT_EQ(CryptoUtility::Decrypt(*cipher, Key, Iv), std::string(text));
        // One IV for every message: equal texts give equal cipher texts.
        EXPECT_EQ(CryptoUtility::Encrypt(text, Key, Iv), cipher);
    }
    // The answer of the openssl command line for the key's and the IV's bytes.
    EXPECT_EQ(CryptoUtility::Encrypt("{}", Key, Iv), "zrP+5Ej1+9fpjYCnqG1GFA==");
}

TEST(CryptoUtilityTest, RefusesWhatIsNotItsCipherText)
{
    auto encipher = [](std::string_view bytes) {
        // The result is dereferenced unchecked, which relies on Key and Iv having valid lengths.
        return platform::Crypto::Base64Encode(*platform::Crypto::Aes256CbcEncrypt(bytes, Key, Iv));
    };
    // Fifteen characters and a zero byte fill one block, so padding goes into a second. Keeping
    // only the first 16 cipher bytes leaves a block that deciphers to a final 0, which is no valid
    // PKCS#7 padding length.
    const std::string block("fifteen-chars!!\0", 16);
    const std::string badPadding =
        platform::Crypto::Base64Encode(platform::Crypto::Aes256CbcEncrypt(block, Key, Iv)->substr(0, 16));
    struct Case
    {
        const char* name;
        std::string encrypted;
        std::string_view key;
        std::string_view iv;
    };
    // "QUJD" is valid Base64 but decodes to the three bytes of "ABC", less than a block. The bytes
    // ED A0 80 would encode U+D800, which UTF-8 forbids. The short key and short IV rows use a
    // good cipher text, so only the argument is at fault.
    const Case cases[] = {
        {"not Base64", "***", Key, Iv},
        {"not whole blocks", "QUJD", Key, Iv},
        {"bad padding", badPadding, Key, Iv},
        {"not UTF-8", encipher("\xff\xfe"), Key, Iv},
        {"a surrogate", encipher("\xed\xa0\x80"), Key, Iv},
        {"short key", encipher("{}"), Key.substr(1), Iv},
        {"short IV", encipher("{}"), Key, Iv.substr(1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CryptoUtility::Decrypt(c.encrypted, c.key, c.iv), std::nullopt) << c.name;
    EXPECT_EQ(CryptoUtility::Encrypt("{}", Key.substr(1), Iv), std::nullopt);
    EXPECT_EQ(CryptoUtility::Encrypt("{}", Key, Iv.substr(2)), std::nullopt);
}

TEST(CryptoUtilityTest, DropsALeadingByteOrderMark)
{
    // Encrypt keeps the mark and enciphers it with the text; removing it is Decrypt's work alone.
    const std::string cipher = *CryptoUtility::Encrypt("\xEF\xBB\xBF{\"a\":1}", Key, Iv);
    EXPECT_EQ(CryptoUtility::Decrypt(cipher, Key, Iv), "{\"a\":1}");
}

} // namespace
