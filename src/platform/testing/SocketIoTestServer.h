#pragma once
// Test support: the Node.js socket.io peer of tools/socketio-test-server as a child process,
// driven through its standard input and read from its standard output.
//
//     auto server = SocketIoTestServer::Start({"--token", "t"});   // none: skip the test
//     server->Command({{"cmd", "push"}, {"event", "user.gold"}, {"args", {5}}});
//     ... step the client ...; server->Seen("emit", "guild/chat")
//
// The peer is installed once per build folder by the CTest fixture "socketio_npm_ci"
// (GC_SOCKETIO_SERVER_DIR); when node or npm is missing or the install failed, Skip()
// says why and the tests skip.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "buildpaths/BuildPaths.h"

namespace platform_testing
{

class SocketIoTestServer
{
public:
    /// Why the peer cannot run here, or empty when it can.
    static std::string Skip()
    {
        const std::filesystem::path dir = GC_SOCKETIO_SERVER_DIR;
        std::ifstream status(dir / "status");
        std::string line;
        if (!status || !std::getline(status, line))
            return "the socket.io peer is not installed: run ctest, whose fixture socketio_npm_ci runs npm ci in " +
                   dir.string();
        if (line != "ok")
            return "the socket.io peer is not available: " + line;
        return {};
    }

    /// Starts the peer with `arguments`; throws when it does not come up within ten seconds.
    static std::unique_ptr<SocketIoTestServer> Start(const std::vector<std::string>& arguments = {})
    {
        return std::unique_ptr<SocketIoTestServer>(new SocketIoTestServer(arguments));
    }

    ~SocketIoTestServer()
    {
        if (_in >= 0)
            ::close(_in);
        if (_pid > 0)
        {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
        if (_out >= 0)
            ::close(_out);
    }
    SocketIoTestServer(const SocketIoTestServer&) = delete;
    SocketIoTestServer& operator=(const SocketIoTestServer&) = delete;

    int Port() const { return _port; }

    /// Sends one command and waits (ten seconds at most) until the peer has carried it out.
    void Command(nlohmann::json command)
    {
        const int seq = ++_seq;
        command["seq"] = seq;
        const std::string line = command.dump() + "\n";
        if (::write(_in, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("cannot write to the socket.io peer");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            for (const auto& event : _events)
                if (event.value("event", "") == "done" && event.value("seq", 0) == seq)
                    return;
            ReadAvailable(20);
        }
        throw std::runtime_error("the socket.io peer did not carry out " + command.dump());
    }

    /// Reads what the peer has printed since the last call, without waiting.
    void ReadAvailable(int waitMs = 0)
    {
        pollfd fd{_out, POLLIN, 0};
        while (::poll(&fd, 1, waitMs) > 0)
        {
            char buffer[4096];
            const ssize_t n = ::read(_out, buffer, sizeof buffer);
            if (n <= 0)
                break;
            _pending.append(buffer, static_cast<size_t>(n));
            waitMs = 0;
        }
        for (size_t end = _pending.find('\n'); end != std::string::npos; end = _pending.find('\n'))
        {
            nlohmann::json event = nlohmann::json::parse(_pending.substr(0, end), nullptr, false);
            _pending.erase(0, end + 1);
            if (event.is_object())
                _events.push_back(std::move(event));
        }
    }

    const std::vector<nlohmann::json>& Events()
    {
        ReadAvailable();
        return _events;
    }

    /// How many lines of that event (and, for "emit", that name) the peer has printed.
    size_t Count(std::string_view event, std::string_view name = {})
    {
        size_t n = 0;
        for (const auto& e : Events())
            if (e.value("event", "") == event && (name.empty() || e.value("name", "") == name))
                ++n;
        return n;
    }

    /// The last "emit" of `name`, or none.
    std::optional<nlohmann::json> LastEmit(std::string_view name)
    {
        std::optional<nlohmann::json> found;
        for (const auto& e : Events())
            if (e.value("event", "") == "emit" && e.value("name", "") == name)
                found = e;
        return found;
    }

private:
    explicit SocketIoTestServer(const std::vector<std::string>& arguments)
    {
        const std::filesystem::path dir = GC_SOCKETIO_SERVER_DIR;
        const std::string script = (dir / "server.js").string();
        std::vector<std::string> args = {"node", script};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        const pid_t parent = ::getpid();
        _pid = ::fork();
        if (_pid == 0)
        {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::execvp("node", argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        _in = in[1];
        _out = out[0];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            ReadAvailable(50);
            for (const auto& event : _events)
                if (event.value("event", "") == "listening")
                {
                    _port = event.value("port", 0);
                    return;
                }
        }
        throw std::runtime_error("the socket.io peer did not start");
    }

    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    int _port = 0;
    int _seq = 0;
    std::string _pending;
    std::vector<nlohmann::json> _events;
};

} // namespace platform_testing
