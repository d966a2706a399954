// links: gc_lobby gc_boot_download nlohmann_json::nlohmann_json
// A first start, offline, to the lobby: the client program headless on a fresh data folder,
// signing in as a guest and ending once the lobby screen is set (--exit-after-lobby), against
// the stand-in game server, as scripts/run-offline runs it. Beside it, the baseline of the same
// run: the fixed waits of that path, summed from the flow's own constants (the scene curtain's
// closing before each of the two scene loads, from the content; the logo's direction; the
// download's and the table archive's pauses; the title's pause before the terms and the one
// after the sign-in).
//
// Counters, from the client's --frame-report:
//   wall_s, cpu_s             the client's wall seconds from its exec to its end, its CPU seconds
//   waits_s                   the baseline
//   beyond_waits_s            wall_s - waits_s (goal: at most 0.5)
//   cpu_over_goal             cpu_s / 0.3 s (goal: at most 1)
//   *_load_over_frame         the longest frame of a load against one 16.7 ms frame (goal: at
//                             most 1): the logo scene's (from the first scene's start, the
//                             curtain's closing included, to two frames after the controller
//                             logs the scene), the lobby scene's (from the logo's end to two
//                             frames after its first window, the download, asks for the
//                             settings) and the title's (from the table archive to the
//                             title's first frames).
// Each run takes about ten seconds; the repetitions give the spread.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/download/TableDownloadController.h"
#include "boot/download/UIContentsDownload.h"
#include "buildpaths/BuildPaths.h"
#include "lobby/UIDirection_Intro.h"
#include "lobby/UIIntro.h"
#include "lobby/UILogo.h"

namespace
{

namespace fs = std::filesystem;

constexpr double FrameMs = 1000.0 / 60.0;
constexpr double CpuGoalSeconds = 0.3;

// The scene curtain's closing ("in"), as the content defines it: the path waits for it before
// each of its two scene loads (the first scene to the logo's, the logo's to the lobby's); its
// opening runs beside the new scene's first steps.
double CurtainSeconds()
{
    std::ifstream in(fs::path(build_paths::ResourceDir()) / "UISkeletons" / "fx_ui_change_action_SkeletonData.json");
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    double seconds = 0.0;
    if (data.is_object() && data.contains("animations") && data["animations"].is_array())
        for (const nlohmann::json& animation : data["animations"])
            if (animation.value("name", "") == "in")
                seconds = animation.value("duration", 0.0);
    return seconds;
}

double FixedWaits()
{
    return 2 * CurtainSeconds() + UILogo::DirectionSeconds + UIContentsDownload::ListDelaySeconds +
           UIContentsDownload::PrepareDelaySeconds + TableDownloadController::FetchDelaySeconds +
           UIIntro::PopupDelaySeconds + UIDirection_Intro::NextStepSeconds;
}

// Runs `args` with `env` set, its output into `log`; its exit code, or -1.
int Run(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
        const fs::path& log)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (FILE* out = std::freopen(log.c_str(), "w", stdout); out != nullptr)
            ::dup2(::fileno(out), STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct Report
{
    double wall = 0.0;
    double cpu = 0.0;
    std::map<int64_t, double> frameMs;
    std::vector<std::pair<int64_t, std::string>> lines;

    // The frame of the first log line that starts with `text`, at or after frame `from`.
    std::optional<int64_t> FrameOf(const std::string& text, int64_t from = 0) const
    {
        for (const auto& [frame, line] : lines)
            if (frame >= from && line.starts_with(text))
                return frame;
        return std::nullopt;
    }

    // The longest frame from the line `first` to two frames after the line `last` (the first
    // one after the line `after`, when given, which follows `first`); 0 when one is missing.
    double LongestFrame(const std::string& first, const std::string& last, const std::string& after = {}) const
    {
        const std::optional<int64_t> begin = FrameOf(first);
        const std::optional<int64_t> middle = begin && !after.empty() ? FrameOf(after, *begin) : begin;
        const std::optional<int64_t> end = middle ? FrameOf(last, *middle) : std::nullopt;
        if (!end)
            return 0.0;
        double longest = 0.0;
        for (auto it = frameMs.lower_bound(*begin); it != frameMs.end() && it->first <= *end + 2; ++it)
            longest = std::max(longest, it->second);
        return longest;
    }
};

std::optional<Report> ReadReport(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    Report report;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "wall")
            fields >> report.wall;
        else if (kind == "cpu")
            fields >> report.cpu;
        else if (kind == "frame")
        {
            int64_t frame = 0;
            double ms = 0.0;
            fields >> frame >> ms;
            report.frameMs[frame] = ms;
        }
        else if (kind == "log")
        {
            int64_t frame = 0;
            fields >> frame;
            std::string text;
            std::getline(fields >> std::ws, text);
            report.lines.emplace_back(frame, text);
        }
    }
    return report;
}

void BM_StartToLobbyOffline(benchmark::State& state)
{
    const double waits = FixedWaits();
    const fs::path scratch = fs::temp_directory_path() / ("gc_start_bench_" + std::to_string(::getpid()));
    // The client program lives in <build>/src/app.
    const std::string build = fs::path(build_paths::Client()).parent_path().parent_path().parent_path().string();
    std::map<std::string, double> sums;
    int64_t runs = 0;
    for (auto _ : state)
    {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path report = scratch / "report.txt";
        const int code = Run({"/bin/bash", (fs::path(build_paths::SourceDir()) / "scripts" / "run-offline").string(),
                              "--standin-demo-account", "--headless", "--auto-start", "guest", "--exit-after-lobby",
                              "--frames", "3600", "--data-dir", (scratch / "data").string(), "--frame-report",
                              report.string()},
                             {{"GC_BUILD_DIR", build}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}},
                             scratch / "run.log");
        const std::optional<Report> read = code == 0 ? ReadReport(report) : std::nullopt;
        if (!read)
        {
            state.SkipWithError(("the run failed (exit " + std::to_string(code) + "); its log: " +
                                 (scratch / "run.log").string())
                                    .c_str());
            return;
        }
        state.SetIterationTime(read->wall);
        sums["wall_s"] += read->wall;
        sums["cpu_s"] += read->cpu;
        sums["logo_load_over_frame"] += read->LongestFrame("Version:", "LogoScene") / FrameMs;
        sums["lobby_load_over_frame"] +=
            read->LongestFrame("UILogo: direction end", "[REQ] [Get][Setting]", "LobbyScene") / FrameMs;
        sums["title_load_over_frame"] +=
            read->LongestFrame("TableDownloadController: table archive", "UIIntro: title shown") / FrameMs;
        ++runs;
    }
    fs::remove_all(scratch);
    for (auto& [name, sum] : sums)
    {
        sum /= static_cast<double>(runs);
        state.counters[name] = sum;
    }
    state.counters["waits_s"] = waits;
    state.counters["beyond_waits_s"] = sums["wall_s"] - waits;
    state.counters["cpu_over_goal"] = sums["cpu_s"] / CpuGoalSeconds;
}
BENCHMARK(BM_StartToLobbyOffline)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
