// The battle screen as a person sees it, compared with stored pictures: the client runs a
// battle headless with the SDL2 backend under the dummy video driver and a screen script that
// waits for the moment and takes its picture (or, at the result, the client's own last-frame
// picture). Stage 106 with seed 7 at the player's first turn with the hand dealt (automatic
// play off), at the first skill's cut-in and at the result (automatic play on), and an arena
// battle at its opening banner and at the player's first turn, which shows the opponent's hand
// and slot bar and both teams' health bars with the clock too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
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

// The player's hand and the cut-in player, below the battle scene's root (either scene kind).
constexpr const char* Hand = "Battle*/BattleView/UIBattleCanvas/UI/UIBattleCardCanvas/UIBattleCardController_Ally/BlockRoot";
constexpr const char* CutIn = "Battle*/BattleView/UIBattleDirectionCanvas/BattleCelAnimation/CelAnimationImage";
// The arena battle's opening banner.
constexpr const char* Banner = "BattlePvPScene/UIPvPBattleCanvas/UIPvPBattleBattleInfo/BattleInfo";

struct Screen
{
    const char* name;
    const char* battle;
    bool autoPlay;
    // The screen script's steps that wait for the moment; empty: the picture of the result.
    std::string script;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The player's turn: the eighth card dealt, then every card taking taps (no disabled cover),
// then the opening's banner gone and the turn announcement played.
std::string FirstTurn()
{
    return std::string("wait ") + Hand + "/Card7 6000\nwaitoff " + Hand + "/Card*/Disable 6000\nframes 240\n";
}

const Screen Screens[] = {
    {"battle_first_turn", "stage:106", false, FirstTurn()},
    {"battle_cutin", "stage:106", true, std::string("wait ") + CutIn + " 9000\nframes 10\n"},
    {"battle_result", "stage:106", true, ""},
    {"battle_pvp_first_turn", "pvp", false, FirstTurn()},
    // The arena's opening banner half a second in, over the dimmed field.
    {"battle_pvp_banner", "pvp", false, std::string("wait ") + Banner + " 3000\nframes 30\n"},
};

class BattleScreens : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        // A folder of this process's own: the suite's whole run and its case-by-case runs go
        // side by side.
        folder = client_testing::OwnFolder("gc_" + std::string(GetParam().name));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }

    // Kept after a failure, so that a picture that differs can be looked at.
    void TearDown() override
    {
        std::error_code ignored;
        if (!HasFailure())
            fs::remove_all(folder, ignored);
    }

    /// Runs the client on the battle; its exit code. The picture lands at `picture`.
    int RunClient(const Screen& screen, const fs::path& picture) const
    {
        std::vector<std::string> args = {"--headless", "--battle", screen.battle, "--seed", "7", "--data-dir",
                                         (folder / "data").string(), "--config", build_paths::SettingsFile(),
                                         "--resources", GC_RESOURCE_DIR};
        // Played automatically at x1.8, which reaches the same moments in fewer frames.
        if (screen.autoPlay)
            args.insert(args.end(), {"--auto", "--speed", "2"});
        if (screen.script.empty())
        {
            args.insert(args.end(), {"--screenshot", picture.string()});
        }
        else
        {
            const fs::path script = folder / "script.txt";
            std::ofstream(script) << screen.script << "shot " << picture.string() << "\n";
            args.insert(args.end(), {"--ui-script", script.string(), "--exit-after-script"});
        }
        return client_testing::RunClient(args, folder / "client.log");
    }

    fs::path folder;
};

TEST_P(BattleScreens, LooksAsStored)
{
    const Screen& screen = GetParam();
    const fs::path picture = folder / (std::string(screen.name) + ".png");
    const int exitCode = RunClient(screen, picture);
    const std::string client = client_testing::ReadText(folder / "client.log");
    // A scripted moment comes before the result: its run ends with the script (exit 1, no
    // result yet); the result's run ends 0 with its line.
    if (screen.script.empty())
        ASSERT_EQ(exitCode, 0) << client;
    else
        ASSERT_TRUE(exitCode == 0 || exitCode == 1) << "the client ended with " << exitCode << ":\n" << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was taken:\n" << client;
    GC_EXPECT_STORED_PICTURE(picture, fs::path(GC_SOURCE_DIR) / "src/app/testdata" / (std::string(screen.name) + ".png"),
                             ChannelTolerance, AllowedDifferentFraction);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleScreens, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
