/*
 * Drives a frame report by hand, with made-up log lines and work times, and reads back the file it
 * writes. The fixture installs a counting echo before any report exists, so the tests can tell
 * whether a report passes lines on and puts the old echo back when destroyed.
 */
#include "app/FrameReport.h"

#ifdef GC_DEV_TOOLS

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/LogManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

class FrameReportTest : public engine::testing::EngineTest
{
protected:
    // The process id keeps test processes running side by side off each other's file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gc_frame_report_" + std::to_string(::getpid()) + ".txt");
    int echoed = 0;
    FrameReportTest()
    {
        LogManager::SetEcho([this](std::string_view) { ++echoed; });
    }
    ~FrameReportTest() override
    {
        // The echo captures this fixture, so it must not outlive it.
        LogManager::SetEcho(nullptr);
        std::filesystem::remove(file);
    }

    std::vector<std::string> Lines() const
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(FrameReportTest, WritesTheRunsSecondsEachFramesWorkAndTheFrameOfEachLogLine)
{
    {
        FrameReport report(file);
        RunFrames(2);
        // Echo now returns the report's own function. It drops the text up to the second tab and
        // cuts at the first line break, leaving "first line", noted for frame 2.
        LogManager::Echo()("2026-01-02 03:04:05.678\tLOG\tfirst line\nof a message in two\n");
        // Seconds go in and milliseconds come out: 0.004 is written as 4.
        report.FrameDone(engine::Time::FrameCount(), 0.004);
        RunFrames(1);
        LogManager::Echo()("2026-01-02 03:04:05.695\tERROR\ta later one\n");
        report.FrameDone(engine::Time::FrameCount(), 0.0125);
        ASSERT_TRUE(report.Write());
    }
    EXPECT_EQ(echoed, 2) << "the lines still reach the echo there was before";
    LogManager::Echo()("2026-01-02 03:04:05.712\tLOG\tafter the report is gone\n");
    EXPECT_EQ(echoed, 3);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    double wall = 0.0;
    double cpu = 0.0;
    std::istringstream(lines[0].substr(5)) >> wall;
    std::istringstream(lines[1].substr(4)) >> cpu;
    EXPECT_TRUE(lines[0].starts_with("wall ") && wall > 0.0 && wall < 3600.0) << lines[0];
    // Processor time adds up over threads and may exceed the wall time, hence the wide bound.
    EXPECT_TRUE(lines[1].starts_with("cpu ") && cpu > 0.0 && cpu <= wall * 64) << lines[1];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"frame 2 4", "frame 3 12.5", "log 2 first line", "log 3 a later one"}));
}

TEST_F(FrameReportTest, AReportThatCannotBeWrittenSaysSo)
{
    // The parent folder does not exist, and opening a file for writing does not create it.
    const FrameReport report(std::filesystem::temp_directory_path() / "no such folder" / "report.txt");
    EXPECT_FALSE(report.Write());
    EXPECT_EQ(log.Count("was not written", engine::LogType::Error), 1u);
}

} // namespace

#endif
