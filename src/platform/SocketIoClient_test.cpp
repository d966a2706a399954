// The Socket.IO client against a real socket.io 4 server (allowEIO3) on loopback.

#include "platform/SocketIoClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/testing/SocketIoTestServer.h"

namespace
{

using nlohmann::json;
using platform::SocketIoClient;
using platform_testing::SocketIoTestServer;

class SocketIoClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const std::string why = SocketIoTestServer::Skip(); !why.empty())
            GTEST_SKIP() << why;
    }

    void StartServer(std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.end(), {"--token", "tok&en=1"});
        server = SocketIoTestServer::Start(arguments);
    }

    std::unique_ptr<SocketIoClient> MakeClient(std::string token = "tok&en=1", SocketIoClient::Options options = {})
    {
        auto c = std::make_unique<SocketIoClient>("http://127.0.0.1:" + std::to_string(server->Port()) + "/lobby/",
                                                  SocketIoClient::Query{{"token", std::move(token)}}, options);
        c->OnConnect([this] { ++connects; });
        c->OnDisconnect([this](const std::string& reason) { disconnects.push_back(reason); });
        c->OnError([this](const std::string& args) { errors.push_back(args); });
        return c;
    }

    // Polls the client and reads the peer until `done`, ten seconds at most.
    bool PollUntil(SocketIoClient& c, const std::function<bool()>& done, int seconds = 10)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            c.Poll();
            server->ReadAvailable();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::unique_ptr<SocketIoTestServer> server;
    int connects = 0;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
};

TEST_F(SocketIoClientTest, ConnectsWithTheTokenEmitsWithAcknowledgementsAndHearsPushes)
{
    StartServer();
    auto client = MakeClient();
    std::vector<std::string> acks;
    std::vector<std::string> pushes;
    client->On("user.gold", [&](const std::string& args) { pushes.push_back(args); });
    // Emitted before the connect: it waits and goes once connected.
    ASSERT_TRUE(client->Emit("guild/signin", "", [&](const std::string& args) { acks.push_back(args); }));
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] {
        return connects == 1 && acks.size() == 1 && server->Count("emit", "guild/signin") == 1;
    }));
    EXPECT_EQ(json::parse(acks[0]), json::array({0}));
    EXPECT_EQ(server->LastEmit("guild/signin")->at("args"), json::array());

    server->Command({{"cmd", "ack"}, {"event", "guild/create"}, {"reply", {0, {{"guild_id", "g1"}}, 250}}});
    // A chat text that looks like framing travels whole.
    ASSERT_TRUE(client->Emit("guild/create", R"(["a [{\"b\"]} c", true, 7])",
                             [&](const std::string& args) { acks.push_back(args); }));
    ASSERT_TRUE(PollUntil(*client, [&] { return acks.size() == 2 && server->Count("emit", "guild/create") == 1; }));
    EXPECT_EQ(json::parse(acks[1]), json::parse(R"([0, {"guild_id": "g1"}, 250])"));
    EXPECT_EQ(server->LastEmit("guild/create")->at("args"), json::parse(R"(["a [{\"b\"]} c", true, 7])"));

    server->Command({{"cmd", "push"}, {"event", "user.gold"}, {"args", {1234}}});
    server->Command({{"cmd", "push"}, {"event", "not-listened"}, {"args", {1}}});
    ASSERT_TRUE(PollUntil(*client, [&] { return pushes.size() == 1; }));
    EXPECT_EQ(json::parse(pushes[0]), json::array({1234}));

    EXPECT_FALSE(client->Emit("guild/chat", "{\"not\": \"an array\"}"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientTest, AWrongTokenIsReportedAsAnErrorAndNeverConnects)
{
    StartServer();
    auto client = MakeClient("wrong");
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] { return !errors.empty(); }));
    EXPECT_EQ(connects, 0);
    EXPECT_NE(errors[0].find("wrong token"), std::string::npos) << errors[0];
}

TEST_F(SocketIoClientTest, PingsKeepTheConnectionOverSeveralIntervals)
{
    StartServer({"--ping-interval", "150", "--ping-timeout", "300"});
    auto client = MakeClient();
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 1; }));
    // Without pings the server drops a protocol 3 client after interval + timeout (450 ms).
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    PollUntil(*client, [&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(disconnects.empty());
    server->ReadAvailable(50);
    EXPECT_EQ(server->Count("connection"), 1u);
    EXPECT_EQ(server->Count("disconnect"), 0u);
}

TEST_F(SocketIoClientTest, AServerDisconnectIsFollowedByTheClientsOwnReconnection)
{
    StartServer();
    SocketIoClient::Options options;
    options.reconnectionDelaySeconds = 0.05;
    options.reconnectionDelayMaxSeconds = 0.2;
    auto client = MakeClient("tok&en=1", options);
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 1; }));
    server->Command({{"cmd", "disconnect"}});
    // The peer's own lines may come a little after the client has heard its connect.
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 2 && server->Count("connection") == 2; }));
    ASSERT_EQ(disconnects.size(), 1u);

    // Failed attempts are reported and retried until one succeeds.
    server->Command({{"cmd", "refuse"}, {"count", 2}});
    server->Command({{"cmd", "disconnect"}});
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 3 && server->Count("refused") == 2; }));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SocketIoClientTest, CloseTellsTheServerAndStopsReconnecting)
{
    StartServer();
    auto client = MakeClient();
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 1; }));
    client->Close();
    ASSERT_EQ(disconnects, std::vector<std::string>{"io client disconnect"});
    ASSERT_TRUE(PollUntil(*client, [&] { return server->Count("disconnect") == 1; }));
    EXPECT_EQ(server->Events().back().value("reason", ""), "client namespace disconnect");
    EXPECT_TRUE(PollUntil(*client, [&] { return client->Finished(); }));
    EXPECT_FALSE(client->Emit("guild/chat", "[\"x\"]"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client->Poll();
    EXPECT_EQ(connects, 1);
}

TEST_F(SocketIoClientTest, DestroyingAConnectedClientClosesItAtTheServer)
{
    StartServer();
    auto client = MakeClient();
    client->Connect();
    ASSERT_TRUE(PollUntil(*client, [&] { return connects == 1; }));
    client.reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server->Count("disconnect") == 0 && std::chrono::steady_clock::now() < deadline)
        server->ReadAvailable(20);
    EXPECT_EQ(server->Count("disconnect"), 1u);
}

} // namespace

// The address rules need no server.
TEST(SocketIoClientUrl, PlainSocketsGoOnlyToLoopbackAndNoReasonHoldsTheQuery)
{
    struct Case
    {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://lobby.example.test/lobby/", true},
        {"wss://lobby.example.test:8443/lobby/", true},
        {"http://127.0.0.1:3000/lobby/", true},
        {"ws://localhost/lobby/", true},
        {"http://[::1]:3000/lobby/", true},
        {"http://lobby.example.test/lobby/?token=secret-1", false},
        {"ws://10.0.0.8/lobby/?token=secret-1", false},
        {"ftp://lobby.example.test/?token=secret-1", false},
        {"https://user:secret-1@lobby.example.test/", false},
        {"https://lobby.example.test:99999/?token=secret-1", false},
        {"lobby.example.test/lobby/?token=secret-1", false},
    };
    for (const Case& c : cases)
    {
        const std::string reason = SocketIoClient::CheckUrl(c.url);
        EXPECT_EQ(reason.empty(), c.accepted) << c.url << ": " << reason;
        EXPECT_EQ(reason.find("secret-1"), std::string::npos) << reason;
    }
}

TEST(SocketIoClientFrames, DecodesTheServersFramesAndDropsWhatIsNotOurs)
{
    using Kind = SocketIoClient::Frame::Kind;
    struct Case
    {
        const char* frame;
        Kind kind;
        const char* text; // the frame's text member
        const char* name;
        int64_t id;       // -1: none
    };
    const Case cases[] = {
        {"0{\"pingInterval\":5}", Kind::Open, "{\"pingInterval\":5}", "", -1},
        {"2probe", Kind::Ping, "probe", "", -1},
        {"3", Kind::Pong, "", "", -1},
        {"40", Kind::Connect, "", "", -1},
        {"40/,", Kind::Connect, "", "", -1},
        {"41", Kind::Disconnect, "", "", -1},
        {"42[\"user.gold\",1500]", Kind::Event, "[1500]", "user.gold", -1},
        {"42[\"game-notice\"]", Kind::Event, "[]", "game-notice", -1},
        {"4217[\"chat\",\"a [{ ]\"]", Kind::Event, "[\"a [{ ]\"]", "chat", -1},
        {"42[5]", Kind::Malformed, "", "", -1},
        {"42{\"a\":1}", Kind::Malformed, "", "", -1},
        {"437[0,{\"g\":1},9]", Kind::Ack, "[0,{\"g\":1},9]", "", 7},
        {"43[0]", Kind::Malformed, "[0]", "", -1},
        {"44\"wrong token\"", Kind::Error, "[\"wrong token\"]", "", -1},
        {"44", Kind::Error, "[]", "", -1},
        {"451-[\"x\",{\"_placeholder\":true}]", Kind::Binary, "", "", -1},
        {"42/admin,[\"x\"]", Kind::Ignored, "", "", -1},
        {"6", Kind::Ignored, "", "", -1},
        {"", Kind::Ignored, "", "", -1},
    };
    for (const Case& c : cases)
    {
        const SocketIoClient::Frame frame = SocketIoClient::DecodeFrame(c.frame);
        EXPECT_EQ(frame.kind, c.kind) << c.frame;
        EXPECT_EQ(frame.text, c.text) << c.frame;
        EXPECT_EQ(frame.name, c.name) << c.frame;
        EXPECT_EQ(frame.id ? static_cast<int64_t>(*frame.id) : -1, c.id) << c.frame;
    }
}

TEST(SocketIoClientFrames, AFrameNestedPastTheBoundIsDroppedBeforeAnythingWalksIt)
{
    using Kind = SocketIoClient::Frame::Kind;
    // 100,000 levels (200 KB) once overflowed the stack writing the arguments out again.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string bounded = std::string(SocketIoClient::MaxNesting - 1, '[') +
                                std::string(SocketIoClient::MaxNesting - 1, ']');
    const struct
    {
        std::string frame;
        Kind kind;
    } cases[] = {
        {"42[\"urgent-message\"," + deep + "]", Kind::Malformed},
        {"437" + deep, Kind::Malformed},
        {"44" + deep, Kind::Malformed},
        {"42[\"urgent-message\"," + bounded + "]", Kind::Event},
        // Brackets inside texts do not count.
        {"42[\"chat\",\"" + std::string(1000, '[') + "\\\"\"]", Kind::Event},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocketIoClient::DecodeFrame(c.frame).kind, c.kind) << c.frame.substr(0, 40);
}
