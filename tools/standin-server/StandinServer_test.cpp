/*
 * Tests the server mostly without a network: the fixture starts one on a fresh state folder, adds
 * one small route, and passes requests straight to `Handle`, so only the timeout test opens
 * sockets. A game call is enciphered with the shared key and IV, answered by a queued script or
 * the route, then deciphered and compared. The control prefix steers and inspects the same server,
 * so the order of calls within a test matters: scripts and rewrites are used up as calls arrive,
 * and the record of received calls grows with each one.
 */
#include "StandinServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "StateFile.h"
#include "net/CryptoUtility.h"
#include "net/WireEnvelope.h"

namespace standin
{
namespace
{

using nlohmann::json;

// The server and the tests' own envelope calls must use this same pair, or neither side can read
// the other's bodies.
constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

class StandinServerTest : public ::testing::Test
{
protected:
    // The process id in the folder name keeps test processes running at the same time apart; the
    // removal clears what an earlier process with the same id may have left.
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("gc_standin_server_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::string error;
        // The options are filled by position (state folder, port, key, IV), so reordering the
        // members of `Options` would break this. Port 0 lets the system pick a free one.
        server = StandinServer::Start({dir, 0, Key, Iv}, error);
        ASSERT_TRUE(server) << error;
        // Echoes the path parameter, which stays text ("1011", not 1011), and one member of the
        // deciphered record, so a reply proves that both arrived. It also changes the state, which
        // gives the persistence checks something to find.
        server->Routes().Add("POST", "/stage/v1/{}", [](const StandinRequest& request, StandinState& state) {
            state.Document()["last_stage"] = request.params.at(0);
            state.Save();
            return StandinReply{0, json{{"stage", request.params.at(0)}, {"team", request.record.value("team", 0)}}};
        });
    }
    void TearDown() override
    {
        // The server goes first: its state may write a snapshot when destroyed, which must not
        // happen after the folder is removed.
        server.reset();
        std::filesystem::remove_all(dir);
    }

    // Sends the same two headers each time and gives no connection number, so the calls count as
    // coming on none.
    StandinServer::HttpReply Call(const std::string& method, const std::string& target, const std::string& body = {})
    {
        return server->Handle(method, target, {{"X-QV-id", "u1"}, {"X-QV-channel", "google"}}, body);
    }
    // Reading the record is a control call, which is not itself recorded.
    json Received() { return json::parse(Call("GET", "/_standin/received").body); }

    std::filesystem::path dir;
    std::unique_ptr<StandinServer> server;
};

TEST_F(StandinServerTest, RoutesADecipheredCallAndAnswersInTheEnvelope)
{
    const std::string body = *WireEnvelope::WriteRequestBody(R"({"team":3})", Key, Iv);
    const StandinServer::HttpReply reply = Call("POST", "/api/stage/v1/1011?x=1", body);
    ASSERT_EQ(reply.status, 200u);
    WireEnvelope::ReadError error;
    const auto envelope = WireEnvelope::ReadResponseBody(reply.body, Key, Iv, error);
    ASSERT_TRUE(envelope) << error.message;
    EXPECT_EQ(envelope->status, 0);
    EXPECT_EQ(json::parse(envelope->text), (json{{"stage", "1011"}, {"team", 3}}));

    const json received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["method"], "POST");
    // The record keeps the path without the "/api" prefix and without the query.
    EXPECT_EQ(received[0]["path"], "/stage/v1/1011");
    EXPECT_EQ(received[0]["headers"], json::array({json::array({"X-QV-id", "u1"}), json::array({"X-QV-channel", "google"})}));
    // This is the deciphered text itself, not a parsed object.
    EXPECT_EQ(received[0]["plain"], R"({"team":3})");
    // What the route answered is kept beside what it was asked.
    EXPECT_EQ(received[0]["reply"], (json{{"stage", "1011"}, {"team", 3}}));

    // The route's state is written whole at a stop, and a new server reads it back.
    ASSERT_TRUE(server->FlushState());
    // The flush matters here: the route's `Save` only journals, while this reads the snapshot file
    // directly.
    EXPECT_EQ(json::parse(*ReadWholeFile(dir / "state.json"))["last_stage"], "1011");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".new"), std::string::npos) << entry.path();
    // The first server must be gone before a second state opens the same files, since its
    // destructor may still write to them.
    server.reset();
    StandinState reread(dir / "state.json");
    EXPECT_EQ(reread.Document()["last_stage"], "1011");
}

TEST_F(StandinServerTest, RewritesSpoilTheNextAnswersOfTheirRouteOnly)
{
    const std::string body = *WireEnvelope::WriteRequestBody(R"({"team":3})", Key, Iv);
    // Returns the envelope's status and deciphered text, with -1 for an absent status or an
    // unreadable envelope. It uses EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    auto answer = [&](const std::string& target) {
        const StandinServer::HttpReply reply = Call("POST", target, body);
        WireEnvelope::ReadError error;
        const auto envelope = WireEnvelope::ReadResponseBody(reply.body, Key, Iv, error);
        EXPECT_TRUE(envelope) << error.message;
        return envelope ? std::make_pair(envelope->status.value_or(-1), envelope->text) : std::make_pair(-1, std::string());
    };
    struct Case
    {
        const char* request;
        unsigned http; // of the control call
    };
    // In order: an unknown kind, a route without its method, a count of zero, and a body that is
    // not an object.
    const Case refused[] = {
        {R"({"route":"POST /stage/v1/{}","kind":"sideways"})", 400},
        {R"({"route":"/stage/v1/{}","kind":"nulls"})", 400},
        {R"({"route":"POST /stage/v1/{}","kind":"nulls","times":0})", 400},
        {"[]", 400},
    };
    for (const Case& c : refused)
        EXPECT_EQ(Call("POST", "/_standin/rewrite", c.request).status, c.http) << c.request;

    // Both rewrites wait on one pattern and are used in the order given: the first covers calls 1
    // and 2, the second, with its default count of 1, covers call 3, and call 4 comes through
    // unspoiled.
    ASSERT_EQ(Call("POST", "/_standin/rewrite", R"({"route":"POST /stage/v1/{}","kind":"nulls","times":2})").status, 200u);
    ASSERT_EQ(Call("POST", "/_standin/rewrite", R"({"route":"POST /stage/v1/{}","kind":"errstatus"})").status, 200u);
    EXPECT_EQ(answer("/api/stage/v1/1"), std::make_pair(0, std::string(R"({"stage":null,"team":null})")));
    EXPECT_EQ(answer("/api/stage/v1/2"), std::make_pair(0, std::string(R"({"stage":null,"team":null})")));
    EXPECT_EQ(answer("/api/stage/v1/3"), std::make_pair(77, std::string(R"({"stage":"3","team":3})")))
        << "the next rewrite, with the success record";
    EXPECT_EQ(answer("/api/stage/v1/4"), std::make_pair(0, std::string(R"({"stage":"4","team":3})"))) << "all used up";
    // The record shows what was answered.
    EXPECT_EQ(Received()[0]["reply"], (json{{"stage", nullptr}, {"team", nullptr}}));
    // A reset forgets waiting rewrites.
    Call("POST", "/_standin/rewrite", R"({"route":"POST /stage/v1/{}","kind":"missing"})");
    Call("POST", "/_standin/reset");
    EXPECT_EQ(answer("/api/stage/v1/5"), std::make_pair(0, std::string(R"({"stage":"5","team":3})")));
}

TEST(StandinServerConnectionsTest, AConnectionThatNeverHandsShakesIsClosedAtItsTimeLimit)
{
    const auto dir = std::filesystem::temp_directory_path() / ("gc_standin_timeout_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    StandinServer::Options options{dir, 0, Key, Iv};
    options.handshakeTimeoutMs = 200;
    std::string error;
    // Run never returns: the server lives on with its workers for the rest of the process.
    StandinServer* server = StandinServer::Start(std::move(options), error).release();
    ASSERT_NE(server, nullptr) << error;
    std::thread([server] { server->Run(); }).detach();

    // Idle sockets beyond the workers wait their turn; each is closed once its limit passes.
    std::vector<int> sockets;
    // That is 72 sockets for 64 workers: the last 8 are reached only after earlier ones time out,
    // so two rounds of 200 ms, about 0.4 s, should close them all.
    for (size_t i = 0; i < StandinServer::Workers + 8; ++i)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server->Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Keeps a server that never closes from hanging the test. The receive then fails after 5
        // s, which also satisfies the check on its result, so the 4 s bound below is what tells
        // the two apart.
        timeval wait{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockets.push_back(fd);
    }
    const auto start = std::chrono::steady_clock::now();
    for (const int fd : sockets)
    {
        char byte = 0;
        EXPECT_LE(::recv(fd, &byte, 1, 0), 0) << "closed, not answered";
        ::close(fd);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "closed by the limit, not by the test's wait";
}

TEST_F(StandinServerTest, TheRecordOfReceivedCallsKeepsTheLatestOnly)
{
    // Calls without a route are recorded too. Going 10 past the limit of 4000 drops the oldest
    // quarter, so the count must lie between 3000 and 4000.
    for (size_t i = 0; i < StandinServer::MaxReceived + 10; ++i)
        Call("POST", "/api/nothing");
    const json received = Received();
    EXPECT_LE(received.size(), StandinServer::MaxReceived);
    EXPECT_GE(received.size(), StandinServer::MaxReceived * 3 / 4);
}

TEST_F(StandinServerTest, AnswersWhatHasNoRouteOrCannotBeReadPlainly)
{
    struct Case
    {
        const char* method;
        const char* target;
        std::string body;
        unsigned status;
    };
    // The fifth row deciphers well but holds an array, and a request record must be an object. The
    // last three control bodies are each valid JSON of the wrong shape or with an unknown word.
    const Case cases[] = {
        {"GET", "/api/stage/v1/1011", "", 404},           // another method
        {"POST", "/api/nothing", "", 404},
        {"POST", "/api/stage/v1/1011", "{\"encrypted\": \"***\"}", 400},
        {"POST", "/api/stage/v1/1011", "not json", 400},
        {"POST", "/api/stage/v1/1011", *WireEnvelope::WriteRequestBody("[1]", Key, Iv), 400},
        {"GET", "/elsewhere", "", 404},
        {"GET", "/_standin/unknown", "", 404},
        {"POST", "/_standin/replies", "{}", 400},
        {"POST", "/_standin/replies", "[1]", 400},
        {"POST", "/_standin/connections", R"(["later"])", 400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.method, c.target, c.body).status, c.status) << c.method << " " << c.target << " " << c.body;
    // Every call under /api is recorded, the unreadable ones with what was wrong.
    const json received = Received();
    // Only the first five rows are below "/api"; index 2 is the one whose enciphered text cannot
    // be read.
    ASSERT_EQ(received.size(), 5u);
    EXPECT_TRUE(received[2].contains("error"));
    EXPECT_EQ(received[2]["plain"], nullptr);
}

TEST_F(StandinServerTest, ScriptedRepliesGoFirstInOrderAndResetForgetsThem)
{
    ASSERT_EQ(Call("POST", "/_standin/replies",
                   R"([{"status": -103}, {"http_status": 500, "body": "oops"}, {"status": null, "encrypted": ""},
                       {"plain_hex": "7b7d"}])")
                  .status,
              200u);
    const std::string body = *WireEnvelope::WriteRequestBody(R"({"team":1})", Key, Iv);
    struct Expected
    {
        unsigned status;
        std::string body;
    };
    // One row per script: a status alone gives no "encrypted" member, a given body replaces the
    // envelope, a null status leaves that member out, and the bytes 7b 7d are "{}", enciphered
    // under the default status 0. The last can be compared as text because the same key, IV and
    // input encipher to the same result.
    const Expected expected[] = {
        {200, R"({"status":-103})"},
        {500, "oops"},
        {200, R"({"encrypted":""})"},
        {200, R"({"status":0,"encrypted":")" + *CryptoUtility::Encrypt("{}", Key, Iv) + "\"}"},
    };
    for (const Expected& e : expected)
    {
        // The target matches the fixture's route, so these answers show that a queued script wins
        // over a route.
        const StandinServer::HttpReply reply = Call("POST", "/api/stage/v1/9", body);
        EXPECT_EQ(reply.status, e.status);
        EXPECT_EQ(reply.body, e.body);
    }
    // The script ran out: the route answers again.
    EXPECT_EQ(Call("POST", "/api/stage/v1/9", body).status, 200u);

    ASSERT_EQ(Call("POST", "/_standin/replies", R"([{"status": 1}])").status, 200u);
    ASSERT_EQ(Call("POST", "/_standin/connections", R"(["drop", "untrusted"])").status, 200u);
    ASSERT_EQ(Call("POST", "/_standin/reset", "{}").status, 200u);
    EXPECT_TRUE(Received().empty());
    // With the queued "drop" and "untrusted" forgotten, the default action is left. Likewise, the
    // status 0 below comes from the route, where the forgotten script would have given 1.
    EXPECT_EQ(server->NextConnectionAction(), StandinServer::ConnectionAction::Serve);
    WireEnvelope::ReadError error;
    EXPECT_EQ(WireEnvelope::ReadResponseBody(Call("POST", "/api/stage/v1/9", body).body, Key, Iv, error)->status, 0);
}

} // namespace
} // namespace standin
