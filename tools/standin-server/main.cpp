// game-server-standin: the stand-in game API server on loopback.
//
//     game-server-standin --state DIR [--port N] [--config FILE]
//
// Serves HTTPS on 127.0.0.1 with a development CA kept in DIR (made on first start). The
// first line of output is the server's address (with the port chosen when N is 0), the
// second the CA file a client adds to its trust anchors ("ca_file" of the settings). The
// packet key and IV come from the settings file (packet_key, packet_iv).

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "StandinServer.h"
#include "StateFile.h"

namespace
{

constexpr int ExitBadInput = 2;

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "game-server-standin: %s\nusage: game-server-standin --state DIR [--port N] [--config FILE]\n",
                 problem.c_str());
    return ExitBadInput;
}

} // namespace

int main(int argc, char** argv)
{
    std::string state;
    std::string port = "8443";
    std::string config = GC_DEFAULT_SETTINGS_FILE;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help")
        {
            std::puts("usage: game-server-standin --state DIR [--port N] [--config FILE]");
            return 0;
        }
        if (i + 1 >= argc || (arg != "--state" && arg != "--port" && arg != "--config"))
            return Usage("unknown or incomplete argument " + std::string(arg));
        (arg == "--state" ? state : arg == "--port" ? port : config) = argv[++i];
    }
    if (state.empty())
        return Usage("--state DIR is required");
    char* end = nullptr;
    const long portNumber = std::strtol(port.c_str(), &end, 10);
    if (end == port.c_str() || *end != '\0' || portNumber < 0 || portNumber > 65535)
        return Usage("--port must be a number from 0 to 65535");

    const std::optional<std::string> text = standin::ReadWholeFile(config);
    if (!text)
        return Usage("cannot read the settings file " + config);
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object() || !settings.value("packet_key", nlohmann::json()).is_string() ||
        !settings.value("packet_iv", nlohmann::json()).is_string())
        return Usage("the settings file " + config + " has no packet_key and packet_iv texts");

    // A client that hangs up mid-answer must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    standin::StandinServer::Options options;
    options.stateDir = state;
    options.port = static_cast<uint16_t>(portNumber);
    options.packetKey = settings["packet_key"].get<std::string>();
    options.packetIv = settings["packet_iv"].get<std::string>();
    std::string error;
    std::unique_ptr<standin::StandinServer> server = standin::StandinServer::Start(options, error);
    if (!server)
    {
        std::fprintf(stderr, "game-server-standin: %s\n", error.c_str());
        return 1;
    }
    std::printf("https://127.0.0.1:%u\nca_file %s\n", static_cast<unsigned>(server->Port()),
                server->CaFile().c_str());
    std::fflush(stdout);
    server->Run();
    return 0;
}
