#pragma once
// The JSON envelopes that carry the enciphered bodies of the game API.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The request body is {"encrypted": Base64 of the enciphered request JSON}; the reply body
/// is {"status": code, "encrypted": Base64 of the enciphered reply JSON}, where "encrypted"
/// may be missing or empty. Both sides of the wire use these, the client and the stand-in
/// server alike; the cipher is CryptoUtility's with the packet key and IV.
class WireEnvelope
{
public:
    WireEnvelope() = delete;

    /// `NetworkController.ResponseBody_`: the reply envelope as read.
    struct ResponseBody_
    {
        /// None when the reply has no "status" (the queue reads that as -1).
        std::optional<int32_t> status;
        /// The deciphered reply JSON; empty when "encrypted" was missing or empty.
        std::string text;
    };

    /// What went wrong reading a body, for the one error line of the caller.
    struct ReadError
    {
        std::string message;
    };

    /// The request envelope of a request JSON text; none when the key or IV has the wrong size.
    static std::optional<std::string> WriteRequestBody(std::string_view json, std::string_view key,
                                                       std::string_view iv);
    /// The request JSON text of a request envelope.
    static std::optional<std::string> ReadRequestBody(std::string_view body, std::string_view key,
                                                      std::string_view iv, ReadError& error);

    /// A reply envelope: "status" unless none, "encrypted" unless `json` is none (an empty
    /// text gives an empty "encrypted").
    static std::optional<std::string> WriteResponseBody(std::optional<int32_t> status,
                                                        std::optional<std::string_view> json, std::string_view key,
                                                        std::string_view iv);
    /// Reads a reply envelope. None, with `error` set, when the body is not a JSON object,
    /// "status" is not a 32-bit integer, "encrypted" is not a text, or the text is not Base64,
    /// does not decipher with the key and IV, or deciphers to bytes that are not UTF-8.
    static std::optional<ResponseBody_> ReadResponseBody(std::string_view body, std::string_view key,
                                                         std::string_view iv, ReadError& error);
};
