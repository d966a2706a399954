// The lobby socket channel against a real socket.io 4 server (allowEIO3, "/lobby/") on
// loopback: the test plays the request queue (it answers the token request itself) and
// commands the server.

#include "session/NetworkController_Lobby.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevCertificates.h"
#include "buildpaths/BuildPaths.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/GuildHistoryInfo.h"
#include "net/GuildPacket_Chat.h"
#include "net/GuildPacket_Create.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildPacket_Join.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"
#include "net/LobbyPacket_Base.h"
#include "session/NetworkController.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_Guest.h"
#include "net/Packet_GuildToken.h"
#include "net/Packet_LobbyError.h"
#include "net/Packet_Setting.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/SecureStorage.h"
#include "platform/testing/SocketIoTestServer.h"

namespace
{

using nlohmann::json;
using M = MessageID;
using platform_testing::SocketIoTestServer;

// The same string is given to the server as the token it accepts and to the fixture as the token
// it issues. It is distinctive enough that finding it in a log line can only mean the token was
// written there.
constexpr char Token[] = "lobby-token-7f3a9c";

// The ids the recorder collects from the start of a test. A count of an id outside this list says
// nothing, so a test that needs another one calls `Listen` first, as the lobby road test does for
// its two answers.
const std::vector<MessageID> Watched = {
    M::Request_Net_Packet,           M::Request_Net_Guild,
    M::Response_Net_Guild,           M::Response_Net_GuildError,
    M::Response_Net_Error,           M::Event_Net_LobbyServerConnected,
    M::Event_Net_LobbyServerDisconnected, M::Event_Net_LobbyError,
    M::Call_Popup_ShowDialog_LackHeart, M::Call_Popup_ShowDialog_LackDiamond,
    M::Call_Popup_ShowDialog_LackGold, M::Call_Popup_ShowDialog_Error,
    M::Event_Net_UpdateGuildData,    M::Event_Net_Join_UpdateGuildData,
    M::Event_Net_UpdateGuildRaidData, M::Event_Net_UpdateGuildHistories,
    M::Event_Net_UpdateGuildHistory, M::Event_InfoUpdate_UserData,
    M::Event_Net_EmergencyMessage,   M::Response_Net_UserDataUpdate,
};

// Walks all the recorded messages and keeps the newest one with this id whose payload reads as a
// T. The result is null when there is none, so callers check it before use unless an earlier wait
// has proved the message is there.
template <class T> std::shared_ptr<T> Last(const BusRecorder& recorder, MessageID id)
{
    std::shared_ptr<T> found;
    for (const auto& m : recorder.Messages())
        if (m.id == id)
            if (auto t = m.data.As<T>())
                found = t;
    return found;
}

// Runs the lobby component against a server process without the real request queue: the recorder's
// reaction answers the token call in its place. SetUp only prepares the settings and the log. Each
// test calls Start itself, because the server's arguments and the scheme differ between tests, and
// nothing below `server` exists before that.
class LobbyTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running but not TearDown, which therefore has
        // to cope with a null `server`.
        if (const std::string why = SocketIoTestServer::Skip(); !why.empty())
            GTEST_SKIP() << why;
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The lambda holds `this`, so the echo must be removed before the fixture dies; TearDown
        // does that first.
        LogManager::SetEcho([this](std::string_view line) { gameLog.emplace_back(line); });
        NetworkController_Lobby::Settings settings;
        // Short delays let several reconnection attempts fit into a wait of a few seconds. The
        // acknowledgement limit keeps its default of 15 seconds, on which the time-out tests
        // count.
        settings.socket.reconnectionDelaySeconds = 0.05;
        settings.socket.reconnectionDelayMaxSeconds = 0.2;
        NetworkController_Lobby::Configure(settings);
    }
    void TearDown() override
    {
        // From here on no log line reaches `gameLog`, including those written while the engine is
        // torn down.
        LogManager::SetEcho(nullptr);
        // The engine side goes first, while the server is still running, so the client is not torn
        // down against a peer that has already vanished.
        engine::testing::EngineTest::TearDown();
        server.reset();
        LogManager::ResetInstance();
        // The settings are static and would otherwise carry the short delays into the next test of
        // the process.
        NetworkController_Lobby::Configure({});
    }

    // Order matters here: the server has to run before its port can go into the settings, the
    // settings have to stand before the lobby component exists, and the component has to exist
    // before the message that tells it about the server address.
    void Start(std::vector<std::string> serverArguments = {}, const std::string& scheme = "http",
               const std::string& caFile = {})
    {
        serverArguments.insert(serverArguments.end(), {"--token", Token});
        server = SocketIoTestServer::Start(serverArguments);
        NetworkController::Settings settings;
        settings.serverLive = scheme + "://127.0.0.1:" + std::to_string(server->Port());
        settings.packetKey = std::string(32, 'k');
        settings.packetIv = std::string(16, 'i');
        settings.caFile = caFile;
        NetworkController::Configure(settings);
        // Selects `serverLive`, the one address filled in above.
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;

        root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(Watched);
        // The request queue's part: the token call is answered (or failed) one frame later.
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) {
            if (m.id != M::Request_Net_Packet)
                return;
            // The same message id also carries the achievements call that follows a guild login.
            // That packet does not read as a token packet, so it is left unanswered and uncounted.
            auto token = m.data.As<Network::Packet_GuildToken>();
            if (!token)
                return;
            // Counted before the outcome is chosen, so failed token requests are part of the
            // number too.
            ++tokenRequests;
            if (failTokens > 0)
            {
                --failTokens;
                MessageManager::SendMessage(M::Response_Net_Error, token);
                return;
            }
            // Both members are read when the request arrives, not when the reaction is installed,
            // so a test can change `issuedToken` or `failTokens` at any point and the next request
            // follows it.
            token->SetResponseJsonText(json{{"lobby_server_token", issuedToken}}.dump());
            MessageManager::SendMessage(M::Response_Net_Packet, token);
        });
        lobbyObject = engine::GameObject::Create("lobby");
        lobby = lobbyObject->AddComponent<NetworkController_Lobby>();
        // Delivered immediately, so the lobby knows its server before the test posts the first
        // connect.
        MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
    }

    // Sends the player model the way the game does. The broadcast is itself a recorded
    // Event_InfoUpdate_UserData, so a test that counts that id clears the recorder afterwards.
    // Tests that leave this call out cover the lobby without a player.
    void GiveModel()
    {
        user = std::make_shared<Data_User>();
        MessageManager::SendMessageImmediate(M::Event_InfoUpdate_UserData, user);
    }

    // Immediate delivery means the lobby has handled the message when this returns, so a log line
    // it writes on the spot can be checked without running a frame.
    void Post(MessageID id, engine::Payload payload = {}) { MessageManager::SendMessageImmediate(id, std::move(payload)); }

    // Runs frames until `done` holds or the wall clock passes the limit. Each turn needs both
    // halves: the frame polls the client's socket in the component's Update, and ReadAvailable
    // takes in the server's report lines, without which `server->Count` would not move.
    bool WaitFor(const std::function<bool()>& done, int seconds = 10)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tested before the first frame, so one that already holds returns at
        // once with nothing run. A condition must therefore describe the new state and not one
        // left over from before.
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunFrames(1);
            server->ReadAvailable();
            // Gives the server process time to work, since the frames alone would spin through
            // without waiting for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // For a lobby that is not connected yet. A failed ASSERT leaves only this helper: gtest
    // records the failure and the calling test goes on.
    void Connect()
    {
        Post(M::Call_Net_Connect_Lobby);
        ASSERT_TRUE(WaitFor([&] { return lobby->Connected(); }));
    }

    // Emits `packet` and waits until the server has acknowledged it and the answer is in.
    void Request(std::shared_ptr<Network::GuildPacket_Base> packet, const json& reply)
    {
        // The reply is set before the emit, so the server already has it when the event arrives.
        server->Command({{"cmd", "ack"}, {"event", packet->Path}, {"reply", reply}});
        const size_t before = Answers();
        // Copied because `packet` is moved into the message below, while the wait still needs its
        // path.
        const std::string path = packet->Path;
        const size_t emitted = server->Count("emit", path);
        Post(M::Request_Net_Guild, std::move(packet));
        // The peer's line of the emit may come after the client has its acknowledgement.
        ASSERT_TRUE(WaitFor([&] { return Answers() > before && server->Count("emit", path) > emitted; }));
        // The messages that follow from an answer are deferred; two more frames bring them to the
        // recorder before the test counts them.
        RunFrames(2);
    }

    // Three ids, because a refused guild request may end in Response_Net_Error instead of the
    // guild error. Only a growing number has meaning, so the recorder may be cleared before a
    // request but not during one.
    size_t Answers() const
    {
        return recorder->Count(M::Response_Net_Guild) + recorder->Count(M::Response_Net_GuildError) +
               recorder->Count(M::Response_Net_Error);
    }

    // Counts lines that contain the text, not occurrences. The log is not emptied by
    // `recorder->Clear()`, so a loop has to compare with the count taken before.
    size_t LogLines(std::string_view text) const
    {
        return static_cast<size_t>(std::count_if(gameLog.begin(), gameLog.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // The `::` is needed: inside the class the plain name finds this member and hides the free
    // function.
    template <class T> std::shared_ptr<T> Last(MessageID id) const { return ::Last<T>(*recorder, id); }

    std::unique_ptr<SocketIoTestServer> server;
    // The engine owns the objects and components; these pointers only refer to them. `lobbyObject`
    // is kept apart from `root` so that a test can destroy the lobby alone, after which `lobby`
    // must not be used.
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    engine::GameObject* lobbyObject = nullptr;
    NetworkController_Lobby* lobby = nullptr;
    std::shared_ptr<Data_User> user;
    std::vector<std::string> gameLog;
    int tokenRequests = 0;
    // How many of the coming token requests fail; each failure takes one off, so 1 fails the next
    // request and lets the one after it succeed.
    int failTokens = 0;
    /// What the token call answers.
    std::string issuedToken = Token;
};

// --- Connecting ---------------------------------------------------------------------------

TEST_F(LobbyTest, TheTokenOpensTheSocketAndAGuildLoginAskedEarlyRunsOnceAfterTheConnect)
{
    Start();
    // Asked while there is no socket, so the login has to be remembered and run by the connect.
    Post(M::Call_Guild_Login);
    Post(M::Call_Net_Connect_Lobby);
    ASSERT_TRUE(WaitFor([&] { return server->Count("emit", "guild/signin") == 1; }));
    // Delivers what the connect has deferred, and gives a second login, if one were sent, the time
    // to show up.
    RunFrames(3);
    EXPECT_EQ(tokenRequests, 1);
    EXPECT_EQ(recorder->Count(M::Event_Net_LobbyServerConnected), 1u);
    // The sign-in: the guild login, then the achievements call.
    std::vector<MessageID> order;
    for (const auto& m : recorder->Messages())
        if ((m.id == M::Request_Net_Guild && m.data.As<Network::GuildPacket_LogIn>()) ||
            (m.id == M::Request_Net_Packet && m.data.As<Network::Packet_Achievements>()))
            order.push_back(m.id);
    // Comparing the whole list checks the order and also that each of the two calls was made
    // exactly once.
    EXPECT_EQ(order, (std::vector<MessageID>{M::Request_Net_Guild, M::Request_Net_Packet}));
    EXPECT_EQ(server->LastEmit("guild/signin")->at("args"), json::array());
    EXPECT_EQ(LogLines("Looby server connected!"), 1u);
    EXPECT_EQ(LogLines("[REQ] [SOCKET.IO][LogIn] guild/signin"), 1u);
    // A login asked while connected runs at once, and only once.
    Post(M::Call_Guild_Login);
    RunFrames(2);
    // The count runs on from the first login: one request then and one now make 2.
    EXPECT_EQ(recorder->Count(M::Request_Net_Guild), 2u);
    for (const std::string& line : gameLog)
        EXPECT_EQ(line.find(Token), std::string::npos) << line;
}

TEST_F(LobbyTest, ConnectWhileConnectedClosesAndTheDisconnectAsksForANewToken)
{
    Start();
    Connect();
    Post(M::Call_Net_Connect_Lobby);
    // A second call before the reconnection completes is ignored.
    Post(M::Call_Net_Connect_Lobby);
    // The count of 2 is needed beside the flag, since Connected() alone could still be answering
    // for the first connection.
    ASSERT_TRUE(WaitFor([&] { return server->Count("connection") == 2 && lobby->Connected(); }));
    EXPECT_EQ(server->Count("disconnect"), 1u);
    // One for the first connect and one for the reconnection; a third would mean that the repeated
    // call had asked as well.
    EXPECT_EQ(tokenRequests, 2);
    EXPECT_EQ(recorder->Count(M::Event_Net_LobbyServerDisconnected), 1u);
    EXPECT_EQ(recorder->Count(M::Event_Net_LobbyServerConnected), 2u);
}

TEST_F(LobbyTest, AFailedTokenRequestNoLongerBlocksLaterConnects)
{
    Start();
    failTokens = 1;
    Post(M::Call_Net_Connect_Lobby);
    // The token request's failure is deferred, so it reaches the lobby only when frames run.
    RunFrames(3);
    EXPECT_FALSE(lobby->Connecting());
    EXPECT_FALSE(lobby->HasSocket());
    Connect();
    // The failed request and the one that worked. A `_connecting` flag left standing would have
    // kept this at 1.
    EXPECT_EQ(tokenRequests, 2);
}

TEST_F(LobbyTest, AServerDisconnectIsFollowedByTheSocketsOwnReconnection)
{
    Start({"--ping-interval", "150", "--ping-timeout", "300"});
    Connect();
    // Pings keep the connection over several intervals.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    // A plain delay with the frames still running, so that pings are answered; the result is of no
    // interest. 1200 ms cover about eight ping intervals of 150 ms, and a client that did not
    // answer would be dropped well within that time.
    WaitFor([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(lobby->Connected());
    EXPECT_EQ(server->Count("connection"), 1u);

    server->Command({{"cmd", "disconnect"}});
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_LobbyServerDisconnected) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_LobbyServerConnected) == 2; }));
    // Still the first request: the socket comes back by itself with the token it already has,
    // without a new token call.
    EXPECT_EQ(tokenRequests, 1);
    EXPECT_EQ(LogLines("Looby server disconnected!"), 1u);
}

TEST_F(LobbyTest, ANewTokenReplacesASocketStillReconnectingWithItsOldOne)
{
    Start();
    Connect();
    // The server now accepts only the token it issues next, and drops the connection: the
    // socket's own attempts, with the old token, are refused.
    issuedToken = "lobby-token-second";
    // The token changes before the connection is dropped, so already the first attempt to come
    // back is refused.
    server->Command({{"cmd", "token"}, {"token", issuedToken}});
    server->Command({{"cmd", "disconnect"}});
    ASSERT_TRUE(WaitFor([&] { return server->Count("refused") >= 1; }));
    EXPECT_FALSE(lobby->Connected());
    // The socket must still be there and trying; with none left, the connect below would open a
    // first socket and the replacement would go untested.
    ASSERT_TRUE(lobby->HasSocket());

    // A connect asks for a new token, and the new token opens a socket that gets in.
    Post(M::Call_Net_Connect_Lobby);
    ASSERT_TRUE(WaitFor([&] { return lobby->Connected(); }));
    EXPECT_EQ(tokenRequests, 2);
    // Refused attempts are counted apart, so the total is the first connection and the one with
    // the new token.
    EXPECT_EQ(server->Count("connection"), 2u);
    EXPECT_FALSE(lobby->Connecting());
    // The old socket is gone: no attempt with the old token follows.
    const size_t refused = server->Count("refused");
    // 600 ms are three times the longest reconnection delay set in SetUp (0.2 s), so an old socket
    // that was still alive would have tried again by then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    WaitFor([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(server->Count("refused"), refused);
    EXPECT_TRUE(lobby->Connected());
    for (const std::string& line : gameLog)
        EXPECT_EQ(line.find(issuedToken), std::string::npos) << line;
}

TEST_F(LobbyTest, AResetClosesTheSocketAndTheServerSeesIt)
{
    Start();
    Connect();
    Post(M::Call_Game_Reset);
    // The server's own report proves that the close went out. The component has let go of the
    // socket by then but goes on polling it among `_closingSockets`; dropped without that, the
    // server might see no proper close.
    ASSERT_TRUE(WaitFor([&] { return server->Count("disconnect") == 1; }));
    EXPECT_FALSE(lobby->HasSocket());
    // Destroying the component closes an open socket as well.
    Connect();
    engine::GameObject::Destroy(lobbyObject);
    // The server's counts add up over the test, so the second close makes 2.
    ASSERT_TRUE(WaitFor([&] { return server->Count("disconnect") == 2; }));
}

// --- Requests and acknowledgements ----------------------------------------------------------

TEST_F(LobbyTest, ARequestWithoutASocketFailsAtOnceWithOneLine)
{
    // No token yet, so no socket: the guild and lobby roads answer with their errors at once
    // instead of leaving the caller waiting, and the roads stay free.
    Start();
    ASSERT_FALSE(lobby->HasSocket());
    auto search = std::make_shared<Network::GuildPacket_GuildSearch>();
    search->SetRequestObject_String("moon");
    Post(M::Request_Net_Guild, search);
    RunFrames(2);
    ASSERT_EQ(recorder->Count(M::Response_Net_GuildError), 1u);
    // The very object that was sent comes back, which lets a caller tell its own request from
    // others.
    EXPECT_EQ(Last<Network::GuildPacket_Base>(M::Response_Net_GuildError), search);
    EXPECT_EQ(LogLines("no lobby socket"), 1u);
    // "delay packet" is the line for a road that is taken, so its absence shows the request failed
    // for want of a socket and not because another was waiting.
    EXPECT_EQ(LogLines("delay packet"), 0u);
    Post(M::Request_Net_Guild, search);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Response_Net_GuildError), 2u) << "the road was not taken by the first";
    // A minute later nothing more arrives: no time-out of a request that never went out.
    RunFrames(60 * 16);
    EXPECT_EQ(recorder->Count(M::Response_Net_GuildError), 2u);
}

TEST_F(LobbyTest, ASecondRequestWhileOneWaitsIsDroppedAndTheTimeOutFreesTheRoad)
{
    Start();
    Connect();
    // The server still receives and reports the event but does not acknowledge it, which keeps the
    // guild road taken.
    server->Command({{"cmd", "withhold"}, {"event", "guild/search/name"}});
    auto search = std::make_shared<Network::GuildPacket_GuildSearch>();
    search->SetRequestObject_String("moon");
    Post(M::Request_Net_Guild, search);
    // Waits until the search is really out, so the chat meets a road that is taken.
    ASSERT_TRUE(WaitFor([&] { return server->Count("emit", "guild/search/name") == 1; }));
    auto chat = std::make_shared<Network::GuildPacket_Chat>();
    chat->SetRequestObject_String("hello");
    Post(M::Request_Net_Guild, chat);
    EXPECT_EQ(LogLines("delay packet"), 1u);

    // 15 real seconds later the search is given up with a guild error.
    RunFrames(60 * 15 + 2);
    ASSERT_EQ(recorder->Count(M::Response_Net_GuildError), 1u);
    EXPECT_EQ(Last<Network::GuildPacket_Base>(M::Response_Net_GuildError), search);
    Request(chat, json::array({0}));
    // One emit in all: the chat refused earlier was dropped and not queued, or the freed road
    // would have sent it as well.
    EXPECT_EQ(server->Count("emit", "guild/chat"), 1u);
    EXPECT_EQ(Last<Network::GuildPacket_Base>(M::Response_Net_Guild), chat);
}

TEST_F(LobbyTest, ACreateAcknowledgedWithZeroUpdatesTheGuildAndTheDiamonds)
{
    Start();
    GiveModel();
    Connect();
    auto create = std::make_shared<Network::GuildPacket_Create>();
    Network::GuildPacket_Create::Request_Create request;
    request.name = "Moonlight";
    create->SetRequestObject_Create(request);
    const json guild = {{"guild_id", "g-1"}, {"name", "Moonlight"}, {"guild_raid_season", 1}, {"guild_raid_point", 40}};
    // Cleared after the connect and the model broadcast, so the counts below belong to the request
    // alone.
    recorder->Clear();
    // The reply is the code, the guild and the player's new diamond count, in this order.
    Request(create, json::array({0, guild, 777}));
    EXPECT_EQ(server->LastEmit("guild/create")->at("args").size(), 1u);
    for (MessageID id : {M::Response_Net_Guild, M::Event_Net_UpdateGuildData, M::Event_Net_Join_UpdateGuildData,
                         M::Event_InfoUpdate_UserData})
        EXPECT_EQ(recorder->Count(id), 1u) << EnumToString(id);
    // Once from the guild push, once from the guild of the reply.
    EXPECT_EQ(recorder->Count(M::Event_Net_UpdateGuildRaidData), 2u);
    EXPECT_EQ(create->ResponseData()->Guild->guild_id, "g-1");
    EXPECT_EQ(lobby->GuildData()->Name, "Moonlight");
    EXPECT_EQ(lobby->GuildRaidData()->GuildRaid_Point, 40);
    EXPECT_EQ(user->Diamond(), 777);
}

TEST_F(LobbyTest, ACreateWithoutAPlayerModelSkipsTheDiamonds)
{
    Start();
    Connect();
    // The inner double braces make a JSON object, {"guild_id": "g-2"}. The 5 is a diamond count
    // with no player to receive it, and the guild must still be updated.
    Request(std::make_shared<Network::GuildPacket_Create>(), json::array({0, {{"guild_id", "g-2"}}, 5}));
    EXPECT_EQ(recorder->Count(M::Event_Net_UpdateGuildData), 1u);
    EXPECT_EQ(recorder->Count(M::Event_InfoUpdate_UserData), 0u);
}

TEST_F(LobbyTest, FailureCodesPostTheirDialogsAndAnswers)
{
    Start();
    Connect();
    struct Case
    {
        int32_t code;
        std::optional<MessageID> dialog; // at once, before the answer
        MessageID answer;
    };
    // The first four codes end in Response_Net_Error, three of them after a dialog of their own.
    // -7 is none of these and takes the general way: the error dialog that names the code, then
    // the guild error.
    const Case cases[] = {
        {-22, std::nullopt, M::Response_Net_Error},
        {-104, M::Call_Popup_ShowDialog_LackHeart, M::Response_Net_Error},
        {-103, M::Call_Popup_ShowDialog_LackDiamond, M::Response_Net_Error},
        {-102, M::Call_Popup_ShowDialog_LackGold, M::Response_Net_Error},
        {-7, M::Call_Popup_ShowDialog_Error, M::Response_Net_GuildError},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        auto create = std::make_shared<Network::GuildPacket_Create>();
        Request(create, json::array({c.code}));
        std::vector<MessageID> seen;
        // The recorder also hears the request the test itself posts, so that id is left out.
        // Everything else stays in, and an unexpected extra message fails the comparison.
        for (const auto& m : recorder->Messages())
            if (m.id != M::Request_Net_Guild)
                seen.push_back(m.id);
        std::vector<MessageID> expected;
        if (c.dialog)
            expected.push_back(*c.dialog);
        // For -104 the list is the heart dialog and then Response_Net_Error; for -22 it is
        // Response_Net_Error alone.
        expected.push_back(c.answer);
        EXPECT_EQ(seen, expected) << c.code;
        EXPECT_EQ(create->ResponseCode, c.code);
        if (c.answer == M::Response_Net_Error)
        {
            // The failure is a packet of no call: listeners comparing call ids ignore it.
            auto error = Last<Network::Packet_LobbyError>(M::Response_Net_Error);
            ASSERT_TRUE(error) << c.code;
            EXPECT_EQ(error->PacketID, Network::PacketID::Begin);
            EXPECT_EQ(error->GuildPacket, create);
            EXPECT_EQ(error->Code, c.code);
        }
    }
    // The recorder is cleared at the start of each turn, so this popup is found only because -7 is
    // the last case.
    auto popup = Last<Msg_Popup>(M::Call_Popup_ShowDialog_Error);
    ASSERT_TRUE(popup);
    EXPECT_EQ(*popup->Value1.As<std::string>(), "code:-7");
}

TEST_F(LobbyTest, AnAcknowledgementThatCannotBeReadIsLoggedAndFreesTheRoad)
{
    Start();
    Connect();
    // Acknowledgements that cannot be read: each is logged, answered with the guild error
    // (a screen waiting on it stops waiting) and frees the road for the next request.
    const json unreadable[] = {json::array({"zero"}), json::array(), json::array({0, "not a guild"})};
    for (const json& reply : unreadable)
    {
        recorder->Clear();
        const size_t lines = LogLines("OnCallback:");
        auto request = std::make_shared<Network::GuildPacket_GuildInfo>();
        Request(request, reply);
        EXPECT_EQ(LogLines("OnCallback:"), lines + 1) << reply;
        EXPECT_EQ(recorder->Count(M::Response_Net_GuildError), 1u) << reply;
        // Exactly one answer of any kind: the error must not come together with a
        // Response_Net_Guild.
        EXPECT_EQ(Answers(), 1u) << reply;
        EXPECT_EQ(Last<Network::GuildPacket_Base>(M::Response_Net_GuildError), request) << reply;
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 0u) << reply;
    }
    // The lobby road the same, with its own error answer.
    recorder->Listen(M::Response_Net_Lobby);
    recorder->Listen(M::Response_Net_LobbyError);
    server->Command({{"cmd", "ack"}, {"event", "notice"}, {"reply", json::array({"zero"})}});
    auto notice = std::make_shared<Network::LobbyPacket_Base>(Network::LobbyPacketID::Notice, "notice");
    Post(M::Request_Net_Lobby, notice);
    // Waits by hand, because Request takes guild packets and counts guild answers only.
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Response_Net_LobbyError) == 1; }));
    RunFrames(2);
    EXPECT_EQ(Last<Network::LobbyPacket_Base>(M::Response_Net_LobbyError), notice);
    EXPECT_EQ(recorder->Count(M::Response_Net_Lobby), 0u);
    server->Command({{"cmd", "ack"}, {"event", "notice"}, {"reply", json::array({0})}});
    // The same event with a readable reply gets through, which shows that the failed one freed the
    // lobby road.
    Post(M::Request_Net_Lobby, std::make_shared<Network::LobbyPacket_Base>(Network::LobbyPacketID::Notice, "notice"));
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Response_Net_Lobby) == 1; }));
    GiveModel();
    // The second element is the time before the player may join a guild again. It goes into the
    // player model, so the model has to be given first.
    Request(std::make_shared<Network::GuildPacket_Leave>(), json::array({0, 3600}));
    EXPECT_EQ(recorder->Count(M::Response_Net_Guild), 1u);
    // A little less than 3600, because the time is already running; the margin of 100 covers the
    // frames in between.
    EXPECT_GT(user->TimeLeftUntilGuildRestrict(), 3500);
}

// --- Pushes ---------------------------------------------------------------------------------

TEST_F(LobbyTest, PushesChangeTheModelAndBroadcastOnlyWhereTheyShould)
{
    Start();
    Connect();
    // Before the first model broadcast the model pushes are ignored.
    server->Command({{"cmd", "push"}, {"event", "user.gold"}, {"args", {10}}});
    // Nothing is checked at this point. The frames let the push reach a lobby without a player,
    // which has to come through it.
    RunFrames(5);
    GiveModel();
    recorder->Clear();
    const auto push = [&](const char* event, json args) {
        server->Command({{"cmd", "push"}, {"event", event}, {"args", std::move(args)}});
    };
    // `args` lists the event's arguments, so this is user.gold with the single argument 1500.
    push("user.gold", {1500});
    ASSERT_TRUE(WaitFor([&] { return user->Gold() == 1500; }));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_InfoUpdate_UserData), 1u);

    recorder->Clear();
    // (An array of one array: a braced single element would be copied, not wrapped.)
    push("user.items", json::array({json::array({{{"item_id", 1002}, {"quantity", 4}}})}));
    push("vaults", json::array({json::array({{{"_id", "v1"}, {"product_id", "p1"}}})}));
    // The vaults were pushed after the items and one connection keeps the order, so once they have
    // arrived the items have been handled too.
    ASSERT_TRUE(WaitFor([&] { return user->VaultData()->Vaults().size() == 1; }));
    RunFrames(3);
    EXPECT_EQ(user->Items().at(1002), 4);
    // Items and vaults change the model silently, unlike the gold above, which broadcasts once.
    EXPECT_EQ(recorder->Count(M::Event_InfoUpdate_UserData), 0u);

    // The settings are the second argument; a push without them is ignored.
    push("setting", {"v2"});
    push("setting", {"v2", {{"client_custom_data", "0#1.0.0=1"}}});
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Response_Net_UserDataUpdate) > 0; }));
    RunFrames(3);
    // One answer for two pushes: the first, without settings, caused none.
    EXPECT_EQ(recorder->Count(M::Response_Net_UserDataUpdate), 1u);
    auto setting = Last<Network::Packet_Setting>(M::Response_Net_UserDataUpdate);
    ASSERT_TRUE(setting && setting->ResponseData());
    EXPECT_EQ(setting->ResponseData()->client_custom_data, "0#1.0.0=1");

    // Chat text that looks like the framing arrives whole.
    const std::string text = "see [{\"x\"]} and ] and [{";
    push("guild-history", {{{"_id", "h1"}, {"action", "chat"}, {"message", text}}});
    push("urgent-message", {"<b>maintenance</b>"});
    // The urgent message was sent last, so its arrival means that the chat entry has been handled
    // as well.
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_EmergencyMessage) == 1; }));
    ASSERT_EQ(recorder->Count(M::Event_Net_UpdateGuildHistory), 1u);
    EXPECT_EQ(Last<Network::GuildHistoryInfo>(M::Event_Net_UpdateGuildHistory)->message, text);
    EXPECT_EQ(*recorder->Messages().back().data.As<std::string>(), "<b>maintenance</b>");

    // A push of the wrong shape is logged and lost.
    push("user.cash", {"lots"});
    ASSERT_TRUE(WaitFor([&] { return LogLines("[SOCKET.IO] user.cash: ") == 1; }));
    // The amount is a string here, so the count stays at the 0 of the new player.
    EXPECT_EQ(user->Diamond(), 0);
}

// --- TLS --------------------------------------------------------------------------------------

class LobbyTlsTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        // The skip in the base SetUp returns from that function only, so it has to be asked for
        // here before any certificate is made.
        if (IsSkipped())
            return;
        // The process id keeps test processes that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("gc_lobby_tls_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string error;
        auto certificates = standin::DevCertificates::LoadOrCreate(dir, error);
        ASSERT_TRUE(certificates) << error;
        caFile = certificates->caFile.string();
        // The stream is a temporary that is flushed and closed at the end of the statement, so
        // both files are complete before Start launches the server that reads them.
        std::ofstream(dir / "lobby-cert.pem") << certificates->server.certificate;
        std::ofstream(dir / "lobby-key.pem") << certificates->server.privateKey;
    }
    void TearDown() override
    {
        // The base stops the server first; only then are the files it was given removed. The
        // overload with an error code reports a failed removal without throwing, so it cannot fail
        // the test.
        LobbyTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::vector<std::string> TlsArguments() const
    {
        return {"--tls-cert", (dir / "lobby-cert.pem").string(), "--tls-key", (dir / "lobby-key.pem").string()};
    }

    std::filesystem::path dir;
    std::string caFile;
};

TEST_F(LobbyTlsTest, ConnectsOverVerifiedTlsWithTheDevelopmentCertificate)
{
    // The client gets the CA file that belongs to the server's certificate, so the handshake can
    // be verified.
    Start(TlsArguments(), "https", caFile);
    Post(M::Call_Guild_Login);
    Connect();
    ASSERT_TRUE(WaitFor([&] { return server->Count("emit", "guild/signin") == 1; }));
    EXPECT_EQ(LogLines("Looby server Error"), 0u);
}

TEST_F(LobbyTlsTest, AnUntrustedCertificateFailsWithTheErrorLineAndNoTokenInTheLog)
{
    // The server presents the same certificate as in the test above, but this time the client is
    // not told of the CA that signed it.
    Start(TlsArguments(), "https");
    Post(M::Call_Net_Connect_Lobby);
    // More than zero and not exactly one, because the socket keeps trying and each attempt can
    // report an error. The log line below is counted with "at least" for the same reason.
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_LobbyError) > 0; }));
    RunFrames(2);
    EXPECT_FALSE(lobby->Connected());
    EXPECT_EQ(server->Count("connection"), 0u);
    EXPECT_GE(LogLines("Looby server Error: the TLS handshake failed"), 1u);
    for (const std::string& line : gameLog)
        EXPECT_EQ(line.find(Token), std::string::npos) << line;
}

// --- The stand-in's lobby ------------------------------------------------------------------

// The whole road against the stand-in game server: a guest sign-in over the request queue,
// the token call, the socket at "/lobby/" over its verified TLS, the guild events answered
// from its guild state and a push on control.
class LobbyStandinTest : public engine::testing::EngineTest
{
protected:
    void SetUp() override
    {
        // Set before anything is saved, so the credentials of a test stay in memory and out of the
        // machine's own store.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        LogManager::SetEcho([this](std::string_view line) { gameLog.emplace_back(line); });
        const std::string key = "testpacketkey-0123456789abcdefgh";
        const std::string iv = "testiv0123456789";
        // The server and the request queue get the same key and initialization vector; with
        // different ones neither could read the other's packets.
        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, key, iv, std::vector<std::string>{"--content", std::string(GC_SOURCE_DIR) + "/content/server"});
        NetworkController::Settings settings;
        settings.serverLive = server->Base();
        settings.packetKey = key;
        settings.packetIv = iv;
        settings.caFile = server->CaFile();
        NetworkController::Configure(settings);
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(Watched);
        // Adds the replies of the request queue, from which the test later takes the token the
        // server issued.
        recorder->Listen(M::Response_Net_Packet);
        // The real request queue makes the token call here, so the recorder needs no reaction.
        root->AddComponent<NetworkController>();
        lobby = root->AddComponent<NetworkController_Lobby>();
        MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
    }
    void TearDown() override
    {
        LogManager::SetEcho(nullptr);
        engine::testing::EngineTest::TearDown();
        server.reset();
        LogManager::ResetInstance();
    }

    // As in the other fixture, but with no report lines to read: what the server did shows only in
    // what the client receives.
    bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void SignIn()
    {
        auto guest = std::make_shared<Network::Packet_Guest>();
        guest->RequestData()->account_id = "5f0c1a2b-0000-4000-8000-00000000lobby";
        MessageManager::SendMessageImmediate(M::Request_Net_Packet, guest);
        // A failed wait returns here, so the lines below do not read a reply that is null.
        ASSERT_TRUE(WaitFor([&] { return guest->ResponseData() != nullptr; }));
        SaveManager::SetString(SaveManager::Key::UserID, guest->ResponseData()->user_id);
        SaveManager::SetString(SaveManager::Key::Credential, guest->ResponseData()->credential);
    }

    // Emits `packet` and waits for its answer.
    void Request(const std::shared_ptr<Network::GuildPacket_Base>& packet)
    {
        // Counts the two guild answers only. A request refused with Response_Net_Error would wait
        // out the full ten seconds and fail here.
        const size_t before = recorder->Count(M::Response_Net_Guild) + recorder->Count(M::Response_Net_GuildError);
        MessageManager::SendMessageImmediate(M::Request_Net_Guild, packet);
        ASSERT_TRUE(WaitFor([&] {
            return recorder->Count(M::Response_Net_Guild) + recorder->Count(M::Response_Net_GuildError) > before;
        }));
    }

    std::vector<std::string> gameLog;
    std::unique_ptr<net_testing::StandinServerProcess> server;
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    NetworkController_Lobby* lobby = nullptr;
};

TEST_F(LobbyStandinTest, SignsInJoinsAGuildChatsAndHearsPushes)
{
    // The guest account has to exist before the token is asked for, since the token call goes to
    // the same server over the request queue.
    SignIn();
    MessageManager::SendMessageImmediate(M::Call_Guild_Login);
    MessageManager::SendMessageImmediate(M::Call_Net_Connect_Lobby);
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Response_Net_Guild) == 1; }));
    // A new account is in no guild.
    auto login = Last<Network::GuildPacket_LogIn>(*recorder, M::Response_Net_Guild);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->ResponseData()->Guild->guild_id, "");

    auto search = std::make_shared<Network::GuildPacket_GuildSearch>();
    search->SetRequestObject_String("Lantern");
    Request(search);
    ASSERT_EQ(search->ResponseData()->Guilds.size(), 1u);
    EXPECT_EQ(search->ResponseData()->Guilds[0].guild_id, "guild-silver-lantern");

    auto join = std::make_shared<Network::GuildPacket_Join>();
    join->SetRequestObject_String("guild-silver-lantern");
    Request(join);
    EXPECT_EQ(join->ResponseCode, 0);
    // The model is null until a guild record has arrived, so it is tested first. Members are
    // counted because the model may not be complete when the join is answered.
    ASSERT_TRUE(WaitFor([&] { return lobby->GuildData() && lobby->GuildData()->Members.size() == 4; }));
    EXPECT_EQ(lobby->GuildData()->Name, "Silver Lantern");

    const std::string text = "hello [{\"all\"]} ]";
    auto chat = std::make_shared<Network::GuildPacket_Chat>();
    chat->SetRequestObject_String(text);
    Request(chat);
    ASSERT_TRUE(WaitFor([&] {
        auto history = Last<Network::GuildHistoryInfo>(*recorder, M::Event_Net_UpdateGuildHistory);
        // Joining may add an entry to the history too, so the newest entry counts only when it is
        // a chat.
        return history && history->action == "chat";
    }));
    EXPECT_EQ(Last<Network::GuildHistoryInfo>(*recorder, M::Event_Net_UpdateGuildHistory)->message, text);

    server->LobbyPush({{"event", "urgent-message"}, {"args", {"the lobby closes in 5 minutes"}}});
    ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_EmergencyMessage) == 1; }));

    // A second creation attempt while in a guild is refused with its dialog.
    auto create = std::make_shared<Network::GuildPacket_Create>();
    Network::GuildPacket_Create::Request_Create request;
    request.name = "Silver Lantern";
    create->SetRequestObject_Create(request);
    Request(create);
    // This code has no meaning of its own among the shared ones, so the request ends with the
    // guild error for which Request waits.
    EXPECT_EQ(create->ResponseCode, -2);
    // The token the server issued reaches no log line, not even the token call's reply line.
    auto token = Last<Network::Packet_GuildToken>(*recorder, M::Response_Net_Packet);
    ASSERT_TRUE(token && token->ResponseData());
    const std::string issued = token->ResponseData()->lobby_server_token;
    // An empty string is found at position 0 of every line, so without this check a missing token
    // would show up as a leak in each of them.
    ASSERT_FALSE(issued.empty());
    for (const std::string& line : gameLog)
    {
        EXPECT_EQ(line.find("Looby server Error"), std::string::npos) << line;
        EXPECT_EQ(line.find(issued), std::string::npos) << line;
    }
}

TEST_F(LobbyStandinTest, TheLobbyRefusesATokenItDidNotIssue)
{
    platform::SocketIoClient::Options options;
    options.caFile = server->CaFile();
    // One attempt is enough, and no retry adds further errors while the test looks at the first.
    options.reconnection = false;
    platform::SocketIoClient socket(server->Base() + "/lobby/", {{"token", "made-up"}}, options);
    std::vector<std::string> errors;
    bool connected = false;
    socket.OnError([&](const std::string& args) { errors.push_back(args); });
    socket.OnConnect([&] { connected = true; });
    socket.Connect();
    ASSERT_TRUE(WaitFor([&] {
        // No component owns this socket, so the condition itself polls it; without that no
        // callback would run.
        socket.Poll();
        return !errors.empty();
    }));
    EXPECT_FALSE(connected);
    EXPECT_NE(errors[0].find("wrong token"), std::string::npos) << errors[0];
}

} // namespace
