#include "app/FrameReport.h"

#ifdef GC_DEV_TOOLS

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/LogManager.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace
{

// When the program's statics were made: the fallback start where the system's count is not at hand.
const std::chrono::steady_clock::time_point g_loaded = std::chrono::steady_clock::now();

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

} // namespace

FrameReport::FrameReport(std::filesystem::path file) : _file(std::move(file))
{
    _frames.reserve(4096);
    // The game log's lines ("time<TAB>tag<TAB>text"), the engine's among them, pass through its
    // echo: each is noted with its frame on the way.
    _echo = LogManager::Echo();
    LogManager::SetEcho(
        [this](std::string_view line)
        {
            std::string_view text = line;
            for (int tab = 0; tab < 2 && text.find('\t') != std::string_view::npos; ++tab)
                text.remove_prefix(text.find('\t') + 1);
            _lines.emplace_back(engine::Time::FrameCount(), std::string(text.substr(0, text.find('\n'))));
            if (_echo)
                _echo(line);
        });
}

FrameReport::~FrameReport() { LogManager::SetEcho(_echo); }

void FrameReport::FrameDone(int64_t frame, double seconds) { _frames.emplace_back(frame, seconds); }

double FrameReport::SecondsSinceProcessStart()
{
    // The 22nd field of /proc/self/stat is the start in clock ticks since boot; the command
    // name (the 2nd, in parentheses) may hold spaces, so the count starts after its ")".
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    timespec boot{};
    if (close != std::string::npos && ::clock_gettime(CLOCK_BOOTTIME, &boot) == 0)
    {
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        for (int i = 3; i < 22 && fields >> field; ++i)
        {
        }
        unsigned long long ticks = 0;
        if (fields >> ticks)
            return static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 -
                   static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_loaded).count();
}

bool FrameReport::Write() const
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::ofstream out(_file, std::ios::trunc);
    out << "wall " << SecondsSinceProcessStart() << '\n';
    out << "cpu " << Seconds(usage.ru_utime) + Seconds(usage.ru_stime) << '\n';
    for (const auto& [frame, seconds] : _frames)
        out << "frame " << frame << ' ' << seconds * 1000.0 << '\n';
    for (const auto& [frame, text] : _lines)
        out << "log " << frame << ' ' << text << '\n';
    out.close();
    if (!out)
    {
        engine::Log::Error("the frame report " + _file.string() + " was not written");
        return false;
    }
    return true;
}

#endif
