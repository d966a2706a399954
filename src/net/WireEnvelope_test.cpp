#include "net/WireEnvelope.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/CryptoUtility.h"

namespace
{

constexpr std::string_view Key = "devpacketkey0123456789abcdefghij";
constexpr std::string_view Iv = "devpacketiv01234";

TEST(WireEnvelopeTest, RequestBodyIsTheOneMemberEnvelope)
{
    const std::string json = R"({"team_index":2,"name":"名前"})";
    const std::optional<std::string> body = WireEnvelope::WriteRequestBody(json, Key, Iv);
    ASSERT_TRUE(body);
    const nlohmann::json envelope = nlohmann::json::parse(*body);
    ASSERT_EQ(envelope.size(), 1u);
    EXPECT_EQ(CryptoUtility::Decrypt(envelope["encrypted"].get<std::string>(), Key, Iv), json);
    WireEnvelope::ReadError error;
    EXPECT_EQ(WireEnvelope::ReadRequestBody(*body, Key, Iv, error), json);
    EXPECT_EQ(WireEnvelope::WriteRequestBody(json, Key.substr(1), Iv), std::nullopt);
}

TEST(WireEnvelopeTest, ReadsWhatTheServerWrites)
{
    struct Case
    {
        const char* name;
        std::optional<int32_t> status;
        std::optional<std::string_view> json;
        const char* body; // as written
    };
    const Case cases[] = {
        {"status and record", 0, R"({"gold":5})", nullptr},
        {"status only", -103, std::nullopt, R"({"status":-103})"},
        {"empty encrypted", 0, "", R"({"status":0,"encrypted":""})"},
        {"no status", std::nullopt, R"({"gold":5})", nullptr},
        {"nothing", std::nullopt, std::nullopt, "{}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> body = WireEnvelope::WriteResponseBody(c.status, c.json, Key, Iv);
        ASSERT_TRUE(body);
        if (c.body != nullptr)
            EXPECT_EQ(*body, c.body);
        WireEnvelope::ReadError error;
        const auto read = WireEnvelope::ReadResponseBody(*body, Key, Iv, error);
        ASSERT_TRUE(read) << error.message;
        EXPECT_EQ(read->status, c.status);
        EXPECT_EQ(read->text, c.json ? std::string(*c.json) : std::string());
    }
}

TEST(WireEnvelopeTest, ReadsEveryJsonSpellingOfAnEnvelopeAlike)
{
    // The server's own spelling takes a quick road; every other spelling the general one. Both
    // must read the same.
    const std::string e = *CryptoUtility::Encrypt(R"({"gold":5})", Key, Iv);
    struct Case
    {
        std::string body;
        std::optional<int32_t> status;
        bool record; // {"gold":5} deciphered; else empty
    };
    const Case cases[] = {
        {R"({"status":0,"encrypted":")" + e + "\"}", 0, true},
        {" {\n \"encrypted\" : \"" + e + "\" ,\t\"status\" : -116 }\r\n", -116, true},
        {R"({"status":503,"extra":"x","n":12,"z":null,"encrypted":")" + e + "\"}", 503, true},
        {R"({"status":0,"extra":{"a":[1,2]},"encrypted":")" + e + "\"}", 0, true},
        {R"({"status":0,"flag":true,"encrypted":")" + e + "\"}", 0, true},
        {R"({"status":0,"note":"caf\u00e9","encrypted":")" + e + "\"}", 0, true},
        {R"({"status":0,"note":"café","encrypted":")" + e + "\"}", 0, true},
        {R"({"status":-0,"encrypted":null})", 0, false},
        {R"({"status":1,"status":2})", 2, false},
        {R"({"status":null,"encrypted":")" + e + "\"}", std::nullopt, true},
        {R"({"status":2147483647})", 2147483647, false},
        {R"({"status":1234567890})", 1234567890, false},
        {R"({"encrypted":"","status":7})", 7, false},
        {"{}", std::nullopt, false},
    };
    for (const Case& c : cases)
    {
        WireEnvelope::ReadError error;
        const auto read = WireEnvelope::ReadResponseBody(c.body, Key, Iv, error);
        ASSERT_TRUE(read) << c.body << ": " << error.message;
        EXPECT_EQ(read->status, c.status) << c.body;
        EXPECT_EQ(read->text, c.record ? R"({"gold":5})" : "") << c.body;
    }
}

TEST(WireEnvelopeTest, RefusesABodyThatIsNotAnEnvelope)
{
    const std::string good = *CryptoUtility::Encrypt(R"({"gold":5})", Key, Iv);
    const std::string otherKey = *CryptoUtility::Encrypt("\xff\xfe\xfd", Key, Iv);
    struct Case
    {
        std::string body;
        const char* error; // a part of the message
    };
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"status": 0,)", "not a JSON object"},
        {R"({"status": "0"})", "\"status\" is not a 32-bit integer"},
        {R"({"status": 1.5})", "\"status\" is not a 32-bit integer"},
        {R"({"status": 4294967296})", "\"status\" is not a 32-bit integer"},
        {R"({"status": -2147483649})", "\"status\" is not a 32-bit integer"},
        {R"({"status": 0, "encrypted": 7})", "\"encrypted\" is not a text"},
        {R"({"status": 01})", "not a JSON object"},
        {R"({"status": 1e2})", "\"status\" is not a 32-bit integer"},
        {R"({"status": 0} x)", "not a JSON object"},
        {R"({"status": 0,})", "not a JSON object"},
        // Raw control characters are no JSON: the body is refused as such, never deciphered,
        // a line break inside an otherwise good cipher text included.
        {"{\"status\": 0, \"encrypted\": \"a\u0001\"}", "not a JSON object"},
        {"{\"status\": 0, \"encrypted\": \"QUJD\x01RA==\"}", "not a JSON object"},
        {"{\"status\": 0, \"encrypted\": \"" + good.substr(0, 4) + "\n" + good.substr(4) + "\"}", "not a JSON object"},
        {"{\"status\": 0, \"encrypted\": \"QUJD\xc3\xa9RA==\"}", "does not decipher"},
        {"{\"status\": 0, \"note\": \"a\x01\"}", "not a JSON object"},
        {R"({"status": 0, "encrypted": "*"})", "does not decipher"},
        {R"({"status": 0, "encrypted": ")" + good.substr(4) + "\"}", "does not decipher"},
        {R"({"status": 0, "encrypted": ")" + otherKey + "\"}", "does not decipher"},
    };
    for (const Case& c : cases)
    {
        WireEnvelope::ReadError error;
        EXPECT_EQ(WireEnvelope::ReadResponseBody(c.body, Key, Iv, error), std::nullopt) << c.body;
        EXPECT_NE(error.message.find(c.error), std::string::npos) << c.body << ": " << error.message;
    }
    WireEnvelope::ReadError error;
    const auto limits = WireEnvelope::ReadResponseBody(R"({"status": -2147483648, "encrypted": null})", Key, Iv, error);
    ASSERT_TRUE(limits) << error.message;
    EXPECT_EQ(limits->status, INT32_MIN);
}

} // namespace
