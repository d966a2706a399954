#pragma once
// Test support: the stand-in game server (game-server-standin) as a child process on
// loopback, with its control prefix.
//
//     net_testing::StandinServerProcess server(GC_STANDIN_SERVER, key, iv);
//     server.Script(R"([{"status": -103}])");        // the next call's reply
//     ... the client calls server.Base() + "/api/...", trusting server.CaFile() ...
//     nlohmann::json calls = server.Received();       // what it got, deciphered
//     server.OpenContents({Type_Contents::PvP});      // after sign-in: the arena is open

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "buildpaths/BuildPaths.h"
#include "core/Type_Contents.h"
#include "platform/HttpRequest.h"

namespace net_testing
{

class StandinServerProcess
{
public:
    /// Starts the server with a fresh state folder and a settings file holding `packetKey`
    /// and `packetIv`, and `arguments` after its own ("--content", DIR, "--developer"); throws
    /// when it does not come up within ten seconds.
    StandinServerProcess(const std::string& executable, const std::string& packetKey, const std::string& packetIv,
                         const std::vector<std::string>& arguments = {})
    {
        _dir = std::filesystem::temp_directory_path() /
               ("gc_standin_" + std::to_string(::getpid()) + "_" + std::to_string(Counter()++));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        const std::filesystem::path settings = _dir / "client.json";
        std::ofstream(settings) << nlohmann::json{{"packet_key", packetKey}, {"packet_iv", packetIv}}.dump();

        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        const pid_t parent = ::getpid();
        // Everything the child needs is made before the fork: it only execs.
        const std::string state = (_dir / "state").string();
        const std::string config = settings.string();
        std::vector<const char*> argv = {executable.c_str(), "--state", state.c_str(), "--port", "0", "--config",
                                         config.c_str()};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0)
        {
            // The server ends with the test, however the test ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::dup2(out[1], STDOUT_FILENO);
            ::execv(executable.c_str(), const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(out[1]);
        _stdout = out[0];
        const std::string address = ReadLine();
        const std::string ca = ReadLine();
        if (!address.starts_with("https://127.0.0.1:") || !ca.starts_with("ca_file "))
            throw std::runtime_error("the stand-in server did not start: '" + address + "'");
        _base = address;
        _caFile = ca.substr(8);
        _port = std::stoi(address.substr(address.rfind(':') + 1));
    }

    ~StandinServerProcess()
    {
        if (_pid > 0)
        {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
        if (_stdout >= 0)
            ::close(_stdout);
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    StandinServerProcess(const StandinServerProcess&) = delete;
    StandinServerProcess& operator=(const StandinServerProcess&) = delete;

    /// "https://127.0.0.1:<port>", the environment's base address.
    const std::string& Base() const { return _base; }
    int Port() const { return _port; }
    const std::string& CaFile() const { return _caFile; }
    const std::filesystem::path& Folder() const { return _dir; }

    /// Queues replies for the next calls (a JSON array, see StandinServer).
    void Script(const std::string& replies) { Control(platform::HttpRequest::Method::Post, "replies", replies); }
    /// Queues actions for the next accepted connections: "drop" or "untrusted".
    void Connections(const std::string& actions)
    {
        Control(platform::HttpRequest::Method::Post, "connections", actions);
    }
    nlohmann::json Received() { return nlohmann::json::parse(Control(platform::HttpRequest::Method::Get, "received", {})); }
    void Reset() { Control(platform::HttpRequest::Method::Post, "reset", "{}"); }
    /// Opens `contents` for the latest signed-in account as a player who got there has them
    /// (the stand-in's "open" control): a test that plays a locked content on a new account
    /// opens it first.
    void OpenContents(std::initializer_list<Type_Contents> contents)
    {
        nlohmann::json ids = nlohmann::json::array();
        for (const Type_Contents content : contents)
            ids.push_back(static_cast<int32_t>(content));
        Control(platform::HttpRequest::Method::Post, "open", nlohmann::json{{"contents", ids}}.dump());
    }
    /// Pushes a lobby socket event to every session: {"event": E, "args": [...]}.
    void LobbyPush(const nlohmann::json& push) { Control(platform::HttpRequest::Method::Post, "lobby/push", push.dump()); }

private:
    static int& Counter()
    {
        static int counter = 0;
        return counter;
    }

    std::string ReadLine()
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            pollfd fd{_stdout, POLLIN, 0};
            if (::poll(&fd, 1, 100) <= 0)
                continue;
            char c = 0;
            if (::read(_stdout, &c, 1) != 1)
                break;
            if (c == '\n')
                return line;
            line.push_back(c);
        }
        return line;
    }

    // A control call over the same verified TLS the client uses; throws unless it gets 200.
    std::string Control(platform::HttpRequest::Method method, const std::string& call, const std::string& body)
    {
        platform::HttpRequest::Options options;
        options.caFile = _caFile;
        options.maxRetries = 0;
        platform::HttpRequest request(method, _base + "/_standin/" + call, {},
                                      method == platform::HttpRequest::Method::Get ? std::nullopt
                                                                                   : std::optional<std::string>(body),
                                      options);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (request.Poll() == platform::HttpRequest::State::Running && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (request.GetState() != platform::HttpRequest::State::Finished || request.Status() != 200)
            throw std::runtime_error("control call " + call + " failed: " + request.Failure() + " " +
                                     std::to_string(request.Status()) + " " + request.Body());
        return request.Body();
    }

    std::filesystem::path _dir;
    pid_t _pid = -1;
    int _stdout = -1;
    std::string _base;
    std::string _caFile;
    int _port = 0;
};

} // namespace net_testing
