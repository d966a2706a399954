// The development battle entry's pictures: the client runs a battle for a number of frames
// with the SDL2 backend under the dummy video driver and writes the last frame and the object
// tree. The units must show their figures with their effects, drawn as labelled placeholders,
// over the grown background, and the awakening's frame must be dimmed. The checks read the
// tree and look for the placeholders' colours rather than comparing whole pictures, so that
// the HUD's look may change without breaking them (a change of the battle's pace moves the
// awakening away from its frame, and the frame must follow).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientProcessTestSupport.h"
#include "buildpaths/BuildPaths.h"
#include "engine/render/ScreenshotCompare.h"

namespace
{

namespace fs = std::filesystem;

// The first background pieces are the three places of each of the two layers; a higher
// number was added as the camera went on.
constexpr int FirstGrownPiece = 6;
// The frame of the labelled boxes the SDL backend draws for pictures the pack lacks.
constexpr engine::testing::Rgba PlaceholderOutline{220, 160, 240, 255};

struct Demo
{
    const char* name;
    const char* battle;
    const char* frames;
    // Whether the black screen dims the last frame (alpha above 0.05) or is off (below 0.01;
    // an inactive one counts as 0).
    bool dimmed;
};

void PrintTo(const Demo& demo, std::ostream* out)
{
    *out << demo.battle << " at frame " << demo.frames;
}

// Units with their effects a while into the first stage; the first awakening of stage 106
// as its black screen fades out over the scrolled background.
const Demo Demos[] = {
    {"fx", "stage:101", "900", false},
    {"bg", "stage:106", "2724", true},
};

class BattleDemoScreen : public ::testing::TestWithParam<Demo>
{
protected:
    void SetUp() override
    {
        // A folder of this process's own: the suite's whole run and its case-by-case runs go
        // side by side.
        folder = client_testing::OwnFolder("gc_battle_demo_" + std::string(GetParam().name));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    // Kept after a failure, so that a picture that differs can be looked at.
    void TearDown() override
    {
        std::error_code ignored;
        if (!HasFailure())
            fs::remove_all(folder, ignored);
    }

    /// Runs the client's battle entry; its exit code. The client's own lines go to a file
    /// beside the picture, for the failure messages.
    int RunClient(const Demo& demo, const fs::path& picture, const fs::path& tree) const
    {
        // Headless and played automatically: the frame numbers hold the same moments.
        return client_testing::RunClient({"--headless", "--auto", "--battle", demo.battle, "--seed", "7", "--frames",
                                          demo.frames, "--screenshot", picture.string(), "--dump-tree", tree.string(),
                                          "--data-dir", (folder / "data").string(), "--config",
                                          build_paths::SettingsFile(), "--resources", GC_RESOURCE_DIR},
                                         folder / "client.log");
    }

    fs::path folder;
};

int CountLines(const std::string& text, const std::regex& pattern)
{
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, pattern))
            ++count;
    return count;
}

long CountPixels(const fs::path& picture, engine::testing::Rgba colour, int tolerance)
{
    SDL_Surface* surface = engine::testing::LoadRgba(picture);
    if (surface == nullptr)
        return -1;
    long count = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
        {
            const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            if (std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
                std::abs(p[2] - colour.b) <= tolerance)
                ++count;
        }
    SDL_FreeSurface(surface);
    return count;
}

TEST_P(BattleDemoScreen, ShowsTheUnitsFiguresWithTheirEffects)
{
    const Demo& demo = GetParam();
    const fs::path picture = folder / (std::string(demo.name) + ".png");
    const fs::path tree = folder / (std::string(demo.name) + ".txt");
    // A battle cut off before its result ends with exit code 1; anything else is a failure.
    const int exitCode = RunClient(demo, picture, tree);
    const std::string client = client_testing::ReadText(folder / "client.log");
    ASSERT_TRUE(exitCode == 0 || exitCode == 1) << "the client ended with " << exitCode << ":\n" << client;
    ASSERT_TRUE(fs::is_regular_file(picture)) << "no picture was written:\n" << client;
    SCOPED_TRACE(client);
    const std::string dump = client_testing::ReadText(tree);

    // Every unit shows its figure: the four heroines and at least one monster.
    EXPECT_GE(CountLines(dump, std::regex(R"(\[SkeletonAnimation: sd_ally_\w+_normal_SkeletonData )")), 4);
    EXPECT_GE(CountLines(dump, std::regex(R"(\[SkeletonAnimation: sd_enemy_\w+_SkeletonData )")), 1);
    // Effects are showing, and everything is drawn from the pack's art: no labelled box.
    EXPECT_GE(CountLines(dump, std::regex(R"(^\s*fx_\w+ \[Fx_Animator\])")), 1);
    EXPECT_EQ(CountPixels(picture, PlaceholderOutline, 8), 0) << "a labelled box on the picture";

    // The background grew as the camera went on.
    int lastPiece = -1;
    const std::regex piece(R"((\d+)( \(inactive\))? \[BattleStageBackgroundLayer\])");
    for (std::sregex_iterator it(dump.begin(), dump.end(), piece), end; it != end; ++it)
        lastPiece = std::max(lastPiece, std::stoi((*it)[1].str()));
    EXPECT_GE(lastPiece, FirstGrownPiece) << "the background did not scroll";

    std::smatch dim;
    ASSERT_TRUE(std::regex_search(
        dump, dim, std::regex(R"(BlackScreen( \(inactive\))? \[SpriteRenderer: [^\]]* alpha=([0-9.]+)\])")));
    const float alpha = dim[1].matched ? 0.0f : std::stof(dim[2].str());
    if (demo.dimmed)
        EXPECT_GT(alpha, 0.05f) << "the screen is not dimmed";
    else
        EXPECT_LT(alpha, 0.01f) << "the screen is dimmed";
}

INSTANTIATE_TEST_SUITE_P(Demos, BattleDemoScreen, ::testing::ValuesIn(Demos),
                         [](const ::testing::TestParamInfo<Demo>& info) { return std::string(info.param.name); });

} // namespace
