/*
 * Checks how command lines turn into ClientOptions, and how the default data folder and settings
 * file are found. Most tests are tables: a row's arguments go through ClientOptions::Parse, then
 * either the filled options or the refusal is compared with the row. Where GC_DEV_TOOLS selects
 * between two tables, the development one expects an option to work and the other expects the same
 * option to be refused, so the tests and the parser have to be built with the same setting. The
 * folder tests call the static helpers directly, one with plain strings and one with a small tree
 * on disk.
 */
#include "app/ClientOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <utility>

namespace
{

// One command line and its outcome. When error is set, expected is never read, so refused rows
// leave it as {}.
struct ParseCase
{
    const char* name;
    std::vector<std::string> args;
    const char* error;     // a part of the error line; null when the arguments are valid
    // Compared member by member in the loop below, not as a whole: an option added to a row also
    // needs its own EXPECT_EQ there, or a wrong value passes unnoticed.
    ClientOptions expected;
};

// Starts from the defaults so that a row states just what its arguments change, and the comparison
// also catches an option that altered something else. The parameter is a plain function pointer,
// so the lambdas passed in can't capture.
ClientOptions With(void (*edit)(ClientOptions&))
{
    ClientOptions o;
    edit(o);
    return o;
}

TEST(ClientOptionsTest, ParsesTheCommandLine)
{
    // The count has to follow the rows. One row too many doesn't compile, but one too few leaves a
    // zeroed entry with a null name and null error, which runs as a second empty command line.
    const std::array<ParseCase, 14> cases = {{
        {"nothing", {}, nullptr, {}},
        {"help", {"--help"}, nullptr, With([](ClientOptions& o) { o.help = true; })},
        {"every option",
         {"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir", "/tmp/d", "--config", "c.json",
          "--resources", "res"},
         nullptr, With([](ClientOptions& o) {
             o.headless = true;
             o.frames = 120;
             o.screenshot = "out.png";
             o.dataDir = "/tmp/d";
             o.config = "c.json";
             o.resources = "res";
         })},
        {"value after =", {"--frames=5", "--data-dir=/x"}, nullptr, With([](ClientOptions& o) {
             // The same options as in the row before, but with the value joined by '='; both
             // spellings must give the same result.
             o.frames = 5;
             o.dataDir = "/x";
         })},
        {"unknown option", {"--fast"}, "unknown option --fast", {}},
        {"stray argument", {"play"}, "unexpected argument play", {}},
        {"missing value", {"--frames"}, "--frames needs a value", {}},
        {"empty value", {"--config="}, "--config needs a non-empty value", {}},
        {"value on a switch", {"--headless=yes"}, "--headless takes no value", {}},
        {"frames not a number", {"--frames", "ten"}, "positive whole number", {}},
        {"frames with junk", {"--frames", "10x"}, "positive whole number", {}},
        {"frames zero", {"--frames", "0"}, "positive whole number", {}},
        {"frames negative", {"--frames", "-3"}, "positive whole number", {}},
        {"frames too large", {"--frames", "99999999999999999999"}, "positive whole number", {}},
    }};
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        if (c.error != nullptr)
        {
            // A refusal has to leave options empty as well as give a message. The message is
            // searched for a fragment, so the wording around it may change. The frames rows share
            // one fragment: 0 and -3 are numbers but not positive, and the twenty-digit value is
            // beyond int64_t, whose maximum has nineteen digits.
            EXPECT_FALSE(r.options);
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
            continue;
        }
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(r.options) << r.error;
        const ClientOptions& o = *r.options;
        EXPECT_EQ(o.help, c.expected.help);
        EXPECT_EQ(o.headless, c.expected.headless);
        // Both sides are optionals, so the rows without --frames check that it stays unset, which
        // is different from 0.
        EXPECT_EQ(o.frames, c.expected.frames);
        EXPECT_EQ(o.screenshot, c.expected.screenshot);
        EXPECT_EQ(o.dataDir, c.expected.dataDir);
        EXPECT_EQ(o.config, c.expected.config);
        EXPECT_EQ(o.resources, c.expected.resources);
    }
}

TEST(ClientOptionsTest, TheServerOptionNamesAnEnvironmentInDevelopmentBuildsOnly)
{
    struct Case
    {
        std::vector<std::string> args;
        std::optional<int32_t> server; // none: refused
    };
#ifdef GC_DEV_TOOLS
    // Names are matched exactly: "Beta" is refused for its capital, and "1" is refused although it
    // is the value that beta maps to. Giving live yields 0, the same as giving nothing.
    const Case cases[] = {
        {{}, 0},
        {{"--server", "live"}, 0},
        {{"--server", "beta"}, 1},
        {{"--server=alpha"}, 10},
        {{"--server", "Beta"}, std::nullopt},
        {{"--server", "1"}, std::nullopt},
        {{"--server"}, std::nullopt},
    };
#else
    // A release build has no server choice to answer.
    const Case cases[] = {
        {{}, 0},
        {{"--server", "beta"}, std::nullopt},
    };
#endif
    for (const Case& c : cases)
    {
        // The last argument labels the row; back() on an empty vector is undefined, hence the
        // "none" branch.
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        // Once this passes, both optionals are filled or both are empty, so testing r.options is
        // enough before *c.server is read.
        ASSERT_EQ(r.options.has_value(), c.server.has_value()) << r.error;
        if (r.options)
            EXPECT_EQ(r.options->server, *c.server);
    }
}

TEST(ClientOptionsTest, TheTutorialSwitchesExistInDevelopmentBuildsOnly)
{
    const ClientOptionsResult none = ClientOptions::Parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->autoTutorial);
    EXPECT_FALSE(none.options->exitAfterTutorial);
    // Both switches go through one Parse call, which also shows that they can be combined.
    const ClientOptionsResult both = ClientOptions::Parse({"--auto-tutorial", "--exit-after-tutorial"});
#ifdef GC_DEV_TOOLS
    ASSERT_TRUE(both.options) << both.error;
    EXPECT_TRUE(both.options->autoTutorial);
    EXPECT_TRUE(both.options->exitAfterTutorial);
#else
    EXPECT_FALSE(both.options);
#endif
}

TEST(ClientOptionsTest, AutoStartSignsInAsAGuestInDevelopmentBuildsOnly)
{
    struct Case
    {
        std::vector<std::string> args;
        std::optional<bool> autoStart; // none: refused
    };
#ifdef GC_DEV_TOOLS
    // The option takes a value instead of being a bare switch, and guest is the accepted one; a
    // different sign-in name or a missing value is refused.
    const Case cases[] = {
        {{}, false},
        {{"--auto-start", "guest"}, true},
        {{"--auto-start=guest"}, true},
        {{"--auto-start", "google"}, std::nullopt},
        {{"--auto-start"}, std::nullopt},
    };
#else
    const Case cases[] = {
        {{}, false},
        {{"--auto-start", "guest"}, std::nullopt},
    };
#endif
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.autoStart.has_value()) << r.error;
        if (r.options)
            EXPECT_EQ(r.options->autoStartGuest, *c.autoStart);
    }
}

TEST(ClientOptionsTest, SignInScriptIsCheckedInDevelopmentBuildsOnly)
{
    struct Case
    {
        std::vector<std::string> args;
        // An empty string and none differ here: "" means accepted with no script given, none means
        // Parse refuses the arguments.
        std::optional<std::string> script; // none: refused
    };
#ifdef GC_DEV_TOOLS
    // The text is stored unchanged, but checked first: "google=yes" fails on the answer and
    // "twitter=ok" on the sign-in name.
    const Case cases[] = {
        {{}, ""},
        {{"--sign-in-script", "google=ok,facebook=fail"}, "google=ok,facebook=fail"},
        {{"--sign-in-script=apple=cancel"}, "apple=cancel"},
        {{"--sign-in-script", "google=yes"}, std::nullopt},
        {{"--sign-in-script", "twitter=ok"}, std::nullopt},
    };
#else
    const Case cases[] = {
        {{}, ""},
        {{"--sign-in-script", "google=ok"}, std::nullopt},
    };
#endif
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.script.has_value()) << r.error;
        if (r.options)
            EXPECT_EQ(r.options->signInScript, *c.script);
    }
}

TEST(ClientOptionsTest, NetworkModeOffIsADevelopmentSwitch)
{
    struct Case
    {
        std::vector<std::string> args;
        std::optional<bool> off; // none: refused
    };
#ifdef GC_DEV_TOOLS
    // The field holds the negated sense, so "off" gives true, while "on" gives false, just like
    // leaving the option out.
    const Case cases[] = {
        {{}, false},
        {{"--network-mode", "off"}, true},
        {{"--network-mode=on"}, false},
        {{"--network-mode", "OFF"}, std::nullopt},
        {{"--network-mode"}, std::nullopt},
    };
#else
    const Case cases[] = {
        {{}, false},
        {{"--network-mode", "off"}, std::nullopt},
    };
#endif
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.off.has_value()) << r.error;
        if (r.options)
            EXPECT_EQ(r.options->networkModeOff, *c.off);
    }
}

TEST(ClientOptionsTest, DebugOverlayIsADevelopmentSwitch)
{
    struct Case
    {
        std::vector<std::string> args;
        std::optional<bool> open; // none: refused
    };
#ifdef GC_DEV_TOOLS
    // A bare switch: joining a value to it is an error, even one that reads as agreement.
    const Case cases[] = {
        {{}, false},
        {{"--debug-overlay"}, true},
        {{"--debug-overlay=yes"}, std::nullopt},
    };
#else
    const Case cases[] = {
        {{}, false},
        {{"--debug-overlay"}, std::nullopt},
    };
#endif
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.open.has_value()) << r.error;
        if (r.options)
            EXPECT_EQ(r.options->debugOverlay, *c.open);
    }
}

TEST(ClientOptionsTest, TheAuthoringToolIsADevelopmentSwitch)
{
    struct Case
    {
        // A plain flag marks refusal because a row expects several values; when it is false, the
        // members after it are not compared.
        std::vector<std::string> args;
        bool accepted;
        bool authoring;
        std::string docs, storyExport;
    };
#ifdef GC_DEV_TOOLS
    const Case cases[] = {
        {{}, true, false, "", ""},
        {{"--authoring", "--docs", "build/dev/authoring"}, true, true, "build/dev/authoring", ""},
        {{"--authoring", "--docs=d", "--story-export", "content/story"}, true, true, "d", "content/story"},
        {{"--authoring=yes"}, false, false, "", ""},
        {{"--docs"}, false, false, "", ""},
    };
#else
    const Case cases[] = {
        {{}, true, false, "", ""},
        {{"--authoring"}, false, false, "", ""},
        {{"--docs", "d"}, false, false, "", ""},
    };
#endif
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        const ClientOptionsResult r = ClientOptions::Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.accepted) << r.error;
        if (!r.options)
            continue;
        EXPECT_EQ(r.options->authoring, c.authoring);
        EXPECT_EQ(r.options->docs, c.docs);
        EXPECT_EQ(r.options->storyExport, c.storyExport);
    }
}

TEST(ClientOptionsTest, DefaultDataDirFollowsTheXdgRules)
{
    struct Case
    {
        // Null stands for an unset variable. Passing both values in keeps the test independent of
        // the environment it runs in.
        const char* xdg;
        const char* home;
        std::filesystem::path expected;   // empty: the temporary folder's
    };
    const std::array<Case, 4> cases = {{
        {"/data", "/home/u", "/data/game-client"},
        {"relative", "/home/u", "/home/u/.local/share/game-client"},   // a relative XDG value is ignored
        {nullptr, "/home/u", "/home/u/.local/share/game-client"},
        {nullptr, nullptr, {}},
    }};
    for (const Case& c : cases)
    {
        const std::filesystem::path got = ClientOptions::DefaultDataDir(c.xdg, c.home);
        // The temporary folder is known only at run time, so its row carries an empty path as a
        // marker and the expectation is built here.
        if (c.expected.empty())
            EXPECT_EQ(got, std::filesystem::temp_directory_path() / "game-client");
        else
            EXPECT_EQ(got, c.expected);
    }
}

TEST(ClientOptionsTest, FindsTheSettingsFileInAFolderAbove)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "client-options-tree";
    // Clears what an earlier run may have left, so the tree holds just what is created below.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "config");
    std::filesystem::create_directories(root / "build/app/src/app");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the search starts.
    std::ofstream(root / "config/client.json") << "{}";

    // The first start doesn't exist on disk and the second lies four folders below root. Both have
    // root above them, so root's settings file is the right answer from either.
    const auto found = ClientOptions::FindDefaultConfig({root / "nowhere", root / "build/app/src/app"});
    ASSERT_TRUE(found);
    // Paths are normalised first, since the same file can be spelled differently, for example
    // through a symbolic link in the temporary folder.
    EXPECT_EQ(std::filesystem::weakly_canonical(*found), std::filesystem::weakly_canonical(root / "config/client.json"));

    std::filesystem::remove(root / "config/client.json");
    // The climb doesn't stop at root, so this expects that no folder above the temporary one holds
    // a config/client.json either.
    EXPECT_FALSE(ClientOptions::FindDefaultConfig({root / "build/app/src/app"}));
}

} // namespace

#ifdef GC_DEV_TOOLS
TEST(ClientOptionsTest, ParsesTheDevelopmentBattleEntry)
{
    const ClientOptionsResult r = ClientOptions::Parse(
        {"--headless", "--battle", "stage:106", "--seed", "7", "--frames", "900", "--dump-tree", "tree.txt"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->battle, "stage:106");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->frames, 900);
    EXPECT_EQ(r.options->dumpTree, "tree.txt");
    // The player's cards wait for taps unless --auto asks for the automatic play.
    EXPECT_FALSE(r.options->autoPlay);
    EXPECT_TRUE(ClientOptions::Parse({"--battle", "pvp", "--auto"}).options->autoPlay);
    EXPECT_FALSE(ClientOptions::Parse({"--auto=yes"}).options);
    // The seed is unsigned, so "-1" is the telling case: a conversion such as strtoull would take
    // it and wrap it to 18446744073709551615. "7x" checks that trailing characters are not
    // dropped.
    for (const char* bad : {"-1", "7x", "seven"})
    {
        const ClientOptionsResult seed = ClientOptions::Parse({"--seed", bad});
        EXPECT_FALSE(seed.options) << bad;
        EXPECT_NE(seed.error.find("--seed needs a whole number"), std::string::npos) << seed.error;
    }
}

TEST(ClientOptionsTest, TheBattleSpeedIsALevelFromZeroToTwo)
{
    // Unset must stay distinct from level 0, because no value leaves the stored setting alone
    // while 0 selects x1.
    EXPECT_FALSE(ClientOptions::Parse({"--battle", "stage:106"}).options->speed);
    for (const auto& [text, level] : {std::pair{"0", 0}, std::pair{"1", 1}, std::pair{"2", 2}})
    {
        const ClientOptionsResult r = ClientOptions::Parse({"--speed", text});
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->speed, level);
    }
    // "1.8" is the multiplier of level 2, not a level, and "02" is refused although its numeric
    // value is in range.
    for (const char* bad : {"3", "-1", "1.8", "x2", "02"})
    {
        const ClientOptionsResult r = ClientOptions::Parse({"--speed", bad});
        EXPECT_FALSE(r.options) << bad;
        EXPECT_NE(r.error.find("--speed is 0, 1 or 2"), std::string::npos) << r.error;
    }
}
#endif

TEST(ClientOptionsTest, TheBattleTestSceneExistsInDevelopmentBuildsOnly)
{
    // Parsed outside the #ifdef so that both builds are given the same arguments and differ just
    // in what they expect.
    const ClientOptionsResult battle = ClientOptions::Parse({"--test-scene", "battle"});
#ifdef GC_DEV_TOOLS
    ASSERT_TRUE(battle.options) << battle.error;
    EXPECT_EQ(battle.options->testScene, "battle");
    EXPECT_EQ(ClientOptions::Parse({"--test-scene=background"}).options->testScene, "background");
    EXPECT_EQ(ClientOptions::Parse({"--test-scene", "ui"}).options->testScene, "ui");
    EXPECT_FALSE(ClientOptions::Parse({"--test-scene", "stage"}).options);
    EXPECT_FALSE(ClientOptions::Parse({"--test-scene"}).options);
#else
    // A release build has no test scene: the option is unknown.
    EXPECT_FALSE(battle.options);
#endif
    // Holds in both builds: without the option the name is empty, which means the normal start of
    // the game.
    EXPECT_TRUE(ClientOptions::Parse({}).options->testScene.empty());
}
