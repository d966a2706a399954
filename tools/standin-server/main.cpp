// game-server-standin: the stand-in game API server on loopback.
//
//     game-server-standin --state DIR [--port N] [--config FILE] [--content DIR]
//                         [--resources DIR] [--content-root DIR] [--developer] [--seed N]
//                         [--new-account-tutorial] [--demo-account] [--alpha]
//
// Serves HTTPS on 127.0.0.1 with a development CA kept in DIR (made on first start), and
// keeps the accounts in DIR/state.json. The first line of output is the server's address
// (with the port chosen when N is 0), the second the CA file a client adds to its trust
// anchors ("ca_file" of the settings), the third "started with" and the options as given. The packet key and IV come from the settings file
// (packet_key, packet_iv); the content and log keys that open the built table files too, or
// from the project's settings file when that one has none. --content names the server data
// (content/server), --resources the built resource folder holding Data/TableData;
// --developer answers the developer grant; --seed N seeds the draws of summons, opponents
// and races, so two runs with the same seed answer the same calls alike.
// --content-root the content server's files it serves under "/content/" (built by
// content-server-root). A new account starts as a new player does (the first-play tutorial
// ahead, the tutorial's heroines and a new player's currencies); --demo-account starts new
// accounts as the rich demo account instead (first-play tutorial done, many heroines, items
// and currencies), which the play-throughs of later screens use. --new-account-tutorial takes
// the first-play progress off that demo account and adds the tutorial's heroines.
// --alpha answers the settings with every client version mapped to the alpha server, where
// the currency bar opens the developer page.

#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentRoutes.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "StateFile.h"
#include "buildpaths/BuildPaths.h"

namespace
{

constexpr int ExitBadInput = 2;

// The server type of the alpha (development) environment in the settings' version map.
constexpr int32_t AlphaServerType = 10;

constexpr const char* UsageText = "usage: game-server-standin --state DIR [--port N] [--config FILE] [--content DIR] "
                                  "[--resources DIR] [--content-root DIR] [--developer] [--seed N] "
                                  "[--new-account-tutorial] [--demo-account] [--alpha] [--rewrite JSON]...";

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "game-server-standin: %s\n%s\n", problem.c_str(), UsageText);
    return ExitBadInput;
}

std::optional<nlohmann::json> ReadSettings(const std::string& file)
{
    const std::optional<std::string> text = standin::ReadWholeFile(file);
    if (!text)
        return std::nullopt;
    nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object())
        return std::nullopt;
    return settings;
}

std::string Text(const nlohmann::json& settings, const char* member)
{
    const auto it = settings.find(member);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

int main(int argc, char** argv)
{
    std::string state;
    std::string port = "8443";
    std::string seed;
    std::string config = build_paths::SettingsFile();
    std::string content = std::string(build_paths::SourceDir()) + "/content/server";
    std::string resources = build_paths::ResourceDir();
    std::string contentRoot = build_paths::ContentRootDir();
    bool developer = false;
    bool newAccountTutorial = false;
    bool demoAccount = false;
    bool alpha = false;
    // Each a rewrite as POST /_standin/rewrite takes it, laid before the first call.
    std::vector<std::string> rewrites;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help")
        {
            std::puts(UsageText);
            return 0;
        }
        if (arg == "--developer")
        {
            developer = true;
            continue;
        }
        if (arg == "--new-account-tutorial")
        {
            newAccountTutorial = true;
            continue;
        }
        if (arg == "--demo-account")
        {
            demoAccount = true;
            continue;
        }
        if (arg == "--alpha")
        {
            alpha = true;
            continue;
        }
        if (arg == "--rewrite" && i + 1 < argc)
        {
            rewrites.emplace_back(argv[++i]);
            continue;
        }
        std::string* value = arg == "--state"       ? &state
                             : arg == "--port"      ? &port
                             : arg == "--config"    ? &config
                             : arg == "--content"   ? &content
                             : arg == "--resources" ? &resources
                             : arg == "--seed"      ? &seed
                             : arg == "--content-root" ? &contentRoot
                                                    : nullptr;
        if (i + 1 >= argc || value == nullptr)
            return Usage("unknown or incomplete argument " + std::string(arg));
        *value = argv[++i];
    }
    if (state.empty())
        return Usage("--state DIR is required");
    char* end = nullptr;
    const long portNumber = std::strtol(port.c_str(), &end, 10);
    if (end == port.c_str() || *end != '\0' || portNumber < 0 || portNumber > 65535)
        return Usage("--port must be a number from 0 to 65535");

    const std::optional<nlohmann::json> settings = ReadSettings(config);
    if (!settings)
        return Usage("cannot read the settings file " + config);
    if (!settings->value("packet_key", nlohmann::json()).is_string() ||
        !settings->value("packet_iv", nlohmann::json()).is_string())
        return Usage("the settings file " + config + " has no packet_key and packet_iv texts");
    nlohmann::json tableKeys = *settings;
    if (Text(tableKeys, "content_key").empty())
        tableKeys = ReadSettings(build_paths::SettingsFile()).value_or(nlohmann::json::object());

    // A client that hangs up mid-answer must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    // A stop (SIGTERM, SIGINT) writes the whole state before the server ends; every thread
    // started from here on has both blocked, and one of them waits for them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    standin::StandinServer::Options options;
    options.stateDir = state;
    options.port = static_cast<uint16_t>(portNumber);
    options.packetKey = Text(*settings, "packet_key");
    options.packetIv = Text(*settings, "packet_iv");
    options.developer = developer;
    if (!seed.empty())
    {
        const unsigned long seedNumber = std::strtoul(seed.c_str(), &end, 10);
        if (*end != '\0' || seedNumber > 0xffffffffUL)
            return Usage("--seed must be a number from 0 to 4294967295");
        options.seed = static_cast<uint32_t>(seedNumber);
    }
    options.contentFiles = std::make_shared<standin::ContentService>(contentRoot);
    std::string error;
    options.content = standin::StandinContent::Load(content, error);
    if (!options.content)
        return Usage(error);
    if (demoAccount)
        options.content->UseDemoAccount();
    if (newAccountTutorial)
        options.content->ClearNewAccountTutorials();
    if (alpha)
        options.content->MapClientVersions(AlphaServerType);
    if (!standin::StandinContent::LoadTables(resources, Text(tableKeys, "content_key"), Text(tableKeys, "log_key"),
                                             error))
        return Usage(error);
    std::unique_ptr<standin::StandinServer> server = standin::StandinServer::Start(options, error);
    if (!server)
    {
        std::fprintf(stderr, "game-server-standin: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& rewrite : rewrites)
        if (const auto reply = server->Handle("POST", "/_standin/rewrite", {}, rewrite); reply.status != 200)
            return Usage("--rewrite " + rewrite + ": " + reply.body);
    std::string given;
    for (int i = 1; i < argc; ++i)
        given += std::string(" ") + argv[i];
    std::printf("https://127.0.0.1:%u\nca_file %s\nstarted with%s\n", static_cast<unsigned>(server->Port()),
                server->CaFile().c_str(), given.c_str());
    std::fflush(stdout);
    std::thread([&server, stops] {
        int signal = 0;
        sigwait(&stops, &signal);
        const bool saved = server->FlushState();
        std::_Exit(saved ? 0 : 1);
    }).detach();
    server->Run();
    return 0;
}
