#include "net/WireEnvelope.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "net/CryptoUtility.h"

namespace
{

using nlohmann::json;

std::optional<json> ParseObject(std::string_view body, WireEnvelope::ReadError& error)
{
    json root = json::parse(body.begin(), body.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        error.message = "the body is not a JSON object";
        return std::nullopt;
    }
    return root;
}

// The deciphered text of an "encrypted" member; empty when it is missing, null or empty.
std::optional<std::string> DecipherMember(const json& root, std::string_view key, std::string_view iv,
                                          WireEnvelope::ReadError& error)
{
    const auto it = root.find("encrypted");
    if (it == root.end() || it->is_null())
        return std::string();
    if (!it->is_string())
    {
        error.message = "\"encrypted\" is not a text";
        return std::nullopt;
    }
    const std::string& encrypted = it->get_ref<const std::string&>();
    if (encrypted.empty())
        return std::string();
    std::optional<std::string> text = CryptoUtility::Decrypt(encrypted, key, iv);
    if (!text)
        error.message = "\"encrypted\" does not decipher to UTF-8 text";
    return text;
}

std::string EncryptedMember(std::string_view base64)
{
    // Base64 needs no escaping inside a JSON string.
    std::string out;
    out.reserve(base64.size() + 16);
    out += "\"encrypted\":\"";
    out += base64;
    out += '"';
    return out;
}

} // namespace

std::optional<std::string> WireEnvelope::WriteRequestBody(std::string_view json, std::string_view key,
                                                          std::string_view iv)
{
    std::optional<std::string> encrypted = CryptoUtility::Encrypt(json, key, iv);
    if (!encrypted)
        return std::nullopt;
    return "{" + EncryptedMember(*encrypted) + "}";
}

std::optional<std::string> WireEnvelope::ReadRequestBody(std::string_view body, std::string_view key,
                                                         std::string_view iv, ReadError& error)
{
    std::optional<json> root = ParseObject(body, error);
    if (!root)
        return std::nullopt;
    return DecipherMember(*root, key, iv, error);
}

std::optional<std::string> WireEnvelope::WriteResponseBody(std::optional<int32_t> status,
                                                           std::optional<std::string_view> json, std::string_view key,
                                                           std::string_view iv)
{
    std::string out = "{";
    if (status)
        out += "\"status\":" + std::to_string(*status);
    if (json)
    {
        std::string encrypted;
        if (!json->empty())
        {
            std::optional<std::string> cipher = CryptoUtility::Encrypt(*json, key, iv);
            if (!cipher)
                return std::nullopt;
            encrypted = std::move(*cipher);
        }
        if (status)
            out += ',';
        out += EncryptedMember(encrypted);
    }
    out += '}';
    return out;
}

std::optional<WireEnvelope::ResponseBody_> WireEnvelope::ReadResponseBody(std::string_view body, std::string_view key,
                                                                          std::string_view iv, ReadError& error)
{
    std::optional<json> root = ParseObject(body, error);
    if (!root)
        return std::nullopt;
    ResponseBody_ out;
    if (const auto it = root->find("status"); it != root->end() && !it->is_null())
    {
        if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX) ||
            (!it->is_number_unsigned() && (it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                           it->get<int64_t>() > std::numeric_limits<int32_t>::max())))
        {
            error.message = "\"status\" is not a 32-bit integer";
            return std::nullopt;
        }
        out.status = static_cast<int32_t>(it->get<int64_t>());
    }
    std::optional<std::string> text = DecipherMember(*root, key, iv, error);
    if (!text)
        return std::nullopt;
    out.text = std::move(*text);
    return out;
}
