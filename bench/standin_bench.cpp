// links: gc_standin
// The stand-in game server under load: 50 keep-alive HTTPS connections on loopback, each on
// a thread of its own, sending calls back to back. Measured: a light call (an authenticated
// sign-out, which reads the account and changes nothing) and a guest sign-in (a new account
// each time), each with 10 and with 10,000 accounts in the state, beside the baseline of the
// same requests to the server's own no-op route. Calls per second are the items per second.

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <nlohmann/json.hpp>

#include "StandinAccountBook.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "StateFile.h"
#include "buildpaths/BuildPaths.h"
#include "net/WireEnvelope.h"

namespace
{

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using nlohmann::json;

// StartServer hands this pair to the server and Call uses the same pair for both directions, so
// the two sides must change together or no reply can be read.
constexpr char Key[] = "benchpacketkey-0123456789abcdefg";
constexpr char Iv[] = "benchiv012345678";
constexpr int Connections = 50;
// One iteration is 50 x 40 = 2,000 calls.
constexpr int CallsPerConnection = 40;

// A server on a state of `accounts` accounts, running for the rest of the process.
struct Server
{
    // Stays 0 when the start failed; Load tests it before any client connects.
    uint16_t port = 0;
};

// Builds the content, writes a state file with the wanted accounts, starts the server on it and
// leaves it serving on a detached thread. A failure to load the content or to start gives port 0.
Server StartServer(int accounts)
{
    // The process id and the account count keep the two servers of a run, and runs side by side,
    // out of each other's state.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gc_standin_bench_" + std::to_string(::getpid()) + "_" + std::to_string(accounts));
    // A folder left by an earlier process with the same id would bring its accounts along.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    // Static because StartServer runs once for each server size, while the tables are loaded once
    // for the process.
    static const bool tables = [] {
        const json settings = json::parse(*standin::ReadWholeFile(build_paths::SettingsFile()));
        std::string failure;
        return standin::StandinContent::LoadTables(build_paths::ResourceDir(), settings.at("content_key"),
                                                   settings.at("log_key"), failure);
    }();
    (void)tables;
    standin::StandinServer::Options options{dir, 0, Key, Iv};
    options.content = standin::StandinContent::Load(std::filesystem::path(build_paths::StandinTestdata()) / "server", error);
    if (!options.content)
        return {};
    // The accounts are laid in the state before the start, as a long-used server holds them.
    json document = json::object();
    // The guests are made with options.content, so this has to come before options is moved into
    // Start.
    standin::StandinAccountBook book(document);
    for (int i = 0; i < accounts; ++i)
        book.SignInGuest("bench-guest-" + std::to_string(i), options.content->NewAccount());
    standin::WriteFileReplacing(dir / "state.json", document.dump(), false, error);
    // Leaked with its workers: Run never returns.
    auto* server = standin::StandinServer::Start(std::move(options), error).release();
    if (server == nullptr)
        return {};
    // Added before the thread enters Run, so the route is there for the first request. Its path
    // lacks the "/api" that Call puts in front. Status 0 with an empty object is the least reply
    // that Load counts as a success.
    server->Routes().Add("POST", "/bench/noop", [](const standin::StandinRequest&, standin::StandinState&) {
        return standin::StandinReply{0, json::object()};
    });
    std::thread([server] { server->Run(); }).detach();
    return {server->Port()};
}

// Starts each server on first use and keeps it for later runs, a failed start included. Only two
// sizes exist: 10 or less gets the small server, anything above, say 100, gets the one with
// 10,000. Accounts added by one run are still there for the next, so these are starting counts.
const Server& ServerWith(int accounts)
{
    if (accounts <= 10)
    {
        static const Server few = StartServer(10);
        return few;
    }
    static const Server many = StartServer(10000);
    return many;
}

// One keep-alive connection with its own session. It has no locking, so a client belongs to one
// thread at a time.
class Client
{
public:
    explicit Client(uint16_t port) : _context(ssl::context::tls_client), _stream(_io, _context)
    {
        _context.set_verify_mode(ssl::verify_none);
        beast::get_lowest_layer(_stream).connect(tcp::endpoint(net::ip::make_address_v4("127.0.0.1"), port));
        // Without this, small writes could be held back until earlier data is acknowledged, and
        // the delay would show up in the measured calls.
        beast::get_lowest_layer(_stream).socket().set_option(tcp::no_delay(true));
        _stream.handshake(ssl::stream_base::client);
    }

    /// One call; its deciphered reply record, or null.
    json Call(const std::string& path, const json& record)
    {
        http::request<http::string_body> request{http::verb::post, "/api" + path, 11};
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        // Set only by SignIn. Calls made before it, and the no-op and guest sign-in loads, go out
        // without these headers.
        if (!_userId.empty())
        {
            request.set("X-QV-id", _userId);
            request.set("X-QV-credential", _credential);
        }
        request.body() = *WireEnvelope::WriteRequestBody(record.dump(), Key, Iv);
        request.keep_alive(true);
        // Derives Content-Length from the body, so it must follow the assignment of the body.
        request.prepare_payload();
        http::write(_stream, request);
        http::response<http::string_body> response;
        http::read(_stream, _buffer, response);
        WireEnvelope::ReadError error;
        const auto envelope = WireEnvelope::ReadResponseBody(response.body(), Key, Iv, error);
        // A reply without a status counts as -1 and so fails like any nonzero one.
        if (!envelope || envelope->status.value_or(-1) != 0)
            return nullptr;
        // With exceptions off, malformed text gives a discarded value. Like the null above it is
        // not an object, which is the one test callers make.
        return json::parse(envelope->text, nullptr, false);
    }

    // Keeps the new account's id and credential for the calls that follow; false when the call
    // fails or the reply names no user.
    bool SignIn(const std::string& guestId)
    {
        const json account = Call("/accounts/guest", {{"account_id", guestId}});
        if (!account.is_object())
            return false;
        _userId = account.value("user_id", "");
        _credential = account.value("credential", "");
        return !_userId.empty();
    }

private:
    // The stream refers to the io context and the TLS context, so both are declared before it and
    // destroyed after it.
    net::io_context _io;
    ssl::context _context;
    beast::ssl_stream<beast::tcp_stream> _stream;
    // Kept across calls because a read may take in bytes past the end of one reply, and the next
    // read has to start with them.
    beast::flat_buffer _buffer;
    std::string _userId;
    std::string _credential;
};

enum class Kind
{
    Noop,
    Light,
    SignIn
};

// Runs `Connections` connections of `CallsPerConnection` calls each per iteration.
void Load(benchmark::State& state, Kind kind)
{
    // The first use starts the server here, before the timed loop.
    const Server& server = ServerWith(static_cast<int>(state.range(0)));
    if (server.port == 0)
    {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    std::vector<std::unique_ptr<Client>> clients;
    // Static, since the library may call Load several times while it settles the iteration count.
    // A number is never handed out twice in the process, so each sign-in names a guest not used
    // before.
    static std::atomic<int> guests{0};
    for (int i = 0; i < Connections; ++i)
    {
        clients.push_back(std::make_unique<Client>(server.port));
        // Light calls need a session, which is set up here outside the timing.
        if (kind == Kind::Light && !clients.back()->SignIn("bench-light-" + std::to_string(guests++)))
        {
            state.SkipWithError("the sign-in failed");
            return;
        }
    }
    std::atomic<int> failures{0};
    for (auto _ : state)
    {
        std::vector<std::thread> threads;
        // Each thread drives its own client. The references stay valid because the vector no
        // longer grows and the threads are joined within the iteration.
        for (auto& client : clients)
            threads.emplace_back([&client, &failures, kind] {
                for (int call = 0; call < CallsPerConnection; ++call)
                {
                    json reply;
                    switch (kind)
                    {
                    case Kind::Noop: reply = client->Call("/bench/noop", json::object()); break;
                    case Kind::Light: reply = client->Call("/user/logout", json::object()); break;
                    case Kind::SignIn:
                        reply = client->Call("/accounts/guest", {{"account_id", "bench-new-" + std::to_string(guests++)}});
                        break;
                    }
                    if (!reply.is_object())
                        ++failures;
                }
            });
        // The iteration ends with the slowest connection; starting and joining the threads is part
        // of its time.
        for (auto& thread : threads)
            thread.join();
    }
    // A single failed call voids the whole run, since failed calls would distort the rate.
    if (failures > 0)
        state.SkipWithError("calls failed");
    state.SetItemsProcessed(state.iterations() * Connections * CallsPerConnection);
}

void BM_Baseline_NoopRoute(benchmark::State& state) { Load(state, Kind::Noop); }
void BM_LightCall(benchmark::State& state) { Load(state, Kind::Light); }
void BM_GuestSignIn(benchmark::State& state) { Load(state, Kind::SignIn); }

} // namespace

// Real time is used because the calls run on other threads, which the main thread's CPU time
// leaves out.
BENCHMARK(BM_Baseline_NoopRoute)->Arg(10)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LightCall)->Arg(10)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GuestSignIn)->Arg(10)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
