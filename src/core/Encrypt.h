#pragma once
// The cipher of the client's local data: static table files, the skill value table and the
// content lists (content key), and the game log files (log key).

#include <optional>
#include <string>
#include <string_view>

/// AES-256-CBC with PKCS#7 padding and a zero IV, turning text into Base64 text and back.
/// Equal texts give equal cipher texts: there is no salt or header. Every operation returns
/// nullopt when it fails (a key that is not 32 bytes, text that is not Base64, padding that
/// does not check out, or deciphered bytes that are not UTF-8), and the caller decides.
class Encrypt
{
public:
    /// The content key: the tables, the skill values and the content lists are enciphered
    /// with it by the build and the content server.
    class Key
    {
    public:
        static std::string Get();
    };

    /// The log key: the game log files and the log the player shares.
    class Key2
    {
    public:
        static std::string Get();
    };

    /// Sets both keys from the settings read at start-up; false when either is not 32 bytes
    /// long (the keys are kept, and every operation that uses a bad one fails).
    static bool Configure(std::string contentKey, std::string logKey);

    static std::optional<std::string> AESEncrypt256(std::string_view Input, std::string_view key);
    static std::optional<std::string> AESDecrypt256(std::string_view Input, std::string_view key);

    /// Deciphers with the content key.
    static std::optional<std::string> AESDecrypt256(std::string_view Input);

    /// Enciphers and deciphers with the log key.
    static std::optional<std::string> AESEncrypt256_Key2(std::string_view Input);
    /// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past
    /// U+10FFFF): deciphered text is checked with it before use.
    static bool IsValidUtf8(std::string_view text);
    static std::optional<std::string> AESDecrypt256_Key2(std::string_view Input);
};
