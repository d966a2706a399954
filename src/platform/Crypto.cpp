#include "platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform
{

namespace
{

// OpenSSL's int-sized lengths: large inputs go through in pieces of this many bytes, a
// multiple of both the cipher block and the Base64 group.
constexpr size_t ChunkBytes = size_t{1} << 30;

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Fetched once: an implicit fetch on every initialisation costs more than deciphering a
// small table.
const EVP_CIPHER* Aes256Cbc()
{
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

const unsigned char* Bytes(std::string_view s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

unsigned char* Bytes(std::string& s)
{
    return reinterpret_cast<unsigned char*>(s.data());
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Runs one whole encrypt or decrypt pass; nullopt when OpenSSL refuses (for decryption,
// mostly padding that does not check out).
std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view iv,
                                     bool encrypt)
{
    if (key.size() != Crypto::KeySize || iv.size() != Crypto::BlockSize || Aes256Cbc() == nullptr)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex2(ctx.get(), Aes256Cbc(), Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;

    // Update may write up to one block more than it is given, Final one block.
    std::string out(input.size() + 2 * Crypto::BlockSize, '\0');
    size_t written = 0;
    for (size_t pos = 0; pos < input.size(); pos += ChunkBytes)
    {
        const size_t n = std::min(ChunkBytes, input.size() - pos);
        int len = 0;
        if (EVP_CipherUpdate(ctx.get(), Bytes(out) + written, &len, Bytes(input) + pos,
                             static_cast<int>(n)) != 1)
            return std::nullopt;
        written += static_cast<size_t>(len);
    }
    int len = 0;
    if (EVP_CipherFinal_ex(ctx.get(), Bytes(out) + written, &len) != 1)
        return std::nullopt;
    written += static_cast<size_t>(len);
    out.resize(written);
    return out;
}

} // namespace

std::optional<std::string> Crypto::Aes256CbcEncrypt(std::string_view plain, std::string_view key,
                                                    std::string_view iv)
{
    return RunCipher(plain, key, iv, true);
}

std::optional<std::string> Crypto::Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                    std::string_view iv)
{
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        return std::nullopt;
    return RunCipher(cipher, key, iv, false);
}

std::string Crypto::Base64Encode(std::string_view bytes)
{
    // EVP_EncodeBlock writes whole groups of four and a terminating NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    size_t written = 0;
    // A multiple of three, so that only the last piece carries padding.
    constexpr size_t piece = (ChunkBytes / 3) * 3;
    for (size_t pos = 0; pos < bytes.size(); pos += piece)
    {
        const size_t n = std::min(piece, bytes.size() - pos);
        written += static_cast<size_t>(
            EVP_EncodeBlock(Bytes(out) + written, Bytes(bytes) + pos, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() % 4 != 0)
        return std::nullopt;
    if (text.empty())
        return std::string();

    // EVP_DecodeBlock decodes '=' as zero bits wherever it stands and keeps the zero bytes
    // of the padding, so padding is checked and its bytes are dropped here.
    const size_t n = text.size();
    size_t padding = 0;
    if (text[n - 1] == '=')
        padding = text[n - 2] == '=' ? 2 : 1;
    else if (text[n - 2] == '=')
        return std::nullopt;
    if (std::memchr(text.data(), '=', n - padding) != nullptr)
        return std::nullopt;

    std::string out(n / 4 * 3, '\0');
    size_t written = 0;
    for (size_t pos = 0; pos < n; pos += ChunkBytes)
    {
        const size_t len = std::min(ChunkBytes, n - pos);
        const int got = EVP_DecodeBlock(Bytes(out) + written, Bytes(text) + pos, static_cast<int>(len));
        // EVP_DecodeBlock skips white space at the ends of its input; any such skip inside
        // the text shows as a shorter result.
        if (got < 0 || static_cast<size_t>(got) != len / 4 * 3)
            return std::nullopt;
        written += static_cast<size_t>(got);
    }
    out.resize(written - padding);
    return out;
}

std::optional<std::string> Crypto::RandomUuid()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return std::nullopt;
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < sizeof bytes; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace platform
