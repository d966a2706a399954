// The request queue against the stand-in game server over verified TLS.

#include "session/NetworkController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "buildpaths/BuildPaths.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "net/CryptoUtility.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_Setting.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_UserLogout.h"
#include "net/RecordJson.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/Crypto.h"
#include "platform/SecureStorage.h"
#include "platform/Transfers.h"

namespace
{

using nlohmann::json;
using M = MessageID;

constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

// clang-format off
#define GC_MEMBERS_Packet_Probe_Request(X) \
    X(std::string, name, "") \
    X(std::string, credential, "")
// The reply has one integer member, so a script such as {"reply": {"gold": 5}} is enough to show
// that a reply was read, and a text in its place is enough to make a record of the wrong shape.
#define GC_MEMBERS_Packet_Probe_Encrypted(X) \
    X(int32_t, gold, 0)
// clang-format on

/// A call of the tests' own, with a request record that has members and a reply record.
class Packet_Probe : public Network::Packet_Base
{
public:
    struct Request_Probe : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Probe, GC_MEMBERS_Packet_Probe_Request);
    };
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Probe_Encrypted);
    };

    // The request record is made here, so RequestData() can be filled in straight after
    // construction. The id Team and the default path are what the log tests look for, as in "[REQ]
    // [Post][Team] /probe/7".
    explicit Packet_Probe(Network::WebRequestMethod method, std::string path = "/probe/7")
        : Packet_Base(Network::PacketID::Team, method, std::move(path), std::make_shared<Request_Probe>())
    {
    }
    // The cast gives null once SetRequestData has put a record of another type in place, as the
    // header test does with its memberless record.
    std::shared_ptr<Request_Probe> RequestData() const { return std::dynamic_pointer_cast<Request_Probe>(_request); }
    // Null until a reply has been read into the packet. The tests use that to tell a success that
    // carried a record from a refusal or an empty reply.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override
    {
        return Network::ReadReplyText(text, _response, "Packet_Probe reply");
    }

private:
    std::shared_ptr<Encrypted> _response;
};

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Probe::Request_Probe);

// The name is filled in so that the body can be recognised at the server; credential stays empty.
// A test that posts two probes renames the second to tell them apart.
std::shared_ptr<Packet_Probe> Probe(Network::WebRequestMethod method = Network::WebRequestMethod::Post)
{
    auto packet = std::make_shared<Packet_Probe>(method);
    packet->RequestData()->name = "alice";
    return packet;
}

// Every message the queue posts that the tests watch.
const std::vector<MessageID> Watched = {
    M::Response_Net_UserDataUpdate, M::Response_Net_Packet, M::Response_Net_Error,
    M::Call_InputEvent_Unlock, M::Call_InputEvent_BackKey_Lock, M::Call_Net_DisableInputLock,
    M::Call_Popup_ShowDialog_Error, M::Call_Popup_ShowDialog_OK, M::Call_Popup_ShowDialog_LackPDiamond,
    M::Call_Popup_ShowDialog_LackHeart, M::Call_Popup_ShowDialog_LackDiamond, M::Call_UI_Push_Popup,
    M::Call_UI_MessageAfterPush, M::Event_Net_ServiceMaintenance,
};

// These three go out together, in this order, ahead of a dialog that ends in a quit, ahead of the
// network-failure dialog and ahead of the maintenance screen. Expected sequences are compared
// whole, so the order here counts.
const std::vector<MessageID> Trio = {M::Call_InputEvent_Unlock, M::Call_InputEvent_BackKey_Lock,
                                     M::Call_Net_DisableInputLock};

// Concatenates the parts in the order given and keeps duplicates, so an expected sequence can hold
// Trio twice, as the empty-base test needs.
std::vector<MessageID> Join(std::initializer_list<std::vector<MessageID>> parts)
{
    std::vector<MessageID> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Runs a real controller against a server process of its own. Test code posts packets and steps
// frames; the recorder notes the watched bus messages with their frames, gameLog keeps the game's
// log lines, and the server tells what reached it. A test then compares these three records with
// what it expects.
class NetworkControllerTest : public engine::testing::EngineTest
{
protected:
    // The order matters. The server must run before Configure, which asks it for its base URL and
    // CA file, and the message controller and recorder exist before the network controller, so
    // that messages it sends from its first moment on can be recorded.
    void SetUp() override
    {
        engine::Application::ResetQuit();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The callback holds `this`, so TearDown has to remove it before the fixture goes away.
        // The frame is stored with the text because the ordering test compares the frame of a
        // request line with the frame of an answer.
        LogManager::SetEcho([this](std::string_view line) {
            gameLog.push_back({std::string(line), engine::Time::FrameCount()});
        });
        server = std::make_unique<net_testing::StandinServerProcess>(GC_STANDIN_SERVER, Key, Iv);
        Configure(server->Base());
        root = engine::GameObject::Create("root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(Watched);
        StartController();
    }
    // The echo goes first, as later steps may still write log lines. The server goes after the
    // engine's own teardown, so that whatever the engine runs while it shuts down still has its
    // peer. The log and the quit flag outlive a fixture and are reset for the next test.
    void TearDown() override
    {
        LogManager::SetEcho(nullptr);
        engine::testing::EngineTest::TearDown();
        server.reset();
        LogManager::ResetInstance();
        engine::Application::ResetQuit();
    }

    void Configure(const std::string& base, long totalTimeout = 5, std::optional<std::string> caFile = {})
    {
        NetworkController::Settings settings;
        settings.serverLive = base;
        // Names under .invalid are reserved and never resolve, so these two bases serve only to be
        // compared as text. No test sends a request while one of them is chosen.
        settings.serverBeta = "https://beta.invalid";
        settings.serverAlpha = "https://alpha.invalid";
        settings.packetKey = Key;
        settings.packetIv = Iv;
        settings.caFile = caFile.value_or(server->CaFile());
        settings.connectTimeoutSeconds = 1;
        settings.totalTimeoutSeconds = totalTimeout;
        ASSERT_TRUE(NetworkController::Configure(settings));
    }

    // The component has to exist before the message is sent, since the message is what makes it
    // work out its base from ServerType. ServerType is set in between for the same reason. A
    // caller that replaces a controller destroys the old one first.
    void StartController()
    {
        controller = engine::GameObject::Create("network")->AddComponent<NetworkController>();
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
    }

    // Sends at once, so the packet is in the queue when this returns and the first one can leave
    // in the current frame. The ordering test uses the deferred SendMessage instead, to have two
    // packets arrive together.
    void Post(std::shared_ptr<Network::Packet_Base> packet)
    {
        MessageManager::SendMessageImmediate(M::Request_Net_Packet, std::move(packet));
    }

    // Steps frames until `done` or ten seconds of real time.
    bool WaitFor(const std::function<bool()>& done)
    {
        // Ten seconds is above the five that Configure allows a whole request by default, so a
        // request that runs into its time limit still ends inside the wait. The condition is
        // tested before the first step: if it already holds, no frame is run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunFrames(1);
            // Frames alone take almost no real time. The pause lets the server process and the
            // sockets make progress between them, and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits for `count` answers (Response_Net_Packet or Response_Net_Error), then a few
    // frames more so that nothing else arrives unseen.
    bool WaitForAnswers(size_t count)
    {
        // The count covers all that was recorded since the last Clear(), so a test that loops over
        // cases has to clear the recorder before each post. With >= a surplus answer does not hang
        // the wait; comparing the recorded ids afterwards is what shows it.
        const bool done = WaitFor([&] {
            return recorder->Count(M::Response_Net_Packet) + recorder->Count(M::Response_Net_Error) >= count;
        });
        RunFrames(3);
        return done;
    }

    // Waits until the network-failure dialog has been asked for.
    bool WaitForNetworkDialog()
    {
        // A separate wait is needed because a packet that ends in this dialog may get no answer at
        // all: after dropped connections or a refused certificate it stays in flight until the
        // quit, and WaitForAnswers would run to its deadline.
        const bool done = WaitFor([&] { return recorder->Count(M::Call_Popup_ShowDialog_OK) > 0; });
        RunFrames(3);
        return done;
    }

    // Gives the first recorded message of that id, or null when there was none, so a caller can
    // use the result as the test for whether a dialog was asked for.
    std::shared_ptr<Msg_Popup> Popup(MessageID id) const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                return m.data.As<Msg_Popup>();
        return nullptr;
    }

    // A log line carries its tag between two tabs, and the search includes both, so "LOG" does not
    // match a longer tag or a word in the text. The default empty text is found in every line,
    // which makes the count one of the tag alone.
    size_t GameLogLines(std::string_view tag, std::string_view text = {}) const
    {
        size_t n = 0;
        for (const auto& line : gameLog)
            if (line.text.find("\t" + std::string(tag) + "\t") != std::string::npos &&
                line.text.find(text) != std::string::npos)
                ++n;
        return n;
    }

    struct LogLine
    {
        // A copy, since the echo callback is handed only a view of the line.
        std::string text;
        int64_t frame;
    };
    std::vector<LogLine> gameLog;
    std::unique_ptr<net_testing::StandinServerProcess> server;
    // The three raw pointers are borrowed: the engine's objects own the components. After Destroy
    // the controller pointer must not be used again, so a test either starts a new controller or
    // sets it to null, and the tests that loop check for null before they destroy.
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
    NetworkController* controller = nullptr;
};

// --- The wire -------------------------------------------------------------------------------

TEST_F(NetworkControllerTest, SendsTheFiveHeadersInOrderAndTheBodyOnlyWhenTheRecordHasMembers)
{
    // Stored before the first post, because the id and credential headers are filled from the
    // saved values and not from the packet.
    SaveManager::SetString(SaveManager::Key::UserID, "user-17");
    SaveManager::SetString(SaveManager::Key::Credential, "cred-secret-9");
    // The probe record writes its members even when empty, so it never goes as "{}"; a
    // record without members does.
    struct NoMembers : Network::Packet_Base::Request
    {
    };
    auto bare = std::make_shared<Packet_Probe>(Network::WebRequestMethod::Post);
    // Takes the place of the probe's own record, which leaves a POST with nothing to send. That
    // separates the rule "no members, no body" from the choice of method.
    bare->SetRequestData(std::make_shared<NoMembers>());
    struct Case
    {
        const char* name;
        std::shared_ptr<Network::Packet_Base> packet;
        const char* method;
        const char* path;
        bool body; // the envelope with "Content-Type"; else neither
    };
    const Case cases[] = {
        {"GET without members", std::make_shared<Network::Packet_GameEvents>(), "GET", "/game-events", false},
        {"POST with members", Probe(Network::WebRequestMethod::Post), "POST", "/probe/7", true},
        {"PUT with members", Probe(Network::WebRequestMethod::Put), "PUT", "/probe/7", true},
        {"POST without members", bare, "POST", "/probe/7", false},
    };
    // Scripted answers: the stand-in's own routes would refuse the made-up credential with 401,
    // which makes the queue forget it before the next call.
    server->Script(R"([{}, {}, {}, {}])");
    // All four are posted at once. The queue sends one at a time in posting order, so received[i]
    // belongs to cases[i].
    for (const Case& c : cases)
        Post(c.packet);
    ASSERT_TRUE(WaitForAnswers(std::size(cases)));
    const json received = server->Received();
    ASSERT_EQ(received.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const json& call = received[i];
        EXPECT_EQ(call["method"], c.method);
        EXPECT_EQ(call["path"], c.path);
        // A list of pairs and not a map: comparing it whole checks the order and the number of the
        // X-QV- headers as well as their values.
        std::vector<std::pair<std::string, std::string>> qv;
        std::optional<std::string> contentType;
        for (const json& header : call["headers"])
        {
            const std::string name = header[0];
            if (name.starts_with("X-QV-"))
                qv.emplace_back(name, header[1]);
            if (name == "Content-Type")
                contentType = header[1];
        }
        EXPECT_EQ(qv, (std::vector<std::pair<std::string, std::string>>{
                          {"X-QV-id", "user-17"},
                          {"X-QV-credential", "cred-secret-9"},
                          {"X-QV-channel", "google"},
                          {"X-QV-version", "101023000"},
                          {"X-QV-os", engine::Application::OperatingSystem()},
                      }));
        if (c.body)
        {
            EXPECT_EQ(contentType, "application/json");
            const json envelope = json::parse(call["body"].get<std::string>());
            // The body is an object with the one member "encrypted"; a further member in the clear
            // would fail here.
            EXPECT_EQ(envelope.size(), 1u);
            EXPECT_TRUE(envelope["encrypted"].is_string());
            // The text recovered at the server must equal the packet's own JSON, byte for byte,
            // which ties the body to the record through the cipher and back.
            EXPECT_EQ(call["plain"], c.packet->RequestJsonText());
        }
        else
        {
            // A missing header leaves the optional empty, so this also tells "not sent" from "sent
            // with an empty value".
            EXPECT_EQ(contentType, std::nullopt);
            EXPECT_EQ(call["body"], "");
        }
    }
}

TEST_F(NetworkControllerTest, WithoutAStoredUserTheIdAndCredentialHeadersGoEmpty)
{
    Post(std::make_shared<Network::Packet_GameEvents>());
    ASSERT_TRUE(WaitForAnswers(1));
    std::vector<std::pair<std::string, std::string>> qv;
    const json received = server->Received();
    for (const json& header : received[0]["headers"])
        if (header[0].get<std::string>().starts_with("X-QV-"))
            qv.emplace_back(header[0], header[1]);
    // An assertion and not an expectation, as the next lines index the list. It also shows that
    // the headers are still sent without a stored user and only their values are empty.
    ASSERT_EQ(qv.size(), 5u);
    EXPECT_EQ(qv[0], (std::pair<std::string, std::string>{"X-QV-id", ""}));
    EXPECT_EQ(qv[1], (std::pair<std::string, std::string>{"X-QV-credential", ""}));
}

TEST_F(NetworkControllerTest, TheOpensslCommandLineDeciphersARecordedBody)
{
    auto packet = Probe();
    packet->RequestData()->name = "héroïne 名前";
    Post(packet);
    ASSERT_TRUE(WaitForAnswers(1));
    const json envelope = json::parse(server->Received()[0]["body"].get<std::string>());
    const std::filesystem::path input = server->Folder() / "body.b64";
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete before the command below reads it.
    std::ofstream(input) << envelope["encrypted"].get<std::string>();

    // The loop goes over unsigned char, as a negative char would print more than two digits.
    // Called with Key or Iv, the view ends at the terminating zero, so 32 characters give 64 hex
    // digits and 16 give 32, the sizes the command needs.
    auto hex = [](std::string_view bytes) {
        std::string out;
        for (unsigned char c : bytes)
            out += fmt::format("{:02x}", c);
        return out;
    };
    // -A makes openssl take the Base64 as one line, which is how the envelope carries it. The
    // error output is joined to the normal output so that a failure shows its reason in the
    // assertion below.
    const std::string command = "openssl enc -d -aes-256-cbc -K " + hex(Key) + " -iv " + hex(Iv) +
                                " -base64 -A -in '" + input.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string plain;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        plain.append(buffer, n);
    // pclose gives the command's exit status, and openssl ends with a non-zero one when the
    // padding does not check out, as after a wrong key.
    ASSERT_EQ(::pclose(pipe), 0) << plain;
    EXPECT_EQ(plain, packet->RequestJsonText());
    EXPECT_EQ(plain, R"({"name":"héroïne 名前","credential":""})");
}

// --- Order ----------------------------------------------------------------------------------

TEST_F(NetworkControllerTest, TwoPacketsOfOneFrameGoOneAtATimeAndAreAnsweredInPostingOrder)
{
    // The 300 ms hold the first answer back long enough for a second request to overlap with it if
    // the queue sent one; "concurrent" below would then not be 0.
    server->Script(R"([{"reply": {"gold": 1}, "delay_ms": 300}, {"reply": {"gold": 2}}])");
    auto first = Probe();
    auto second = Probe();
    second->RequestData()->name = "bob";
    // Deferred messages: both packets reach the queue when the bus next delivers, in the same
    // frame and in the order they were sent.
    MessageManager::SendMessage(M::Request_Net_Packet, first);
    MessageManager::SendMessage(M::Request_Net_Packet, second);
    ASSERT_TRUE(WaitForAnswers(2));

    const json received = server->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(json::parse(received[0]["plain"].get<std::string>())["name"], "alice");
    EXPECT_EQ(json::parse(received[1]["plain"].get<std::string>())["name"], "bob");
    EXPECT_EQ(received[1]["concurrent"], 0) << "the second arrived while the first was still being answered";

    std::vector<std::shared_ptr<Packet_Probe>> answered;
    int64_t firstAnswerFrame = -1;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Response_Net_Packet)
        {
            // Keeps the packet objects themselves, so the comparison below shows that an answer
            // carries the very packet that was posted and not a copy.
            answered.push_back(m.data.As<Packet_Probe>());
            if (firstAnswerFrame < 0)
                firstAnswerFrame = m.frame;
        }
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0], first);
    EXPECT_EQ(answered[1], second);
    EXPECT_EQ(first->ResponseData()->gold, 1);
    EXPECT_EQ(second->ResponseData()->gold, 2);

    // The second request line is written in the frame in which the first completed, the frame
    // before its deferred answer arrives.
    std::vector<int64_t> requestFrames;
    for (const auto& line : gameLog)
        if (line.text.find("[REQ] [Post][Team] /probe/7") != std::string::npos)
            requestFrames.push_back(line.frame);
    ASSERT_EQ(requestFrames.size(), 2u);
    // With the first answer recorded in frame 41, for example, the second request line has to
    // carry frame 40: the queue moves on as soon as a reply is in and does not wait for the answer
    // to be delivered.
    EXPECT_EQ(requestFrames[1], firstAnswerFrame - 1);
    EXPECT_LT(requestFrames[0], requestFrames[1]);
}

// Reads go over one connection kept open between them; a POST or PUT never takes a kept
// connection (a dead one would make the transfer resend it) and leaves none behind.
TEST_F(NetworkControllerTest, ReadsShareAConnectionAndEveryOtherCallHasItsOwn)
{
    using W = Network::WebRequestMethod;
    // The two writes stand between reads, so the last read can show whether the kept connection
    // survived them. Expected connections, by letter: a, a, b, c, a.
    const W methods[] = {W::Get, W::Get, W::Post, W::Put, W::Get};
    server->Script(R"([{"reply": {"gold": 1}}, {"reply": {"gold": 2}}, {"reply": {"gold": 3}},
                       {"reply": {"gold": 4}}, {"reply": {"gold": 5}}])");
    for (W method : methods)
        Post(Probe(method));
    ASSERT_TRUE(WaitForAnswers(5));

    const json received = server->Received();
    ASSERT_EQ(received.size(), 5u);
    std::vector<uint64_t> connection;
    for (const json& call : received)
        connection.push_back(call.at("connection").get<uint64_t>());
    EXPECT_EQ(connection[1], connection[0]) << "the second read reuses the first one's connection";
    EXPECT_EQ(connection[4], connection[0]) << "the kept connection outlives the writes between";
    // These three say that the POST does not take the reads' connection and that the PUT takes
    // neither that one nor the POST's.
    EXPECT_NE(connection[2], connection[0]);
    EXPECT_NE(connection[3], connection[2]);
    EXPECT_NE(connection[3], connection[0]);
}

// The wait between two frames moves a request through its connection, TLS handshake and
// reply, and the queue takes the reply before the next frame begins: a request sent in one
// frame has both its answers, in their order, in the next frame, and the packet waiting
// behind it leaves then, to be answered in the frame after.
TEST_F(NetworkControllerTest, TheWaitBetweenFramesCarriesARequestToItsReply)
{
    server->Script(R"([{"reply": {"gold": 3}}, {"reply": {"gold": 4}}])");
    auto first = Probe();
    auto second = Probe();
    Post(first);
    Post(second);
    // Post sends at once, so this is the frame in which the first request leaves, and the expected
    // frames below count from it.
    const int64_t sent = engine::Time::FrameCount();
    // Stands in for the pause between two frames. The three seconds are only an upper limit; the
    // test wants the reply to be in when the wait ends, so that one frame is enough to deliver it.
    const auto wait = [] { platform::WaitForTransfers(std::chrono::steady_clock::now() + std::chrono::seconds(3)); };
    wait();
    RunFrames(1);
    wait();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Response_Net_Packet), 2u);
    EXPECT_EQ(first->ResponseData()->gold, 3);
    EXPECT_EQ(second->ResponseData()->gold, 4);
    std::vector<std::pair<MessageID, int64_t>> answers;
    for (const auto& m : recorder->Messages())
        answers.emplace_back(m.id, m.frame);
    // If the requests start in frame 10, the first packet's two messages fall in frame 11 and the
    // second's in frame 12. All recorded messages are compared, so an extra one anywhere fails as
    // well.
    const std::vector<std::pair<MessageID, int64_t>> expected = {{M::Response_Net_UserDataUpdate, sent + 1},
                                                                 {M::Response_Net_Packet, sent + 1},
                                                                 {M::Response_Net_UserDataUpdate, sent + 2},
                                                                 {M::Response_Net_Packet, sent + 2}};
    EXPECT_EQ(answers, expected);
}

// --- Dispatch -------------------------------------------------------------------------------

struct DispatchCase
{
    // More than a label: the test name is built from it, and the test body looks for the beginning
    // "unauthorized" and the ending "with message" to choose what it expects. Renaming a row can
    // change its checks.
    const char* name;
    // The body also searches this text for "gold" to know whether a reply record is expected after
    // a success.
    const char* script;                // the reply, a stand-in script entry
    std::vector<MessageID> dialogsOn;  // messages with dialogs on, in order
    std::vector<MessageID> dialogsOff; // and with dialogs off
    bool quits;                        // the error dialog's answer quits
    int32_t responseCode;              // the packet's ResponseCode afterwards
    const char* error;                 // the packet's Error; null: none
};

// The user-data message comes ahead of the packet's own answer. This and the lists below are built
// at start-up in the order they stand in, so Trio and Dialog have to come before the Join calls
// that use them.
const std::vector<MessageID> Success = {M::Response_Net_UserDataUpdate, M::Response_Net_Packet};
const std::vector<MessageID> ErrorOnly = {M::Response_Net_Error};
const std::vector<MessageID> Dialog = {M::Call_Popup_ShowDialog_Error, M::Response_Net_Error};
// The input and back-key messages come only with the dialogs that lead to a quit; the plain error
// dialog goes without them.
const std::vector<MessageID> QuitDialog = Join({Trio, Dialog});
// There is no Response_Net_Error in this list: a packet that meets maintenance gets no answer, and
// a test has to wait for the maintenance event instead.
const std::vector<MessageID> Maintenance = Join(
    {Trio, {M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Event_Net_ServiceMaintenance}});

// Switching dialogs off shortens the error rows to the bare answer but leaves success and
// maintenance as they are. An envelope status without a name keeps its number (777 gives
// "Error[777]"), while HTTP 502 and a missing status become -1. Error stays null where a special
// dialog, the caller or the maintenance screen deals with the code. A new row adds two tests, as
// the suite counts the rows.
const DispatchCase DispatchCases[] = {
    {"success", R"({"reply": {"gold": 5}})", Success, Success, false, 0, nullptr},
    {"success, empty encrypted", R"({"encrypted": ""})", Success, Success, false, 0, nullptr},
    {"success, no encrypted", R"({})", Success, Success, false, 0, nullptr},
    {"paid diamonds short", R"({"status": -116})", {M::Call_Popup_ShowDialog_LackPDiamond, M::Response_Net_Error},
     ErrorOnly, false, -116, nullptr},
    {"hearts short", R"({"status": -104})", {M::Call_Popup_ShowDialog_LackHeart, M::Response_Net_Error}, ErrorOnly,
     false, -104, nullptr},
    {"diamonds short", R"({"status": -103})", {M::Call_Popup_ShowDialog_LackDiamond, M::Response_Net_Error},
     ErrorOnly, false, -103, nullptr},
    {"name taken", R"({"status": -22})", ErrorOnly, ErrorOnly, false, -22, nullptr},
    {"unknown error", R"({"status": -1})", QuitDialog, ErrorOnly, true, -1, "Error[-1]"},
    {"wrong data", R"({"status": -2})", QuitDialog, ErrorOnly, true, -2, "Error[-2]"},
    {"blocked", R"({"status": -12})", QuitDialog, ErrorOnly, true, -12, "Error[-12]"},
    {"unauthorized status", R"({"status": 401})", QuitDialog, ErrorOnly, true, 401, "Error[401]"},
    {"unauthorized HTTP", R"({"http_status": 401, "body": "no"})", QuitDialog, ErrorOnly, true, 401, "Error[401]"},
    {"gold short", R"({"status": -102})", Dialog, ErrorOnly, false, -102, "Error[-102]"},
    {"items short", R"({"status": -107})", Dialog, ErrorOnly, false, -107, "Error[-107]"},
    {"too many status", R"({"status": 429})", Dialog, ErrorOnly, false, 429, "Error[429]"},
    {"too many HTTP", R"({"http_status": 429, "body": "slow down"})", Dialog, ErrorOnly, false, 429, "Error[429]"},
    {"server error status", R"({"status": 500})", Dialog, ErrorOnly, false, 500, "Error[500]"},
    {"server error HTTP", R"({"http_status": 500, "body": "<html>"})", Dialog, ErrorOnly, false, 500, "Error[500]"},
    {"a code of no name", R"({"status": 777})", Dialog, ErrorOnly, false, 777, "Error[777]"},
    {"bad gateway", R"({"http_status": 502, "body": "<html>"})", QuitDialog, ErrorOnly, true, -1, "Error[-1]"},
    {"no status", R"({"status": null, "reply": {"gold": 5}})", QuitDialog, ErrorOnly, true, -1, "Error[-1]"},
    {"maintenance status", R"({"status": 503})", Maintenance, Maintenance, false, 503, nullptr},
    {"maintenance status with message", R"({"status": 503, "reply": {"message": "back at six"}})", Maintenance,
     Maintenance, false, 503, nullptr},
    {"maintenance HTTP", R"({"http_status": 503, "status": 503})", Maintenance, Maintenance, false, 503, nullptr},
    // An HTTP 503 is never a success, whatever the status of its envelope.
    {"maintenance HTTP with status 0", R"({"http_status": 503, "status": 0, "reply": {"gold": 5}})", Maintenance,
     Maintenance, false, 503, nullptr},
    {"maintenance HTTP with message", R"({"http_status": 503, "status": 503, "reply": {"message": "back at six"}})",
     Maintenance, Maintenance, false, 503, nullptr},
};

// The parameter is a row number of DispatchCases and whether dialogs are on. Carrying the number
// and not the row lets the name generator look up the same row.
class DispatchTest : public NetworkControllerTest, public ::testing::WithParamInterface<std::tuple<size_t, bool>>
{
};

// Posts one probe against the row's scripted reply, then checks in turn the messages, the packet's
// fields, the popup and its quit, the stored identity, and at last whether the queue is silent or
// goes on.
TEST_P(DispatchTest, EachCodeTakesItsRoad)
{
    const DispatchCase& c = DispatchCases[std::get<0>(GetParam())];
    const bool dialogs = std::get<1>(GetParam());
    SaveManager::SetString(SaveManager::Key::UserID, "user-17");
    SaveManager::SetString(SaveManager::Key::Credential, "cred-secret-9");
    // Stored only so that its removal can be seen: the 401 rows must wipe it along with the user
    // id and the credential.
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, 2);
    MessageManager::SendMessageImmediate(M::Call_Net_Error_PopupEnable, dialogs);
    server->Script("[" + std::string(c.script) + "]");

    auto packet = Probe();
    Post(packet);
    // Told by the expected messages and not by the code, so a row counts as maintenance when its
    // list equals Maintenance.
    const bool maintenance = c.dialogsOn == Maintenance;
    if (maintenance)
        ASSERT_TRUE(WaitFor([&] { return recorder->Count(M::Event_Net_ServiceMaintenance) > 0; }));
    else
        ASSERT_TRUE(WaitForAnswers(1));
    RunFrames(3);

    EXPECT_EQ(recorder->Ids(), dialogs ? c.dialogsOn : c.dialogsOff);
    EXPECT_EQ(packet->ResponseCode, c.responseCode);
    EXPECT_EQ(packet->Error, c.error ? std::optional<std::string>(c.error) : std::nullopt);
    // A reply record only for a success that carried one.
    EXPECT_EQ(packet->ResponseData() != nullptr,
              c.responseCode == 0 && std::string(c.script).find("gold") != std::string::npos);

    // Null when dialogs are off, after a success, and in the rows with a special dialog, so the
    // popup checks run just where the general error dialog was asked for.
    if (std::shared_ptr<Msg_Popup> popup = Popup(M::Call_Popup_ShowDialog_Error))
    {
        EXPECT_EQ(popup->Text, c.error);
        const std::string error = c.error;
        // Cuts the number out of the error text: "Error[" is 6 characters and the closing bracket
        // one more. "Error[-102]" has 11 characters, so substr(6, 4) gives "-102" and the expected
        // value is "code:-102".
        EXPECT_EQ(popup->Value1.ValueOr(std::string()), "code:" + error.substr(6, error.size() - 7));
        ASSERT_TRUE(popup->CallBack);
        // Answers the dialog as a player would. The quit is requested from this callback, which is
        // why the quit flag is checked only afterwards.
        popup->CallBack(false, 1);
    }
    // With dialogs off there is no callback to run, so even a code whose dialog would quit leaves
    // the game running.
    EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits && dialogs);

    // Both 401 rows, the envelope status and the HTTP status, must forget the stored identity; the
    // other codes must leave it alone.
    const bool unauthorized = std::string(c.name).starts_with("unauthorized");
    EXPECT_EQ(SaveManager::HasKey(SaveManager::Key::UserID), !unauthorized);
    EXPECT_EQ(SaveManager::HasKey(SaveManager::Key::ZRLoginType), !unauthorized);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Credential), unauthorized ? "" : "cred-secret-9");

    if (maintenance)
    {
        // The text of the screen: the server's message, else the error text of 503.
        std::shared_ptr<Msg_DeliveryData> delivery;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                delivery = m.data.As<Msg_DeliveryData>();
        ASSERT_TRUE(delivery);
        // The screen's text does not travel in the push itself. It is wrapped in a delivery that
        // names the message to send to the screen once it is up.
        EXPECT_EQ(delivery->SendMessageID, M::Event_Inspection_SetInfo);
        const bool message = std::string(c.name).ends_with("with message");
        EXPECT_EQ(delivery->SendMessageData.ValueOr(std::string()), message ? "back at six" : "Error[503]");

        // Quiet for the rest of the run: a later packet is neither sent nor answered.
        recorder->Clear();
        Post(Probe());
        RunFrames(30);
        EXPECT_TRUE(recorder->Ids().empty());
        EXPECT_EQ(server->Received().size(), 1u);
    }
    else
    {
        // The queue goes on.
        recorder->Clear();
        // A call that is sure to be sent even with the credential gone, as after a 401. Two calls
        // at the server and one new answer show that the failed packet no longer blocks the queue.
        Post(std::make_shared<Network::Packet_GameEvents>());
        ASSERT_TRUE(WaitForAnswers(1));
        EXPECT_EQ(server->Received().size(), 2u);
    }
}

// Combine pairs each row number with both dialog settings. Taking the range from the table's size
// keeps new rows from being left out.
INSTANTIATE_TEST_SUITE_P(Codes, DispatchTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(DispatchCases)), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, bool>>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names have to be unique. "success, no encrypted" becomes
                             // "success__no_encrypted_dialogs_on": the comma and the space give an
                             // underscore each. Two rows that differ only in punctuation would
                             // clash.
                             std::string name = DispatchCases[std::get<0>(info.param)].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name + (std::get<1>(info.param) ? "_dialogs_on" : "_dialogs_off");
                         });

TEST_F(NetworkControllerTest, AnHttpErrorStatusIsLoggedWithItsReasonAndBody)
{
    struct Case
    {
        int status;
        const char* line; // the warning, whole
    };
    const Case cases[] = {
        {401, "Request finished Successfully, but the server sent an error. Status Code: 401-Unauthorized Message: b401"},
        {429, "Request finished Successfully, but the server sent an error. Status Code: 429-Too Many Requests Message: "
              "b429"},
        {500, "Request finished Successfully, but the server sent an error. Status Code: 500-Internal Server Error "
              "Message: b500"},
        {502, nullptr}, // straight to the -1 road
    };
    for (const Case& c : cases)
    {
        // This is the engine's log, which the fixture's base class gathers; gameLog holds the
        // game's own lines. It is cleared for each status because the counts below are exact.
        log.Clear();
        const std::string status = std::to_string(c.status);
        // Puts the number into the reply twice: 401 gives {"http_status": 401, "body": "b401"}.
        // The body differs for each status, so the warning is seen to quote the reply at hand.
        server->Script(R"([{"http_status": )" + status + R"(, "body": "b)" + status + R"("}])");
        MessageManager::SendMessageImmediate(M::Call_Net_Error_PopupEnable, false);
        recorder->Clear();
        Post(Probe());
        ASSERT_TRUE(WaitForAnswers(1));
        if (c.line != nullptr)
            EXPECT_EQ(log.Count(c.line, engine::LogType::Warning), 1u) << c.status;
        // Also counts by the line's beginning, so a second warning with other words after it would
        // show, and for 502 none at all may appear.
        EXPECT_EQ(log.Count("Request finished", engine::LogType::Warning), c.line != nullptr ? 1u : 0u) << c.status;
    }
}

// --- Faults: every packet ends with one answer and the queue goes on -------------------------

// The bytes of one block that deciphers to a text whose padding does not check out.
std::string BadPaddingBase64()
{
    // The length is given because the text ends in a zero byte, which a plain C string would lose:
    // 15 characters and the zero make exactly one block. Padding of this kind ends in a byte from
    // 1 to 16, so a final 0 can never be valid.
    const std::string block("fifteen-chars!!\0", 16);
    const std::string cipher = *platform::Crypto::Aes256CbcEncrypt(block, Key, Iv);
    // Enciphering a full block adds a second one that holds only padding. Keeping the first 16
    // bytes drops it, so the receiver takes the text block for the last one and looks for the
    // padding there.
    return platform::Crypto::Base64Encode(cipher.substr(0, 16));
}

TEST_F(NetworkControllerTest, AnUnreadableReplyTakesTheMinusOneRoadWithOneErrorLine)
{
    struct Case
    {
        const char* name;
        std::string script;
    };
    // The rows go from the outside in: the envelope's JSON and its types, then Base64, whole
    // blocks and padding, then the text and the record inside. The last row has HTTP status 503
    // but nothing readable, and takes the -1 road and not the maintenance one.
    const Case cases[] = {
        {"not JSON", R"({"body": "{\"status\": 0, "})"},
        {"not an object", R"({"body": "[0]"})"},
        {"status not a number", R"({"status": "0"})"},
        {"encrypted not a text", R"({"encrypted": 5})"},
        {"bad Base64", R"({"encrypted": "***notbase64***"})"},
        {"not whole blocks", R"({"encrypted": "QUJD"})"},
        {"bad padding", R"({"encrypted": ")" + BadPaddingBase64() + R"("})"},
        {"not UTF-8", R"({"plain_hex": "fffe41"})"},
        {"a surrogate", R"({"plain_hex": "7b7deda080"})"},
        {"record of the wrong shape", R"({"reply": {"gold": "many"}})"},
        {"record not JSON", R"({"plain_hex": "7b7b"})"},
        {"maintenance HTTP, no envelope", R"({"http_status": 503, "body": "down"})"},
    };
    // The same controller serves all rows, so each row also shows that the queue recovered from
    // the one before. The three logs are cleared because the checks compare whole lists and exact
    // counts.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        gameLog.clear();
        log.Clear();
        server->Script("[" + c.script + "]");
        auto packet = Probe();
        Post(packet);
        ASSERT_TRUE(WaitForAnswers(1));
        EXPECT_EQ(recorder->Ids(), QuitDialog);
        // Engine lines join the game log as errors too.
        EXPECT_EQ(GameLogLines("ERROR") + log.Count("", engine::LogType::Error), 1u);

        EXPECT_EQ(packet->ResponseData(), nullptr);
        EXPECT_EQ(packet->Error, "Error[-1]");
        // The packet has left the queue even though its dialog has not been answered; only the
        // network-failure dialog can hold one back.
        EXPECT_EQ(controller->PendingCount(), 0u);
    }
}

TEST_F(NetworkControllerTest, ATimeOutTakesTheNetworkFailureRoadAnswersThePacketAndTheQueueGoesOn)
{
    // Two seconds for a whole request leave the second one time to spare on a busy machine.
    Configure(server->Base(), 2);
    // Six seconds are well beyond the two-second limit set above, so the first request must time
    // out, and the second reply comes without delay.
    server->Script(R"([{"delay_ms": 6000, "reply": {"gold": 1}}, {"reply": {"gold": 2}}])");
    auto slow = Probe();
    auto next = Probe();
    Post(slow);
    Post(next);
    ASSERT_TRUE(WaitForAnswers(2));
    // Seven messages in all: three from Trio, the dialog, the slow packet's error, then the two of
    // the next packet's success. Index 4 below is therefore the error answer. Unlike after a
    // dropped connection, the packet is answered while the dialog is still open.
    EXPECT_EQ(recorder->Ids(), Join({Trio, {M::Call_Popup_ShowDialog_OK, M::Response_Net_Error}, Success}));
    ASSERT_EQ(recorder->Messages().size(), 7u);
    EXPECT_EQ(recorder->Messages()[4].data.As<Network::Packet_Base>(), slow);
    ASSERT_TRUE(next->ResponseData());
    EXPECT_EQ(next->ResponseData()->gold, 2);
    EXPECT_EQ(log.Count("Processing the request Timed Out!", engine::LogType::Error), 1u);

    std::shared_ptr<Msg_Popup> popup = Popup(M::Call_Popup_ShowDialog_OK);
    ASSERT_TRUE(popup);
    // Running the callback stands for closing the dialog. The quit comes from it and not from the
    // failure, which is why the second packet could still be served.
    popup->CallBack(true, 0);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(NetworkControllerTest, AConnectionTimeOutAnswersThePacket)
{
    // A listener that never accepts: the TCP connection is made, the TLS handshake never is.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one. getsockname then writes the real
    // port back into the same structure, and the URL below is built from it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // From here on the kernel completes TCP connections by itself, without accept. The client
    // therefore gets past the connect and waits for a TLS reply that does not come, until the
    // one-second connection limit ends it.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    Configure("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    // The controller works out its base when this message arrives, so the new address would go
    // unused without it.
    MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);

    Post(Probe());
    ASSERT_TRUE(WaitForAnswers(1));
    ::close(listener);
    EXPECT_EQ(recorder->Ids(), Join({Trio, {M::Call_Popup_ShowDialog_OK, M::Response_Net_Error}}));
    EXPECT_EQ(log.Count("Connection Timed Out!", engine::LogType::Error), 1u);
    EXPECT_EQ(controller->PendingCount(), 0u);
}

TEST_F(NetworkControllerTest, AnAbortAtResetAnswersEveryWaitingPacketWithoutADialog)
{
    server->Script(R"([{"delay_ms": 2000}])");
    auto inFlight = Probe();
    auto waiting = Probe();
    Post(inFlight);
    Post(waiting);
    // Two frames put the first packet on its way, while its 2000 ms reply keeps the second one
    // waiting. The two then stand for the two states a packet can be in when the queue is
    // destroyed.
    RunFrames(2);
    engine::GameObject::Destroy(&controller->GameObject());
    RunFrames(3);
    // Both are answered in posting order. Only the request in flight has a transfer to abort,
    // hence the single warning below for two packets.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Response_Net_Error, M::Response_Net_Error}));
    EXPECT_EQ(recorder->Messages()[0].data.As<Network::Packet_Base>(), inFlight);
    EXPECT_EQ(recorder->Messages()[1].data.As<Network::Packet_Base>(), waiting);
    EXPECT_EQ(log.Count("Request Aborted!", engine::LogType::Warning), 1u);
}

TEST_F(NetworkControllerTest, ASignOutPostedJustBeforeTheQueueGoesStillReachesTheServer)
{
    // The game reset and the quit post the sign-out right before the root is destroyed; a
    // slow answer past the queue's deadline is given up.
    struct Case
    {
        const char* name;
        const char* script;
        bool answered;
    };
    // The two delays lie on either side of the time the queue allows itself when it is destroyed:
    // 100 ms for the packet ahead still lets the sign-out be sent and answered, while 4000 ms for
    // the sign-out itself is given up.
    const Case cases[] = {
        {"behind a waiting request", R"([{"delay_ms": 100}, {}])", true},
        {"an answer slower than the deadline", R"([{}, {"delay_ms": 4000}])", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (controller != nullptr)
            engine::GameObject::Destroy(&controller->GameObject());
        // Lets the old controller's last messages arrive before the recorder is cleared further
        // down, so they cannot be taken for this case's answers.
        RunFrames(2);
        server->Reset();
        StartController();
        recorder->Clear();
        server->Script(c.script);
        Post(Probe());
        auto logout = std::make_shared<Network::Packet_UserLogout>();
        Post(logout);
        // No frame has run since the posts, so the sign-out still waits behind the probe. Both
        // have to be sent during the destruction itself.
        engine::GameObject::Destroy(&controller->GameObject());
        // Marks the controller as gone, so the next round does not destroy it a second time.
        controller = nullptr;
        RunFrames(2);
        const json received = server->Received();
        // Both calls must have reached the server in either case. Giving up concerns only the wait
        // for the answer, which then arrives as an error.
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1]["path"], "/user/logout");
        const auto answers = recorder->Messages();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().id, c.answered ? M::Response_Net_Packet : M::Response_Net_Error);
        EXPECT_EQ(answers.back().data.As<Network::Packet_Base>(), logout);
    }
}

TEST_F(NetworkControllerTest, AnEmptyBaseLogsUrlNullAndTakesTheMinusOneRoadForEveryPacket)
{
    Configure("");
    MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
    // An empty base stays empty. No "/api" is put after it, so it can be told from a usable
    // address.
    EXPECT_EQ(controller->ApiBase(), "");
    auto first = Probe();
    auto second = Probe();
    Post(first);
    Post(second);
    ASSERT_TRUE(WaitForAnswers(2));
    // Each packet's dialog goes at once, both deferred answers a frame later.
    EXPECT_EQ(recorder->Ids(), Join({Trio, {M::Call_Popup_ShowDialog_Error}, Trio, {M::Call_Popup_ShowDialog_Error},
                                     {M::Response_Net_Error, M::Response_Net_Error}}));
    EXPECT_EQ(log.Count("URL NULL", engine::LogType::Error), 2u);
    EXPECT_EQ(first->Error, "Error[-1]");
    EXPECT_EQ(second->Error, "Error[-1]");
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkControllerTest, AfterTheNullReferenceStopNothingIsSentOrAnswered)
{
    // After this message the queue no longer takes packets: the one posted next is not even kept,
    // as the pending count of 0 shows.
    MessageManager::SendMessageImmediate(M::Event_Exception_NullReferenceException);
    Post(Probe());
    RunFrames(30);
    EXPECT_TRUE(recorder->Ids().empty());
    EXPECT_EQ(controller->PendingCount(), 0u);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkControllerTest, TheEnvironmentChoosesTheBase)
{
    struct Case
    {
        int32_t serverType;
        std::string base;
    };
    // The path "/api" is added to the configured base. The last row uses a number that names no
    // environment and falls back to live.
    const Case cases[] = {
        {NetworkController::ServerType_Live, server->Base() + "/api"},
        {NetworkController::ServerType_Beta, "https://beta.invalid/api"},
        {NetworkController::ServerType_Alpha, "https://alpha.invalid/api"},
        {5, server->Base() + "/api"},
    };
    for (const Case& c : cases)
    {
        GameDefine::Instance().ServerType = c.serverType;
        MessageManager::SendMessageImmediate(M::Event_Net_UpdateServerURL);
        EXPECT_EQ(controller->ApiBase(), c.base) << c.serverType;
    }
    // GameDefine is one shared instance that outlives the fixture, so the value has to be put back
    // for later tests.
    GameDefine::Instance().ServerType = 0;
}

// --- The environment of the run -------------------------------------------------------------

TEST_F(NetworkControllerTest, TheFirstSettingsReplyChoosesTheEnvironment)
{
    const bool devBuild = engine::Application::IsDevelopmentBuild();
    const std::string live = server->Base() + "/api";
    const std::string beta = "https://beta.invalid/api";
    const std::string alpha = "https://alpha.invalid/api";
    struct Case
    {
        const char* data;      // client_custom_data; null: the reply leaves it out
        int32_t developer;     // the device's stored developer value
        bool choice;           // the server choice opens instead of an environment
        int32_t serverType;    // GameDefine.ServerType afterwards (when no choice opens)
        const std::string* base;
        size_t errorLines;     // "client_custom_data" error lines
    };
    // The text is split at '#': the first element is the developer flag, the others are key=number
    // pairs, of which the one for this version counts. "0#other=10#1.23.0 kqm=1" skips the first
    // pair and gives 1, so beta. A number must fill its element exactly and fit 32 bits: "1x", "
    // 1" and 99999999999 are refused. A trailing '#' leaves an empty element, which costs an error
    // line but not the value found before it.
    const Case cases[] = {
        {"0#1.23.0 kqm=1", 0, false, 1, &beta, 0},
        {"0#1.23.0 kqm=10", 0, false, 10, &alpha, 0},
        {"0#1.23.0 kqm=0", 0, false, 0, &live, 0},
        {"0#other=10#1.23.0 kqm=1", 0, false, 1, &beta, 0},
        {"0#1.22.0 kqm=1", 0, false, 0, &live, 0},     // no pair for this version
        {"0", 0, false, 0, &live, 0},
        {"", 0, false, 0, &live, 0},
        {nullptr, 0, false, 0, &live, 0},
        {"0#1.23.0 kqm=7", 0, false, 7, &live, 0},      // a number of no environment
        {"1#1.23.0 kqm=1", 0, false, 1, &beta, 0},      // the flag without a developer device
        {"0#1.23.0 kqm=1", 1, false, 1, &beta, 0},      // a developer device without the flag
        // The developer flag is the device's own: only a development build opens the choice.
        {"1#1.23.0 kqm=0", 1, devBuild, 0, &live, 0},
        {"1#1.23.0 kqm=1", 1, devBuild, 1, devBuild ? &live : &beta, 0},
        // Malformed texts: the bad element is skipped with one error line.
        {"abc", 0, false, 0, &live, 1},
        {"2#1.23.0 kqm=1", 1, false, 1, &beta, 1},
        {"0#x", 0, false, 0, &live, 1},
        {"0#1.23.0 kqm=z", 0, false, 0, &live, 1},
        {"0#1.23.0 kqm=", 0, false, 0, &live, 1},
        {"0#=1", 0, false, 0, &live, 1},
        {"0#1.23.0 kqm=1x", 0, false, 0, &live, 1},
        {"0#1.23.0 kqm= 1", 0, false, 0, &live, 1},
        {"0#1.23.0 kqm=99999999999", 0, false, 0, &live, 1},
        {"0#x#1.23.0 kqm=1", 0, false, 1, &beta, 1},
        {"0#1.23.0 kqm=1#", 0, false, 1, &beta, 1},
        {"0#1.23.0 kqm=1#1.23.0 kqm=10", 0, false, 1, &beta, 1}, // a repeated key keeps the first
    };
    // A second recorder, because the shared one does not watch these two messages. Keeping them
    // apart lets the main sequence be compared with Success unchanged.
    auto* watch = root->AddComponent<BusRecorder>(
        std::vector<MessageID>{M::Event_Net_UpdateServerURL, M::Call_Logo_ShowServerSelection});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.data ? std::string("'") + c.data + "' developer " + std::to_string(c.developer) : "absent");
        SaveManager::SetInt(SaveManager::Key::Developer, c.developer);
        // Puts back what the previous row chose, so a row that expects live cannot pass or fail on
        // a leftover.
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        server->Script(c.data ? json::array({{{"reply", {{"client_custom_data", c.data}}}}}).dump()
                              : R"([{"reply": {"latest_version": 61}}])");
        recorder->Clear();
        watch->Clear();
        gameLog.clear();
        // Makes the controller post the settings request itself and opens the choice again, which
        // is why each row can choose afresh on one controller. Posting a Packet_Setting directly
        // does not do that, as the next test shows.
        MessageManager::SendMessageImmediate(M::Call_Net_ServerSetting);
        // The settings request goes to the live environment whatever came before.
        EXPECT_EQ(controller->ApiBase(), live);
        ASSERT_TRUE(WaitForAnswers(1));
        EXPECT_EQ(recorder->Ids(), Success);
        EXPECT_TRUE(controller->SettingsSeen());
        EXPECT_EQ(watch->Ids(), std::vector<MessageID>{c.choice ? M::Call_Logo_ShowServerSelection
                                                                : M::Event_Net_UpdateServerURL});
        // While the server choice is open nothing has been chosen, so the type stays 0 even if the
        // text names another number, and the base stays live.
        EXPECT_EQ(GameDefine::Instance().ServerType, c.choice ? 0 : c.serverType);
        EXPECT_EQ(controller->ApiBase(), *c.base);
        EXPECT_EQ(GameLogLines("ERROR", "client_custom_data"), c.errorLines);
        // The same number as in the line before, without the text filter: no error line may come
        // from anywhere but the parsing of client_custom_data.
        EXPECT_EQ(GameLogLines("ERROR"), c.errorLines);
    }
    const json received = server->Received();
    ASSERT_EQ(received.size(), std::size(cases));
    for (const json& call : received)
    {
        EXPECT_EQ(call["method"], "GET");
        EXPECT_EQ(call["path"], "/setting");
        EXPECT_EQ(call["body"], "");
    }
    // Removes the stored developer value that the last row left behind.
    SaveManager::DeleteKey(SaveManager::Key::Developer);
}

TEST_F(NetworkControllerTest, ALaterSettingsReplyChangesNothing)
{
    auto* watch = root->AddComponent<BusRecorder>(
        std::vector<MessageID>{M::Event_Net_UpdateServerURL, M::Call_Logo_ShowServerSelection});
    // The later replies would show if they were applied: the second names beta, and the third is
    // malformed and would write an error line.
    server->Script(R"([{"reply": {"client_custom_data": "0#1.23.0 kqm=0"}},
                       {"reply": {"client_custom_data": "0#1.23.0 kqm=1"}},
                       {"reply": {"client_custom_data": "abc"}}])");
    MessageManager::SendMessageImmediate(M::Call_Net_ServerSetting);
    ASSERT_TRUE(WaitForAnswers(1));
    ASSERT_EQ(watch->Ids(), std::vector<MessageID>{M::Event_Net_UpdateServerURL});
    // The re-sync's settings requests, after the environment was chosen.
    watch->Clear();
    recorder->Clear();
    gameLog.clear();
    auto again = std::make_shared<Network::Packet_Setting>();
    Post(again);
    Post(std::make_shared<Network::Packet_Setting>());
    ASSERT_TRUE(WaitForAnswers(2));
    EXPECT_EQ(recorder->Ids(), Join({Success, Success}));
    ASSERT_TRUE(again->ResponseData());
    // The reply did reach the packet, so the poster can read it; only the choice of environment
    // ignores it.
    EXPECT_EQ(again->ResponseData()->client_custom_data, "0#1.23.0 kqm=1");
    EXPECT_TRUE(watch->Ids().empty());
    EXPECT_EQ(GameDefine::Instance().ServerType, NetworkController::ServerType_Live);
    EXPECT_EQ(controller->ApiBase(), server->Base() + "/api");
    EXPECT_EQ(GameLogLines("ERROR"), 0u) << "a later reply is not even read";
}

// --- Play tokens ----------------------------------------------------------------------------

TEST_F(NetworkControllerTest, AStartTokenGoesOnceIntoTheNextCompletionOfItsKind)
{
    // One step of a run: a call, and for a start the token its reply carries.
    enum class Call
    {
        StageStart,
        StageComplete,
        TowerStart,
        TowerComplete,
        StageStartFails, // the start is refused (-22, no dialog): no token from it
    };
    struct Step
    {
        Call call;
        const char* token; // a start's reply token (null: the reply has none); a completion's expected token
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a completion before any start", {{Call::StageComplete, ""}, {Call::TowerComplete, ""}}},
        {"two completions after one start",
         {{Call::StageStart, "st-1"}, {Call::StageComplete, "st-1"}, {Call::StageComplete, ""}}},
        {"two tower completions after one start",
         {{Call::TowerStart, "tw-1"}, {Call::TowerComplete, "tw-1"}, {Call::TowerComplete, ""}}},
        {"a later start replaces an unused token",
         {{Call::StageStart, "st-1"}, {Call::StageStart, "st-2"}, {Call::StageComplete, "st-2"}}},
        {"a start without a token replaces one too",
         {{Call::TowerStart, "tw-1"}, {Call::TowerStart, nullptr}, {Call::TowerComplete, ""}}},
        {"a refused start keeps the token",
         {{Call::StageStart, "st-1"}, {Call::StageStartFails, nullptr}, {Call::StageComplete, "st-1"}}},
        {"each kind keeps its own",
         {{Call::StageStart, "st-1"}, {Call::TowerStart, "tw-1"}, {Call::TowerComplete, "tw-1"},
          {Call::StageComplete, "st-1"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh queue: tokens live as long as the controller.
        engine::GameObject::Destroy(&controller->GameObject());
        RunFrames(2);
        server->Reset();
        StartController();
        recorder->Clear();

        // The script and the list of packets grow side by side, one entry each per step. The
        // server hands out replies in order, so step i gets reply i.
        json script = json::array();
        std::vector<std::shared_ptr<Network::Packet_Base>> packets;
        std::vector<std::string> expected; // the tokens of the completions, in order
        for (const Step& step : c.steps)
        {
            switch (step.call)
            {
            case Call::StageStart:
                // A stage start carries its token inside the "stage" object, while a tower start
                // has it directly in the reply; the two kinds are read from different places. A
                // null "stage" stands for a start without a token.
                packets.push_back(std::make_shared<Network::Packet_StageStart>(1022));
                script.push_back(step.token ? json{{"reply", {{"stage", {{"stage_id", 1022}, {"token", step.token}}}}}}
                                            : json{{"reply", {{"stage", nullptr}}}});
                break;
            case Call::StageStartFails:
                packets.push_back(std::make_shared<Network::Packet_StageStart>(1022));
                // The refusal carries a token as well, so the case shows that the status decides:
                // "refused" must not replace the one already held.
                script.push_back({{"status", -22}, {"reply", {{"stage", {{"token", "refused"}}}}}});
                break;
            case Call::TowerStart:
                packets.push_back(std::make_shared<Network::Packet_TowerStage>(7));
                script.push_back(step.token ? json{{"reply", {{"token", step.token}}}} : json{{"reply", json::object()}});
                break;
            case Call::StageComplete:
                packets.push_back(std::make_shared<Network::Packet_StageComplete>(1022));
                script.push_back({{"reply", json::object()}});
                // For a completion the token must not be null, as a std::string is built from it.
                // An empty text stands for "none expected".
                expected.push_back(step.token);
                break;
            case Call::TowerComplete:
                packets.push_back(std::make_shared<Network::Packet_TowerStageComplete>(7));
                script.push_back({{"reply", json::object()}});
                expected.push_back(step.token);
                break;
            }
        }
        server->Script(script.dump());
        // All packets are posted before any reply is in, so a completion cannot have its token
        // yet. It has to be put into the request when its turn comes to be sent, after the start
        // ahead of it was answered.
        for (const auto& packet : packets)
            Post(packet);
        ASSERT_TRUE(WaitForAnswers(packets.size()));

        std::vector<std::string> sent;
        const json received = server->Received();
        ASSERT_EQ(received.size(), packets.size());
        // Both kinds of completion have paths that end this way, and the starts do not, so `sent`
        // lists the completions' tokens in the order they were sent, ready to compare with
        // `expected`.
        for (const json& call : received)
            if (call["path"].get<std::string>().ends_with("/complete"))
                sent.push_back(json::parse(call["plain"].get<std::string>()).at("token"));
        EXPECT_EQ(sent, expected);
    }
}

// --- Unsafe forms ---------------------------------------------------------------------------

TEST_F(NetworkControllerTest, RetriesGoOnlyForGetOrBeforeTheRequestWasSent)
{
    // `connections` acts on the connection before any request is read, `replies` on a call the
    // server has read. That is the line the retries are drawn along: after reading, the server may
    // have acted on a POST or PUT, so it is not sent again.
    struct Case
    {
        const char* name;
        Network::WebRequestMethod method;
        const char* connections; // actions for the next connections
        const char* replies;     // replies for the next calls
        bool answered;           // an answer; else the network-failure dialog
        size_t calls;            // calls the server saw
    };
    // The six drops come first: a read after an answered one takes its kept connection, and
    // a kept connection dropped after reading is resent once by the transfer itself (a read
    // again, harmless), which would eat one of the scripted drops.
    const Case cases[] = {
        {"GET dropped six times", Network::WebRequestMethod::Get, "[]",
         R"([{"drop": true}, {"drop": true}, {"drop": true}, {"drop": true}, {"drop": true}, {"drop": true}])",
         false, 6},
        {"GET dropped after reading, twice", Network::WebRequestMethod::Get, "[]",
         R"([{"drop": true}, {"drop": true}, {"reply": {"gold": 1}}])", true, 3},
        {"GET on the kept connection, dropped after reading", Network::WebRequestMethod::Get, "[]",
         R"([{"drop": true}, {"reply": {"gold": 1}}])", true, 2},
        {"POST dropped after reading", Network::WebRequestMethod::Post, "[]",
         R"([{"drop": true}, {"reply": {"gold": 1}}])", false, 1},
        {"PUT dropped after reading", Network::WebRequestMethod::Put, "[]",
         R"([{"drop": true}, {"reply": {"gold": 1}}])", false, 1},
        {"POST dropped before the handshake, twice", Network::WebRequestMethod::Post, R"(["drop", "drop"])",
         R"([{"reply": {"gold": 1}}])", true, 1},
    };
    // Six drops use up a GET: one first try and five more, then the dialog. A POST dropped after
    // reading is seen once and never repeated, although a good reply is waiting in the script. A
    // POST whose first two connections fail before the handshake goes out on the third, and the
    // server still sees just one call.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh queue: the failure dialog keeps its packet in flight.
        if (controller != nullptr)
            engine::GameObject::Destroy(&controller->GameObject());
        RunFrames(2);
        server->Reset();
        StartController();
        recorder->Clear();
        // The connection actions last: a control call's own connection would take them.
        server->Script(c.replies);
        server->Connections(c.connections);
        Post(Probe(c.method));
        if (c.answered)
        {
            ASSERT_TRUE(WaitForAnswers(1));
            EXPECT_EQ(recorder->Ids(), Success);
        }
        else
        {
            ASSERT_TRUE(WaitForNetworkDialog());
            EXPECT_EQ(recorder->Ids(), Join({Trio, {M::Call_Popup_ShowDialog_OK}}));
            EXPECT_EQ(controller->PendingCount(), 1u) << "the packet waits for the quit";
        }
        // Counts the requests the server read, so connections dropped before the handshake are not
        // in it.
        EXPECT_EQ(server->Received().size(), c.calls);
    }
}

// Without a CA file of its own the client trusts the system's anchors: a hashed folder is
// looked into as chains need it, a bundle named by SSL_CERT_FILE is read whole, and a folder
// without hashed names falls back to the system's bundle (which lacks the stand-in's CA).
TEST_F(NetworkControllerTest, WithoutACaFileTheSystemsAnchorsAreTrusted)
{
    // OpenSSL finds a certificate in a folder by a file name made of the hash of its subject and a
    // number. The tool is asked for that hash, so the file made below has the name the library
    // will look for.
    std::string hash;
    {
        const std::string command = "openssl x509 -hash -noout -in '" + server->CaFile() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[64] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, pipe);
        ASSERT_EQ(::pclose(pipe), 0);
        hash.assign(buffer, n);
        // The tool ends its output with a line break, which would otherwise become part of the
        // file name.
        while (!hash.empty() && std::isspace(static_cast<unsigned char>(hash.back())))
            hash.pop_back();
    }
    ASSERT_EQ(hash.size(), 8u);
    const std::filesystem::path hashed = server->Folder() / "anchors-hashed";
    const std::filesystem::path plain = server->Folder() / "anchors-plain";
    std::filesystem::create_directories(hashed);
    std::filesystem::create_directories(plain);
    // The ending .0 is the first number for a hash; others would follow only if several
    // certificates shared it. The plain folder gets the same certificate under a name the lookup
    // does not use.
    std::filesystem::copy_file(server->CaFile(), hashed / (hash + ".0"));
    std::filesystem::copy_file(server->CaFile(), plain / "stand-in.pem");

    struct Case
    {
        const char* name;
        std::filesystem::path certDir;
        std::string certFile;
        bool trusted;
    };
    // The refusal first: a later handshake would resume a session of an earlier case.
    const Case cases[] = {
        {"a folder without hashed names: the system's bundle", plain, "", false},
        {"the hashed folder", hashed, "", true},
        {"a bundle named by SSL_CERT_FILE", plain, server->CaFile(), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::setenv("SSL_CERT_DIR", c.certDir.c_str(), 1);
        // A bundle named here is read whatever the folder holds, which is why the third case is
        // trusted with the folder that the first one fails with. The variables belong to the whole
        // process and are removed again at the end of the test.
        if (c.certFile.empty())
            ::unsetenv("SSL_CERT_FILE");
        else
            ::setenv("SSL_CERT_FILE", c.certFile.c_str(), 1);
        if (controller != nullptr)
            engine::GameObject::Destroy(&controller->GameObject());
        RunFrames(2);
        Configure(server->Base(), 5, "");
        StartController();
        recorder->Clear();
        // No control call before the refusal: its handshake, made with the stand-in's CA
        // file, would leave a TLS session for the probe to resume.
        if (c.trusted)
            server->Script(R"([{"reply": {"gold": 1}}])");
        Post(Probe());
        if (c.trusted)
        {
            ASSERT_TRUE(WaitForAnswers(1));
            EXPECT_EQ(recorder->Ids(), Success);
        }
        else
            ASSERT_TRUE(WaitForNetworkDialog());
    }
    ::unsetenv("SSL_CERT_DIR");
    ::unsetenv("SSL_CERT_FILE");
}

TEST_F(NetworkControllerTest, AnUntrustedCertificateFailsAsANetworkFailure)
{
    // The next connection presents a certificate that the configured CA did not sign, so the
    // handshake fails and no request is read at the server.
    server->Connections(R"(["untrusted"])");
    Post(Probe());
    ASSERT_TRUE(WaitForNetworkDialog());
    EXPECT_EQ(recorder->Ids(), Join({Trio, {M::Call_Popup_ShowDialog_OK}}));
    EXPECT_EQ(log.Count("Request Finished with Error!", engine::LogType::Error), 1u);
    EXPECT_TRUE(server->Received().empty());
    // Nothing more is sent before the quit.
    Post(Probe());
    // The failed packet still heads the queue until the dialog is answered, so the second one
    // stays behind it however many frames pass.
    RunFrames(10);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkControllerTest, RequestAndReplyLinesAreRedactedAndNoHeaderIsLogged)
{
    SaveManager::SetString(SaveManager::Key::UserID, "user-17");
    // The test has a separate value for each way a secret could get into the log: the stored
    // credential in a header, the typed one in the request body and the token in the reply.
    SaveManager::SetString(SaveManager::Key::Credential, "stored-cred-31");
    server->Script(R"([{"reply": {"gold": 5, "lobby_server_token": "tok-secret-1"}}])");
    auto packet = Probe();
    packet->RequestData()->credential = "typed-cred-42";
    Post(packet);
    ASSERT_TRUE(WaitForAnswers(1));

    EXPECT_EQ(GameLogLines("LOG", "[REQ] [Post][Team] /probe/7"), 1u);
    EXPECT_EQ(GameLogLines("LOG", "[RES][Team] "), 1u);
    // Joins the kept log and the echoed lines, so a text hidden in only one of the two outputs is
    // still found.
    std::string all = LogManager::Instance().GetLog();
    for (const auto& line : gameLog)
        all += line.text;
    // The list ends with the header prefix and two header values, so a logged header would show
    // even if its credential had been blanked out.
    for (const char* secret : {"typed-cred-42", "stored-cred-31", "tok-secret-1", "X-QV-", "google", "101023000"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// --- The local road -------------------------------------------------------------------------

TEST_F(NetworkControllerTest, WithNetworkModeOffThePacketsEndOnTheLocalRoadAndTheNextOneGoes)
{
    controller->NetworkMode = false;
    // With the network off, replies come from this function. A text is read as the packet's reply
    // record, while nullopt means there is none for this packet.
    NetworkController::SetLocalReplySource([](const Network::Packet_Base& packet) -> std::optional<std::string> {
        if (packet.PacketID == Network::PacketID::GameEvents)
            return R"({"game_events": []})";
        return std::nullopt;
    });
    auto probe = Probe();
    auto events = std::make_shared<Network::Packet_GameEvents>();
    Post(probe);
    Post(events);
    // One answer for two packets: the probe without a local reply is dropped in silence, and the
    // queue moves on to the next one.
    ASSERT_TRUE(WaitForAnswers(1));
    // The source is static and not part of the controller, so it would stay in force for later
    // tests.
    NetworkController::SetLocalReplySource(nullptr);
    EXPECT_EQ(recorder->Ids(), Success);
    EXPECT_EQ(recorder->Messages()[1].data.As<Network::Packet_Base>(), events);
    EXPECT_EQ(controller->PendingCount(), 0u);
    EXPECT_EQ(GameLogLines("LOG", "[LOCAL REQ] [Post]/probe/7"), 1u);
    EXPECT_TRUE(server->Received().empty());
}

} // namespace
