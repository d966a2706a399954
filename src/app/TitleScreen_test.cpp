// The title screen as a person sees it, compared with a stored picture: the client runs
// against the stand-in game server (scripts/run-offline starts both, the server for this test
// alone) and signs in as a guest by itself (which answers the download's questions too); the
// picture is taken once the title's emblem has played in, while the sign-in runs. A new
// account of the same run plays the first tutorial battle: its picture is taken at the first
// step that guides the player over the battle. The third tutorial battle's picture is taken
// at its step that brings the heroines' condition icons in front of the overlay: an account
// laid over at the third battle's group plays that group with the auto player. The first
// start's play-through (scripts/ui/first-start.txt: a fresh data folder, nothing pressed for the
// player) takes the drawn notice page, the first hand and a held card's info, each compared
// with its stored copy.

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
using client_testing::ScratchFolder;
using client_testing::RunOffline;

constexpr const char* TitleStart = "MainScene/UIRoot/UILoader/UIIntro*/Intro_Title/TitleStart";
constexpr const char* TutorialHand =
    "BattleTutorialScene/BattleView/UIBattleCanvas/UI/UIBattleCardCanvas/UIBattleCardController_Ally/BlockRoot";
constexpr const char* TutorialCover = "BattleTutorialScene/BattleView/UIBattleDirectionCanvas/UIBattleLoading/Window";
// The step object of the third battle's condition icons, and an icon it brought in front.
constexpr const char* ConditionIconsStep = "MainScene/UIRoot/UITutorial/Tutorials/UIBattle/ConditionIcons";
constexpr const char* FrontIcon = "BattleTutorialScene/FrontWorldCanvas/ConditionPage/UIBattleConditionIcon";

TEST(TitleScreen, LooksAsStored)
{
    const ScratchFolder scratch("gc_title_screen");
    const fs::path& folder = scratch.Path();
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
    const ScratchFolder scratch("gc_tutorial_battle_screen");
    const fs::path& folder = scratch.Path();
    const fs::path picture = folder / "tutorial_battle.png";
    const fs::path script = folder / "script.txt";
    // The first hand dealt, the loading cover gone, then the guide's step over the battle. The
    // frames run unpaced from the start: the battle and the overlay count frames.
    std::ofstream(script) << "pace off\nwait " << TutorialHand << "/Card3 7200\nwaitoff " << TutorialCover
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

TEST(TutorialBattleFrontIconScreen, LooksAsStored)
{
    const ScratchFolder scratch("gc_tutorial_battle_front_icon_screen");
    const fs::path& folder = scratch.Path();
    const fs::path picture = folder / "tutorial_battle_front_icon.png";
    const std::vector<std::string> common = {"--standin-new-account-tutorial", "--headless", "--auto-start", "guest",
                                             "--seed", "7", "--resources", build_paths::ResourceDir(),
                                             "--exit-after-script", "--data-dir", (folder / "data").string(),
                                             "--standin-state", (folder / "state").string()};
    const auto run = [&](const std::string& name, const std::string& steps, bool autoTutorial) {
        const fs::path script = folder / (name + ".txt");
        std::ofstream(script) << steps;
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--ui-script", script.string()});
        if (autoTutorial)
            args.push_back("--auto-tutorial");
        return RunOffline(args, folder / (name + ".log"));
    };
    // A new first-play account signs in (its first battle begins) and is laid over as the
    // end of the fourth group leaves it: groups up to 4 done, team 0 of heroines 3, 1 and 2.
    const std::string emptyTeam = R"({"name": "", "formation_id": 1, "hero_ids": [0, 0, 0, 0], "leader_hero_id": 0,)"
                                  R"( "attack_power": 0})";
    const int signIn = run("sign-in",
                           "pace off\nwait BattleTutorialScene 3600\n"
                           R"(standin account {"tutorials": [1005, 16, 8], "teams": [{"name": "", "formation_id": 1,)"
                           R"( "hero_ids": [3, 1, 0, 2], "leader_hero_id": 1, "attack_power": 0}, )" +
                               emptyTeam + ", " + emptyTeam + ", " + emptyTeam + "]}\n",
                           false);
    ASSERT_EQ(signIn, 0) << client_testing::ReadText(folder / "sign-in.log");
    // The next start plays the fifth group: the lobby's steps start the third battle, whose
    // steps the auto player takes up to the condition icons'. The picture is taken before it
    // taps on.
    const int play = run("play",
                         std::string("pace off\nwait ") + ConditionIconsStep + " 18000\nwait " + FrontIcon +
                             " 60\nframes 6\nshot " + picture.string() + "\n",
                         true);
    const std::string client = client_testing::ReadText(folder / "play.log");
    ASSERT_EQ(play, 0) << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was taken:\n" << client;
    GC_EXPECT_STORED_PICTURE(picture, fs::path(GC_SOURCE_DIR) / "src/app/testdata/tutorial_battle_front_icon.png",
                             ChannelTolerance, AllowedDifferentFraction);
}

TEST(FirstStartScreens, TheNoticePageTheFirstHandAndAHeldCardsInfoLookAsStored)
{
    const ScratchFolder scratch("gc_first_start_screens");
    const fs::path& folder = scratch.Path();
    const fs::path data = folder / "data";
    const int exitCode =
        RunOffline({"--standin-demo-account", "--headless", "--seed", "7", "--resources", build_paths::ResourceDir(),
                    "--ui-script", (fs::path(GC_SOURCE_DIR) / "scripts/ui/first-start.txt").string(),
                    "--exit-after-script", "--data-dir", data.string()},
                   folder / "client.log");
    const std::string client = client_testing::ReadText(folder / "client.log");
    ASSERT_EQ(exitCode, 0) << client;
    for (const char* name : {"notice", "hand", "held"})
    {
        const fs::path picture = data / (std::string("first-start-") + name + ".png");
        ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture " << picture << " was taken:\n" << client;
        GC_EXPECT_STORED_PICTURE(picture,
                                 fs::path(GC_SOURCE_DIR) / "src/app/testdata" / (std::string("first_start_") + name + ".png"),
                                 ChannelTolerance, AllowedDifferentFraction);
    }
}

} // namespace
