// The sign-in calls' log lines: the guest id, the credential and the platform tokens never
// reach the game log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountAppleBind.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountFacebookBind.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_AccountGoogleBind.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Login.h"
#include "platform/SecureStorage.h"

namespace Network
{
namespace
{

// Runs eight sign-in packets through the log manager's request and response calls and searches the
// echoed lines for the three constants below. The fixture gathers each echoed line in a vector,
// and the test reads it by position: packet number i, counted from 0, has its request at 2*i and
// its reply at 2*i + 1. Nothing in the fixture masks text, so a constant that is missing from the
// lines was taken out by the code under test.
constexpr const char* GuestId = "6f1c2a7e-93b4-4d0e-8a55-2c9e1b7d40aa";
constexpr const char* Credential = "cr3d-5e1f-77aa";
constexpr const char* PlatformToken = "ya29.platform-token-value";

class AccountRedactionTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        // In place before the test stores the credential, which then goes to this in-memory store.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        // Init comes before the echo is set, so whatever it logs does not count towards the exact
        // number of lines checked below.
        LogManager::Instance().Init();
        LogManager::SetEcho([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override
    {
        // The echo holds a pointer to this fixture, so it is removed before the fixture and its
        // vector are gone.
        LogManager::SetEcho(nullptr);
        engine::testing::EngineTest::TearDown();
        LogManager::ResetInstance();
    }

    // The request and reply lines as the request queue writes them.
    void LogExchange(const Packet_Base& packet, const std::string& reply)
    {
        const std::string name(EnumToString(packet.PacketID));
        LogManager::Log_ServerRequest("[REQ] [" + std::string(EnumToString(packet.WebRequest)) + "][" + name + "] " +
                                      packet.WebPath + "\n" + packet.RequestJsonText());
        LogManager::Log_ServerResponse("[RES][" + name + "] " + reply);
    }

    // One entry per log call: a request's path and body share an entry although a line break parts
    // them.
    std::vector<std::string> lines;
};

// Works for packet types whose request record has a token; the base pointer lets them share one
// array with the guest and login packets.
template <typename P> std::shared_ptr<Packet_Base> WithToken()
{
    auto packet = std::make_shared<P>();
    packet->RequestData()->token = PlatformToken;
    return packet;
}

TEST_F(AccountRedactionTest, SignInLinesHoldNoSecret)
{
    const std::string accountReply = std::string(R"({"account_id":")") + GuestId +
                                     R"(","account_type":"guest","user_id":"u77","credential":")" + Credential +
                                     R"("})";
    auto guest = std::make_shared<Packet_Guest>();
    guest->RequestData()->account_id = GuestId;
    auto login = std::make_shared<Packet_Login>();
    login->RequestData()->platform = "Linux";

    // The order matters to the checks at the end: guest first, a token packet second, login last.
    const std::shared_ptr<Packet_Base> packets[] = {
        guest,
        WithToken<Packet_AccountGoogle>(),
        WithToken<Packet_AccountGoogleBind>(),
        WithToken<Packet_AccountApple>(),
        WithToken<Packet_AccountAppleBind>(),
        WithToken<Packet_AccountFacebook>(),
        WithToken<Packet_AccountFacebookBind>(),
        login,
    };
    // The client keeps the credential in the protected store once a sign-in reply arrives.
    SaveManager::SetString(SaveManager::Key::Credential, Credential);
    for (const auto& packet : packets)
        LogExchange(*packet, packet == login ? std::string(R"({"nickname":"Aria","credential":")") + Credential + "\"}"
                                             : accountReply);

    // Eight packets give 16 lines. Stopping here on a mismatch also keeps the loop from passing on
    // an empty vector and the indexes below in range.
    ASSERT_EQ(lines.size(), 2 * std::size(packets));
    for (const std::string& line : lines)
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find(GuestId), std::string::npos);
        EXPECT_EQ(line.find(Credential), std::string::npos);
        EXPECT_EQ(line.find(PlatformToken), std::string::npos);
    }
    // The lines still say what was sent and what came back.
    EXPECT_NE(lines[0].find(R"([Post][Guest] /accounts/guest)"), std::string::npos);
    // Only the value is replaced; the key stays readable.
    EXPECT_NE(lines[0].find(R"({"account_id":"***"})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("user_id":"u77")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"({"token":"***"})"), std::string::npos);
    // The last line is the login reply, the only one with a nickname.
    EXPECT_NE(lines.back().find(R"("nickname":"Aria")"), std::string::npos);
}

} // namespace
} // namespace Network
