// links: gc_build_paths
// The client's start-up to the end of its first headless frame, beside its start-up alone:
// the same program asked for --help, which the dynamic loader has to map and relocate just
// the same but which reads no settings, tables or resources and makes no frame. The
// difference is what start-up costs beyond the process itself. Each iteration starts the
// program once and waits for it; run with --benchmark_enable_random_interleaving and
// repetitions for an alternating series.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "buildpaths/BuildPaths.h"

extern char** environ;

namespace
{

// Starts the client with `args`, its output into /dev/null, and waits for it; the exit status.
int RunClient(const std::vector<std::string>& args)
{
    std::vector<std::string> all{GC_CLIENT};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    // One run first, untimed: the files in the page cache and the data folder made.
    if (RunClient(args) != 0)
    {
        state.SkipWithError("the client did not exit with 0");
        return;
    }
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const int status = RunClient(args);
        const auto end = std::chrono::steady_clock::now();
        if (status != 0)
        {
            state.SkipWithError("the client did not exit with 0");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_ProcessStartBaseline(benchmark::State& state) { TimeRuns(state, {"--help"}); }
BENCHMARK(BM_ProcessStartBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HeadlessFirstFrame(benchmark::State& state)
{
    // A data folder of its own, kept between runs as a player's is.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("first-frame-bench-" + std::to_string(::getpid()));
    TimeRuns(state, {"--headless", "--frames", "1", "--data-dir", data.string(), "--config",
                     build_paths::SettingsFile(), "--resources", GC_RESOURCE_DIR});
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_HeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
