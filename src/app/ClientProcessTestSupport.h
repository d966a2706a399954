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
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"

namespace client_testing
{

/// Per-channel difference that still counts as the same pixel, and the share of pixels allowed
/// to differ more, for the pictures a client process takes (as the in-process screenshot
/// fixture allows).
inline constexpr int ChannelTolerance = 24;
inline constexpr double AllowedDifferentFraction = 0.005;

/// Runs `program` with `args` (after its own name) under SDL's dummy video and audio drivers,
/// with the environment variables `env` (name, value) set, its standard output and error into
/// `log`; its exit code, or −1 when it did not end normally.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& log,
                      const std::vector<std::pair<std::string, std::string>>& env = {})
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (FILE* out = std::freopen(log.string().c_str(), "w", stdout); out != nullptr)
            ::dup2(::fileno(out), STDERR_FILENO);
        std::vector<const char*> argv = {program.c_str()};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        argv.push_back(nullptr);
        ::execv(program.c_str(), const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

/// Runs the client with `args` (after the program name) under SDL's dummy drivers, its output
/// into `log`; its exit code, or −1.
inline int RunClient(const std::vector<std::string>& args, const std::filesystem::path& log)
{
    return RunProgram(GC_CLIENT, args, log);
}

/// Runs scripts/run-offline with the programs of this build and `args` for the client (it
/// starts the stand-in server for this run alone), under SDL's dummy drivers, its output into
/// `log`; its exit code, or −1.
inline int RunOffline(const std::vector<std::string>& args, const std::filesystem::path& log)
{
    namespace fs = std::filesystem;
    // The client program lives in <build>/src/app.
    const std::string build = fs::path(build_paths::Client()).parent_path().parent_path().parent_path().string();
    std::vector<std::string> all = {(fs::path(build_paths::SourceDir()) / "scripts" / "run-offline").string()};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram("/bin/bash", all, log, {{"GC_BUILD_DIR", build}});
}

/// A folder of this process's own under the temporary folder, so that runs of the suite side by
/// side (two clones, or the shuffled whole run beside the case-by-case one) never share one.
inline std::filesystem::path OwnFolder(const std::string& name)
{
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

/// A scratch folder of this process's own (`OwnFolder`), made empty when the test starts and
/// removed when it ends, unless the test failed: a picture that differs is kept to be looked at,
/// while passing runs leave nothing behind in the temporary folder.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string& name) : _path(OwnFolder(name))
    {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder()
    {
        if (::testing::Test::HasFailure())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The whole text of `file`; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace client_testing
