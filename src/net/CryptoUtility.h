#pragma once
// The cipher of the request and reply bodies of the game API.

#include <optional>
#include <string>
#include <string_view>

/// AES-256-CBC with PKCS#7 padding between UTF-8 text and standard Base64 text. The key is
/// the UTF-8 bytes of the key text (32 of them), the IV the 16 bytes given. Stateless.
///
/// The request queue uses one fixed IV that the server relies on, so equal texts give equal
/// cipher texts: the cipher hides nothing a listener could learn from repetition, and the
/// bodies' confidentiality rests on the verified TLS underneath.
class CryptoUtility
{
public:
    CryptoUtility() = delete;

    /// The Base64 of the cipher text; none when the key is not 32 bytes or the IV not 16.
    static std::optional<std::string> Encrypt(std::string_view plaintext, std::string_view key, std::string_view iv);

    /// The deciphered text without a leading byte-order mark; none for text that is not
    /// Base64, a cipher text that is not whole blocks, padding that does not check out, or
    /// deciphered bytes that are not UTF-8 (what a wrong key gives).
    static std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);
};
