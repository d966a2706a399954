#pragma once
// Test support for the tests that run the client program itself: a run in a child process
// under SDL's dummy drivers, and the text it left behind.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"

namespace client_testing
{

/// Per-channel difference that still counts as the same pixel, and the share of pixels allowed
/// to differ more, for the pictures a client process takes (as the in-process screenshot
/// fixture allows).
inline constexpr int ChannelTolerance = 24;
inline constexpr double AllowedDifferentFraction = 0.005;

/// Runs the client with `args` (after the program name) under SDL's dummy video and audio
/// drivers, its standard output and error into `log`; its exit code, or −1 when it did not
/// end normally.
inline int RunClient(const std::vector<std::string>& args, const std::filesystem::path& log)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (FILE* out = std::freopen(log.string().c_str(), "w", stdout); out != nullptr)
            ::dup2(::fileno(out), STDERR_FILENO);
        std::vector<const char*> argv = {GC_CLIENT};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        argv.push_back(nullptr);
        ::execv(GC_CLIENT, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

/// The whole text of `file`; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace client_testing
