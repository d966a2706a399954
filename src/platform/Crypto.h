#pragma once
// Symmetric cipher and Base64 over OpenSSL. Byte strings travel as std::string (any byte
// value allowed); every operation reports failure as an empty optional, never by throwing,
// so callers decide what a bad key or damaged data means for them.

#include <optional>
#include <string>
#include <string_view>

namespace platform
{

/// AES-256 in CBC mode with PKCS#7 padding, and standard Base64 with padding.
class Crypto
{
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t BlockSize = 16;

    /// Enciphers `plain` with a 32-byte key and a 16-byte IV; nullopt for a key or IV of
    /// the wrong size.
    static std::optional<std::string> Aes256CbcEncrypt(std::string_view plain, std::string_view key,
                                                       std::string_view iv);

    /// Deciphers and strips the padding; nullopt for a wrong key or IV size, a cipher text
    /// that is not a whole number of blocks, or padding that does not check out. A wrong key
    /// passes the padding check now and then, so callers check what comes out.
    static std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                                       std::string_view iv);

    static std::string Base64Encode(std::string_view bytes);

    /// Decodes standard Base64 with padding. White space before and after the text is
    /// ignored (a downloaded text may end in a line feed); anything else that is not
    /// Base64, including padding in the middle, gives nullopt.
    static std::optional<std::string> Base64Decode(std::string_view text);

    /// A random version-4 UUID from the cryptographic random source, in its 36-character
    /// lower-case hyphenated form; nullopt when the source fails.
    static std::optional<std::string> RandomUuid();
};

} // namespace platform
