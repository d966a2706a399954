/*
 * Packs a JSON text into the body of a call or reply and unpacks it again: the text travels
 * enciphered as the member "encrypted", and a reply may also carry a "status". Replies are first
 * tried with a narrow scanner that works on the body in place, and whatever it declines goes to
 * the general JSON parser; both roads end in the same deciphering step. Failure is an empty
 * optional; the readers also put a reason in the caller's error, while the writers give none. No
 * state is kept between calls.
 */
#include "net/WireEnvelope.h"

#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "net/CryptoUtility.h"

namespace
{

using nlohmann::json;

std::optional<json> ParseObject(std::string_view body, WireEnvelope::ReadError& error)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value. A
    // valid list or bare number parses, but is refused as well.
    json root = json::parse(body.begin(), body.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        error.message = "the body is not a JSON object";
        return std::nullopt;
    }
    return root;
}

std::optional<std::string> Decipher(std::string_view encrypted, std::string_view key, std::string_view iv,
                                    WireEnvelope::ReadError& error)
{
    // No cipher text stands for an empty text and never reaches the cipher. `WriteResponseBody`
    // relies on this when it writes an empty member for an empty text.
    if (encrypted.empty())
        return std::string();
    std::optional<std::string> text = CryptoUtility::Decrypt(encrypted, key, iv);
    if (!text)
        error.message = "\"encrypted\" does not decipher to UTF-8 text";
    return text;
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
    return Decipher(it->get_ref<const std::string&>(), key, iv, error);
}

// The reply envelope as the server writes it, read without building a JSON tree: an object of
// members whose values are whole numbers, null or texts of printable ASCII without escapes
// (the Base64 text without escapes).
// The Base64 text is most of the body, and a general reader copies it character by character.
// None for anything else, which the general reader then takes, so both agree on every body.
struct FlatEnvelope
{
    bool hasStatus = false; // present and not null
    int64_t status = 0;
    // A view into the body that was scanned, so it must be used while that buffer lives.
    std::string_view encrypted; // empty when missing or null
};

// None is not an error here but a request to use the general reader, which is why no reason is
// reported. A new shortcut must give the same result as that reader or return none.
std::optional<FlatEnvelope> ReadFlat(std::string_view body)
{
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r'))
            ++i;
    };
    // A text of printable ASCII without escapes; anything else goes to the general reader,
    // so the fast road accepts no body the general reader would refuse (the Base64 decoder
    // skips line breaks, which a JSON text cannot hold raw).
    auto text = [&]() -> std::optional<std::string_view> {
        if (i >= body.size() || body[i] != '"')
            return std::nullopt;
        const size_t start = ++i;
        const char* first = body.data() + start;
        // The search stops at the first quote, even an escaped one. That is harmless, because the
        // backslash before it lies in the range checked below and makes the scan give up.
        const char* last = static_cast<const char*>(std::memchr(first, '"', body.size() - start));
        if (last == nullptr)
            return std::nullopt;
        const size_t length = static_cast<size_t>(last - first);
        for (const char* p = first; p < last; ++p)
        {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c >= 0x7F || c == '\\')
                return std::nullopt;
        }
        i = start + length + 1;
        return body.substr(start, length);
    };

    FlatEnvelope out;
    skipSpace();
    if (i >= body.size() || body[i++] != '{')
        return std::nullopt;
    skipSpace();
    // The empty object is handled apart because each round of the loop demands a name. For the
    // same reason a comma before the closing brace is refused.
    if (i < body.size() && body[i] == '}')
        ++i;
    else
        for (;;)
        {
            skipSpace();
            const std::optional<std::string_view> name = text();
            skipSpace();
            if (!name || i >= body.size() || body[i++] != ':')
                return std::nullopt;
            skipSpace();
            const bool isStatus = *name == "status";
            const bool isEncrypted = *name == "encrypted";
            // Null clears what an earlier member of the same name set, so the last duplicate wins:
            // `{"status":5,"status":null}` ends without a status.
            if (body.substr(i, 4) == "null")
            {
                i += 4;
                if (isStatus)
                    out.hasStatus = false;
                if (isEncrypted)
                    out.encrypted = {};
            }
            else if (i < body.size() && body[i] == '"')
            {
                const std::optional<std::string_view> value = text();
                // A text as status is left to the general reader, which refuses it with a message.
                if (!value || isStatus)
                    return std::nullopt;
                if (isEncrypted)
                    out.encrypted = *value;
            }
            else
            {
                // A whole number of at most nine digits, without leading zeros.
                const size_t start = i;
                if (i < body.size() && body[i] == '-')
                    ++i;
                const size_t digits = i;
                while (i < body.size() && body[i] >= '0' && body[i] <= '9')
                    ++i;
                const size_t count = i - digits;
                // Nine digits reach at most 999999999, which fits 32 bits, so the caller can
                // narrow the status without a check. A valid 2147483647 has ten digits and takes
                // the general road. A count of 0 also catches `true`, lists and nested objects.
                if (count == 0 || count > 9 || (count > 1 && body[digits] == '0') || isEncrypted)
                    return std::nullopt;
                if (i < body.size() && (body[i] == '.' || body[i] == 'e' || body[i] == 'E'))
                    return std::nullopt;
                if (isStatus)
                {
                    out.hasStatus = true;
                    // The conversion can't throw: the text is an optional minus and one to nine
                    // digits.
                    out.status = std::stoll(std::string(body.substr(start, i - start)));
                }
            }
            skipSpace();
            if (i >= body.size())
                return std::nullopt;
            if (body[i] == ',')
            {
                ++i;
                continue;
            }
            if (body[i++] != '}')
                return std::nullopt;
            break;
        }
    skipSpace();
    // Anything but white space after the closing brace disqualifies the body.
    if (i != body.size())
        return std::nullopt;
    return out;
}

std::string EncryptedMember(std::string_view base64)
{
    // Base64 needs no escaping inside a JSON string.
    std::string out;
    // The name, quotes and colon take 14 characters, so 16 spare ones avoid a second allocation.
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
    // Unlike the reply writer, this enciphers an empty text too.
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

// Both parts are optional: neither gives `{}`, status 0 alone gives `{"status":0}`, and status 0
// with an empty text gives `{"status":0,"encrypted":""}`. `ReadResponseBody` returns an empty text
// for all three, so a reader can't tell an absent text from an empty one.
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
    ResponseBody_ out;
    if (const std::optional<FlatEnvelope> flat = ReadFlat(body))
    {
        if (flat->hasStatus)
            out.status = static_cast<int32_t>(flat->status);
        // Once the scanner has accepted the body, a failed deciphering is final; the general
        // reader would find the same cipher text.
        std::optional<std::string> text = Decipher(flat->encrypted, key, iv, error);
        if (!text)
            return std::nullopt;
        out.text = std::move(*text);
        return out;
    }
    std::optional<json> root = ParseObject(body, error);
    if (!root)
        return std::nullopt;
    if (const auto it = root->find("status"); it != root->end() && !it->is_null())
    {
        // The parser stores non-negative numbers as unsigned, so those are compared before any
        // signed read. Otherwise 18446744073709551615 would turn into -1 and pass. 4294967296 is
        // refused instead of being cut to 0, and 1.0 is refused as it isn't an integer.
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
