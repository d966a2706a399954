// The title screen as a person sees it, compared with a stored picture: the client runs
// against the stand-in game server (scripts/run-offline starts both, the server for this test
// alone) and signs in as a guest by itself (which answers the download's questions too); the
// picture is taken once the title's emblem has played in, while the sign-in runs. A new
// account of the same run plays the first tutorial battle: its picture is taken at the first
// step that guides the player over the battle.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ClientProcessTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "engine/render/ScreenshotCompare.h"

namespace
{

namespace fs = std::filesystem;

using client_testing::AllowedDifferentFraction;
using client_testing::ChannelTolerance;

constexpr const char* TitleStart = "MainScene/UIRoot/UILoader/UIIntro*/Intro_Title/TitleStart";
constexpr const char* TutorialHand =
    "BattleTutorialScene/BattleView/UIBattleCanvas/UI/UIBattleCardCanvas/UIBattleCardController_Ally/BlockRoot";
constexpr const char* TutorialCover = "BattleTutorialScene/BattleView/UIBattleDirectionCanvas/UIBattleLoading/Window";

/// Runs scripts/run-offline with the programs of this build and `args` for the client, under
/// SDL's dummy drivers, its output into `log`; its exit code, or -1.
int RunOffline(const std::vector<std::string>& args, const fs::path& log)
{
    // The client program lives in <build>/src/app.
    const std::string build =
        fs::path(build_paths::Client()).parent_path().parent_path().parent_path().string();
    const std::string script = (fs::path(build_paths::SourceDir()) / "scripts" / "run-offline").string();
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::setenv("GC_BUILD_DIR", build.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (FILE* out = std::freopen(log.string().c_str(), "w", stdout); out != nullptr)
            ::dup2(::fileno(out), STDERR_FILENO);
        std::vector<const char*> argv = {"/bin/bash", script.c_str()};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        argv.push_back(nullptr);
        ::execv("/bin/bash", const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(TitleScreen, LooksAsStored)
{
    // Kept after the test, so that a picture that differs can be looked at.
    const fs::path folder = fs::temp_directory_path() / "gc_title_screen";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path picture = folder / "title.png";
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << "wait " << TitleStart << " 1800\nframes 90\nshot " << picture.string() << "\n";
    const int exitCode = RunOffline({"--headless", "--auto-start", "guest", "--seed", "7", "--resources",
                                     build_paths::ResourceDir(), "--ui-script", script.string(),
                                     "--exit-after-script", "--data-dir", (folder / "data").string()},
                                    folder / "client.log");
    const std::string client = client_testing::ReadText(folder / "client.log");
    ASSERT_EQ(exitCode, 0) << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was taken:\n" << client;
    GC_EXPECT_STORED_PICTURE(picture, fs::path(GC_SOURCE_DIR) / "src/app/testdata/title.png",
                             ChannelTolerance, AllowedDifferentFraction);
}

TEST(TutorialBattleScreen, LooksAsStored)
{
    const fs::path folder = fs::temp_directory_path() / "gc_tutorial_battle_screen";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path picture = folder / "tutorial_battle.png";
    const fs::path script = folder / "script.txt";
    // The first hand dealt, the loading cover gone, then the guide's step over the battle.
    std::ofstream(script) << "wait " << TutorialHand << "/Card3 7200\nwaitoff " << TutorialCover
                          << " 600\nwait MainScene/UIRoot/UITutorial/Tutorials/Guide_Next 600\nframes 30\nshot "
                          << picture.string() << "\n";
    const int exitCode = RunOffline({"--standin-new-account-tutorial", "--headless", "--auto-start", "guest", "--seed",
                                     "7", "--resources", build_paths::ResourceDir(), "--ui-script", script.string(),
                                     "--exit-after-script", "--data-dir", (folder / "data").string()},
                                    folder / "client.log");
    const std::string client = client_testing::ReadText(folder / "client.log");
    ASSERT_EQ(exitCode, 0) << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was taken:\n" << client;
    GC_EXPECT_STORED_PICTURE(picture, fs::path(GC_SOURCE_DIR) / "src/app/testdata/tutorial_battle.png",
                             ChannelTolerance, AllowedDifferentFraction);
}

} // namespace
