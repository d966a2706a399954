// The battle test scene's skill test window over its stage battle as a developer sees it,
// compared with a stored picture: the client runs with `--test-scene battle` against the
// stand-in game server (scripts/run-offline starts both), with the full test file in its data
// folder, and the picture is taken once the window lists the heroines and the monsters.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ClientProcessTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "engine/render/ScreenshotCompare.h"

namespace
{

namespace fs = std::filesystem;

constexpr const char* Window = "MainScene/Test_UI/SkillTestWindow";

TEST(SkillTestWindowScreen, LooksAsStored)
{
    const client_testing::ScratchFolder scratch("gc_skill_test_window_screen");
    const fs::path& folder = scratch.Path();
    fs::create_directories(folder / "data");
    fs::copy_file(fs::path(GC_SOURCE_DIR) / "src/devtools/testdata/battle-test/full.txt",
                  folder / "data" / "tool_data_v2.txt");
    const fs::path picture = folder / "skill_test_window.png";
    const fs::path script = folder / "script.txt";
    // Frames run unpaced: the battle's entrance and idle motions count frames, so the picture
    // is the same on every machine.
    std::ofstream(script) << "pace off\nwait " << Window << "/AllyTransform/Test_UI_SkillTest_Slot 1800\nwait "
                          << Window << "/MonsterTransform/Test_UI_SkillTest_Slot 300\nframes 360\nshot "
                          << picture.string() << "\n";
    const int exitCode = client_testing::RunOffline(
        {"--headless", "--test-scene", "battle", "--seed", "7", "--resources", build_paths::ResourceDir(),
         "--ui-script", script.string(), "--exit-after-script", "--data-dir", (folder / "data").string()},
        folder / "client.log");
    const std::string client = client_testing::ReadText(folder / "client.log");
    ASSERT_EQ(exitCode, 0) << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was taken:\n" << client;
    GC_EXPECT_STORED_PICTURE(picture, fs::path(GC_SOURCE_DIR) / "src/app/testdata/skill_test_window.png",
                             client_testing::ChannelTolerance, client_testing::AllowedDifferentFraction);
}

} // namespace
