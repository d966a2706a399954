#pragma once
// The timings of a development run (--frame-report), for the start-up benchmark.

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Records each frame's work time (the frame and the script's steps, not the wait for the next
/// frame) and the frame in which each line of the game log was written, and writes them at the run's end
/// with the process's wall seconds since it was started and its CPU seconds, as lines:
///     wall SECONDS
///     cpu SECONDS
///     frame NUMBER MILLISECONDS
///     log NUMBER TEXT
/// (a log line's text up to its first line break).
class FrameReport
{
public:
    explicit FrameReport(std::filesystem::path file);
    ~FrameReport();
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

    /// The frame `frame` took `seconds` of work.
    void FrameDone(int64_t frame, double seconds);
    /// Writes the report; false (with one error line) when the file cannot be written.
    bool Write() const;

    /// Seconds since this process was started (its exec), as the system counts them.
    static double SecondsSinceProcessStart();

private:
    std::filesystem::path _file;
    std::function<void(std::string_view)> _echo;
    std::vector<std::pair<int64_t, double>> _frames;
    std::vector<std::pair<int64_t, std::string>> _lines;
};

#endif
