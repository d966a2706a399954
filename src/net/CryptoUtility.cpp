/*
 * Turns text into Base64 cipher text and back by chaining the platform's AES and Base64 functions,
 * with Decrypt undoing the steps in reverse order. Both return none as soon as a checked step
 * yields nothing.
 */
#include "net/CryptoUtility.h"

#include "core/Encrypt.h"
#include "platform/Crypto.h"

std::optional<std::string> CryptoUtility::Encrypt(std::string_view plaintext, std::string_view key,
                                                  std::string_view iv)
{
    std::optional<std::string> cipher = platform::Crypto::Aes256CbcEncrypt(plaintext, key, iv);
    if (!cipher)
        return std::nullopt;
    return platform::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> CryptoUtility::Decrypt(std::string_view encrypted, std::string_view key,
                                                  std::string_view iv)
{
    std::optional<std::string> cipher = platform::Crypto::Base64Decode(encrypted);
    if (!cipher)
        return std::nullopt;
    std::optional<std::string> plain = platform::Crypto::Aes256CbcDecrypt(*cipher, key, iv);
    // The leading :: is needed because a bare Encrypt would name this class's own method.
    if (!plain || !::Encrypt::IsValidUtf8(*plain))
        return std::nullopt;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Removes one mark at most; a second would stay in the text.
    if (std::string_view(*plain).starts_with(bom))
        plain->erase(0, bom.size());
    return plain;
}
