/*
 * Runs Encrypt with generated keys: round trips under both keys, cipher text lengths, refusal of
 * wrong keys and damaged input, and a comparison with the openssl command. The keys Encrypt holds
 * are shared by the whole process, so the fixture configures a fresh pair before each test, and a
 * test may leave bad ones behind. Enciphering takes the key as an argument in many cases, while
 * deciphering without one proves that the configured key is used.
 */
#include "core/Encrypt.h"

#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

namespace
{

// Keys are configuration, never literals: tests make their own from a seeded generator,
// in the shape of the real ones (32 lower-case letters and digits).
std::string MakeKey(std::mt19937& rng)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The bounds are inclusive and sizeof counts the terminating zero: 37 - 2 = 35 is the index of
    // the last character.
    std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 2);
    std::string key;
    for (int i = 0; i < 32; ++i)
        key.push_back(alphabet[pick(rng)]);
    return key;
}

class EncryptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _contentKey = MakeKey(_rng);
        _logKey = MakeKey(_rng);
        ASSERT_TRUE(Encrypt::Configure(_contentKey, _logKey));
    }

    // Each test gets a new fixture and so starts from the same seed; a failure repeats with the
    // same keys.
    std::mt19937 _rng{20240611};
    std::string _contentKey;
    std::string _logKey;
};

const char* const Korean = "안녕하세요, 오늘의 임무를 시작합니다. 한글 테스트 문장";

TEST_F(EncryptTest, CipherTextLengthsFollowTheBlocks)
{
    const struct
    {
        // Padding fills up to the next multiple of 16, and Base64 writes 4 characters for every 3
        // bytes begun. 100 characters become 112 bytes, then 38 groups, then 152 characters.
        std::string plain;
        size_t base64Length;
    } cases[] = {
        {"", 24},                 // one block of padding alone
        {"abcdefghijklmnop", 44}, // 16 ASCII characters: two blocks
        {"abcdefghijklmno", 24},  // 15 fit with one byte of padding
        {std::string(100, 'x'), 152},
    };
    for (const auto& c : cases)
    {
        auto cipher = Encrypt::AESEncrypt256(c.plain, _contentKey);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), c.base64Length) << c.plain;
        EXPECT_EQ(Encrypt::AESDecrypt256(*cipher), c.plain);
    }
}

TEST_F(EncryptTest, EqualTextsGiveEqualCipherTexts)
{
    EXPECT_EQ(Encrypt::AESEncrypt256("same", _contentKey), Encrypt::AESEncrypt256("same", _contentKey));
}

TEST_F(EncryptTest, KoreanTextSurvivesARoundTripWithEitherKey)
{
    auto content = Encrypt::AESEncrypt256(Korean, Encrypt::Key::Get());
    ASSERT_TRUE(content);
    EXPECT_EQ(Encrypt::AESDecrypt256(*content), Korean);

    auto log = Encrypt::AESEncrypt256_Key2(Korean);
    ASSERT_TRUE(log);
    EXPECT_EQ(Encrypt::AESDecrypt256_Key2(*log), Korean);
    EXPECT_NE(*log, *content);
}

TEST_F(EncryptTest, TheOtherKeyFailsCleanly)
{
    auto log = Encrypt::AESEncrypt256_Key2("1,2,3,a line of a log file");
    ASSERT_TRUE(log);
    EXPECT_FALSE(Encrypt::AESDecrypt256(*log));

    // Some wrong keys pass the padding check; the text check must still refuse them all.
    const std::string plain = "101,2,stage_name_101,0,5,1,1,1,6,1200";
    auto cipher = Encrypt::AESEncrypt256(plain, _contentKey);
    ASSERT_TRUE(cipher);
    // Decoded once so that the loop can call the cipher directly and see the padding result apart
    // from the text check.
    const std::string raw = *platform::Crypto::Base64Decode(*cipher);
    const std::string zeroIv(16, '\0');
    int paddingPassed = 0;
    // Enough attempts that around ten wrong keys should get past the padding; with only a few, the
    // count checked below could stay at zero.
    for (int i = 0; i < 3000; ++i)
    {
        const std::string wrong = MakeKey(_rng);
        paddingPassed += platform::Crypto::Aes256CbcDecrypt(raw, wrong, zeroIv).has_value() ? 1 : 0;
        ASSERT_FALSE(Encrypt::AESDecrypt256(*cipher, wrong)) << "attempt " << i;
    }
    EXPECT_GT(paddingPassed, 0); // the text check, not the padding, refused those
}

TEST_F(EncryptTest, MalformedInputAndBadKeysFail)
{
    auto cipher = Encrypt::AESEncrypt256("text", _contentKey);
    ASSERT_TRUE(cipher);
    std::string damaged = *cipher;
    // Picks a character that differs from the present one, so the text is changed yet remains
    // valid Base64.
    damaged[5] = damaged[5] == 'A' ? 'B' : 'A';

    EXPECT_FALSE(Encrypt::AESDecrypt256("not base64!"));
    // The 24 characters stand for 16 bytes; without the last group 15 remain, which is not a whole
    // block.
    EXPECT_FALSE(Encrypt::AESDecrypt256(cipher->substr(0, cipher->size() - 4)));
    EXPECT_FALSE(Encrypt::AESDecrypt256(damaged));
    EXPECT_FALSE(Encrypt::AESEncrypt256("text", _contentKey.substr(1)));
    EXPECT_FALSE(Encrypt::AESDecrypt256(*cipher, _contentKey + "x"));
    // Configure reports the short key but still stores it, so the cipher text that belongs to the
    // old content key no longer deciphers on the next line.
    EXPECT_FALSE(Encrypt::Configure("short", _logKey));
    EXPECT_FALSE(Encrypt::AESDecrypt256(*cipher));
}

TEST_F(EncryptTest, DecryptionRefusesTextThatIsNotUtf8)
{
    // In order: a byte that starts no sequence, a sequence cut short, an overlong '/', the
    // surrogate U+D800, and 0x110000, one past the last code point.
    const std::string notText[] = {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const std::string& bytes : notText)
    {
        // Enciphering does not look at the text, so the refusal can only come from the deciphering
        // side.
        auto cipher = Encrypt::AESEncrypt256(bytes, _contentKey);
        ASSERT_TRUE(cipher);
        EXPECT_FALSE(Encrypt::AESDecrypt256(*cipher));
    }
}

std::string Hex(std::string_view bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned bytes keep the shift below from giving a negative index for values of 0x80 and
    // above.
    for (unsigned char c : bytes)
    {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::optional<std::string> RunOpenSsl(const std::string& args)
{
    FILE* pipe = popen(("openssl " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    size_t n;
    // Output can exceed one buffer: the 5,008-byte sample below gives 6,700 Base64 characters.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    // The exit status is known only here, so output already read is dropped if the command failed.
    if (pclose(pipe) != 0)
        return std::nullopt;
    return out;
}

TEST_F(EncryptTest, OutputMatchesTheOpenSslCommand)
{
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl command is not installed";

    const auto file = std::filesystem::temp_directory_path() / ("encrypt_test_" + std::to_string(::getpid()));
    // The -A option puts the Base64 on a single line, so the output can be compared as it stands.
    const std::string args = "enc -aes-256-cbc -K " + Hex(_contentKey) +
                             " -iv 00000000000000000000000000000000 -base64 -A -in " + file.string();
    for (const std::string& plain : {std::string(), std::string("abcdefghijklmnop"), std::string(Korean),
                                     std::string(5000, 'q') + "\n1,2,3\r\n"})
    {
        {
            // Binary mode keeps the "\r\n" of the last sample as written, and the inner scope
            // closes the file before openssl reads it.
            std::ofstream out(file, std::ios::binary);
            out << plain;
        }
        auto expected = RunOpenSsl(args);
        ASSERT_TRUE(expected);
        EXPECT_EQ(Encrypt::AESEncrypt256(plain, _contentKey), *expected);
        EXPECT_EQ(Encrypt::AESDecrypt256(*expected), plain);
    }
    std::filesystem::remove(file);
}

} // namespace
