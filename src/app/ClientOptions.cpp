/*
 * Turns the command line into a ClientOptions or one error line, and finds the default data folder
 * and settings file. Parse looks each argument up in the Options table, which says whether a value
 * follows, and a switch then checks the value and stores it. Parsing stops at the first error and
 * returns no options. Usage holds the help text, which is kept apart from the table, so a new
 * option needs an enum value, a table row, a switch case and a help line.
 */
#include "app/ClientOptions.h"

#include "core/EnumName.h"
#include "game/TextManager.h"
#include "session/NetworkController.h"
#include "platform/SignIn.h"
#include "platform/Store.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace
{

// What an option means, apart from how it is spelled: "--help" and "-h" both lead to Help. The
// values exist in every build, whichever rows the table has.
enum class Option
{
    Help,
    Headless,
    Frames,
    Screenshot,
    DataDir,
    Config,
    Resources,
    Server,
    AutoStart,
    SignInScript,
    StoreScript,
    ExitAfterLobby,
    AutoTutorial,
    ExitAfterTutorial,
    Battle,
    Seed,
    DumpTree,
    MazePotion,
    Auto,
    NetworkMode,
    Speed,
    DebugOverlay,
    UiScript,
    ExitAfterScript,
    Language,
    Authoring,
    Docs,
    StoryExport,
    TestScene,
    FrameReport,
};

// One accepted spelling. The name views a string literal, so the table can be constant and never
// dangles.
struct OptionInfo
{
    std::string_view name;
    Option option;
    // Decides whether Parse consumes a value; a false here also makes "--name=value" an error.
    bool takesValue;
};

// The array's size is deduced, so the development rows can come and go with GC_DEV_TOOLS. Without
// them those options are reported as unknown, although the switch still has their cases.
constexpr std::array Options = {
#ifdef GC_DEV_TOOLS
    OptionInfo{"--server", Option::Server, true},
    OptionInfo{"--auto-start", Option::AutoStart, true},
    OptionInfo{"--sign-in-script", Option::SignInScript, true},
    OptionInfo{"--store-script", Option::StoreScript, true},
    OptionInfo{"--exit-after-lobby", Option::ExitAfterLobby, false},
    OptionInfo{"--auto-tutorial", Option::AutoTutorial, false},
    OptionInfo{"--exit-after-tutorial", Option::ExitAfterTutorial, false},
    OptionInfo{"--battle", Option::Battle, true},
    OptionInfo{"--seed", Option::Seed, true},
    OptionInfo{"--dump-tree", Option::DumpTree, true},
    OptionInfo{"--maze-potion", Option::MazePotion, true},
    OptionInfo{"--auto", Option::Auto, false},
    OptionInfo{"--network-mode", Option::NetworkMode, true},
    OptionInfo{"--speed", Option::Speed, true},
    OptionInfo{"--debug-overlay", Option::DebugOverlay, false},
    OptionInfo{"--ui-script", Option::UiScript, true},
    OptionInfo{"--exit-after-script", Option::ExitAfterScript, false},
    OptionInfo{"--language", Option::Language, true},
    OptionInfo{"--authoring", Option::Authoring, false},
    OptionInfo{"--docs", Option::Docs, true},
    OptionInfo{"--story-export", Option::StoryExport, true},
    OptionInfo{"--test-scene", Option::TestScene, true},
    OptionInfo{"--frame-report", Option::FrameReport, true},
#endif
    OptionInfo{"--help", Option::Help, false},
    OptionInfo{"-h", Option::Help, false},
    OptionInfo{"--headless", Option::Headless, false},
    OptionInfo{"--frames", Option::Frames, true},
    OptionInfo{"--screenshot", Option::Screenshot, true},
    OptionInfo{"--data-dir", Option::DataDir, true},
    OptionInfo{"--config", Option::Config, true},
    OptionInfo{"--resources", Option::Resources, true},
};

// Matches the whole spelling, case included, so a shortened "--head" is not found. The pointer
// leads into the constant table and stays valid; null means no such option.
const OptionInfo* FindOption(std::string_view name)
{
    for (const OptionInfo& info : Options)
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace

// `args` must not hold the program's name, as a word without a dash is refused as an unexpected
// argument. When an option is repeated, the later value replaces the earlier one.
ClientOptionsResult ClientOptions::Parse(const std::vector<std::string>& args)
{
    ClientOptions out;
    for (size_t i = 0; i < args.size(); ++i)
    {
        // The views point into `args`, which outlives the loop; what is kept in `out` is copied.
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Split at the first '=', so "--sign-in-script=google=ok" gives the value "google=ok".
        // Arguments with a single dash are not split: "-h=1" is an unknown option.
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos)
        {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionInfo* info = FindOption(arg);
        if (info == nullptr)
            return {std::nullopt, arg.starts_with("-") ? "unknown option " + std::string(arg)
                                                       : "unexpected argument " + std::string(arg)};
        // Tests that a value was written, not that it has text, so "--headless=" is refused as
        // well.
        if (!info->takesValue && inlineValue)
            return {std::nullopt, std::string(arg) + " takes no value"};

        std::string_view value;
        if (info->takesValue)
        {
            // A value after '=' wins. Otherwise the next argument is taken whatever it looks like,
            // and ++i keeps the loop from reading it as an option: "--frames -3" hands "-3" to the
            // check for frames.
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return {std::nullopt, std::string(arg) + " needs a value"};
            // Catches "--config=" and a quoted empty argument alike, so each case below that uses
            // `value` has at least one character.
            if (value.empty())
                return {std::nullopt, std::string(arg) + " needs a non-empty value"};
        }

        // There is no default label, so a compiler that warns about unhandled enum values can
        // point out an option left without a case.
        switch (info->option)
        {
        case Option::Help:
            out.help = true;
            break;
        case Option::Headless:
            out.headless = true;
            break;
        case Option::Frames: {
            int64_t n = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character it can't use, so the end has to be compared
            // too: "60x" and "1.5" leave a rest and are refused. A number beyond int64_t sets the
            // error, and 0 or less fails the last test.
            if (error != std::errc() || end != value.data() + value.size() || n <= 0)
                return {std::nullopt, "--frames needs a positive whole number, not " + std::string(value)};
            out.frames = n;
            break;
        }
        case Option::Screenshot:
            // Paths are stored as given. Whether the file or folder exists is not looked at here.
            out.screenshot = std::filesystem::path(value);
            break;
        case Option::DataDir:
            out.dataDir = std::filesystem::path(value);
            break;
        case Option::Config:
            out.config = std::filesystem::path(value);
            break;
        case Option::Resources:
            out.resources = std::filesystem::path(value);
            break;
        case Option::Server:
            // The names are compared exactly, so "Live" is refused.
            if (value == "live")
                out.server = NetworkController::ServerType_Live;
            else if (value == "beta")
                out.server = NetworkController::ServerType_Beta;
            else if (value == "alpha")
                out.server = NetworkController::ServerType_Alpha;
            else
                return {std::nullopt, "--server is live, beta or alpha, not " + std::string(value)};
            break;
        case Option::AutoStart:
            if (value != "guest")
                return {std::nullopt, "--auto-start knows only guest, not " + std::string(value)};
            out.autoStartGuest = true;
            break;
        case Option::ExitAfterLobby:
            out.exitAfterLobby = true;
            break;
        case Option::AutoTutorial:
            out.autoTutorial = true;
            break;
        case Option::ExitAfterTutorial:
            out.exitAfterTutorial = true;
            break;
        case Option::SignInScript:
            // Parsed here only to refuse a bad script at start-up; the text itself is what gets
            // stored.
            if (!platform::SignInScript::Parse(value))
                return {std::nullopt, "--sign-in-script is service=answer,... (google, apple, facebook; ok, fail, "
                                      "cancel), not " + std::string(value)};
            out.signInScript = std::string(value);
            break;
        case Option::StoreScript:
            // Checked and then kept as text, in the same way as the sign-in script.
            if (!platform::ScriptedStore::ParseScript(value))
                return {std::nullopt, "--store-script is ok, cancel or fail, not " + std::string(value)};
            out.storeScript = std::string(value);
            break;
        case Option::Battle:
            // Any non-empty name passes here; the battle entry reports one that it can't build.
            out.battle = std::string(value);
            break;
        case Option::Seed: {
            // Written straight into `out`; a failure returns without `out`, so a half-read number
            // such as the 12 of "12x" goes no further.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out.seed);
            if (error != std::errc() || end != value.data() + value.size())
                return {std::nullopt, "--seed needs a whole number, not " + std::string(value)};
            // Tells "--seed 0" from no --seed at all, since both leave the seed at 0.
            out.seedGiven = true;
            break;
        }
        case Option::DumpTree:
            out.dumpTree = std::filesystem::path(value);
            break;
        case Option::FrameReport:
            out.frameReport = std::filesystem::path(value);
            break;
        case Option::Auto:
            out.autoPlay = true;
            break;
        case Option::MazePotion:
            if (value != "yes" && value != "no")
                return {std::nullopt, "--maze-potion is yes or no, not " + std::string(value)};
            // Past the check the value is one of the two words, so a single comparison settles it.
            out.mazePotion = value == "yes";
            break;
        case Option::Speed:
            if (value != "0" && value != "1" && value != "2")
                return {std::nullopt, "--speed is 0, 1 or 2, not " + std::string(value)};
            // The check above leaves a single digit, so subtracting '0' gives the number: "2"
            // becomes 2.
            out.speed = value[0] - '0';
            break;
        case Option::NetworkMode:
            if (value != "on" && value != "off")
                return {std::nullopt, "--network-mode is on or off, not " + std::string(value)};
            // The option is phrased as on or off but stored the other way round: "off" sets the
            // flag, and "on" clears one set earlier on the line.
            out.networkModeOff = value == "off";
            break;
        case Option::DebugOverlay:
            out.debugOverlay = true;
            break;
        case Option::UiScript:
            out.uiScript = std::filesystem::path(value);
            break;
        case Option::ExitAfterScript:
            out.exitAfterScript = true;
            break;
        case Option::Language: {
            // Looked up by the enum's own names in any letter case, so "KO" and "ko" are the same
            // language.
            const std::optional<TextManager::Language> language =
                EnumFromStringIgnoreCase<TextManager::Language>(value);
            // None and Max are names in the enum too, so the lookup finds them; they are refused
            // here because neither is a language.
            if (!language || *language == TextManager::Language::None || *language == TextManager::Language::Max)
                return {std::nullopt, "--language is ko, en, ja or tw, not " + std::string(value)};
            // Stored as the enum's number, so a reader has to cast it back to
            // TextManager::Language.
            out.language = static_cast<int32_t>(*language);
            break;
        }
        case Option::Authoring:
            out.authoring = true;
            break;
        case Option::Docs:
            out.docs = std::filesystem::path(value);
            break;
        case Option::StoryExport:
            out.storyExport = std::filesystem::path(value);
            break;
        case Option::TestScene:
            if (value != "battle" && value != "background" && value != "ui")
                return {std::nullopt, "--test-scene is battle, background or ui, not " + std::string(value)};
            out.testScene = std::string(value);
            break;
        }
    }
    // Options are checked one at a time, not against each other: "--exit-after-script" without
    // "--ui-script" gets through here.
    return {out, {}};
}

std::string ClientOptions::Usage()
{
    // One literal joined from adjacent pieces, which lets the preprocessor drop the development
    // lines from the middle. A semicolon before the last line would cut the text short.
    return "usage: game-client [options]\n"
           "  --headless          run without a window, even when a display is available\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write a PNG of the last frame before exiting\n"
           "  --data-dir DIR      the application data folder (preferences, downloads)\n"
           "                      default: $XDG_DATA_HOME/game-client or ~/.local/share/game-client\n"
           "  --config FILE       the settings file (keys and server addresses)\n"
           "                      default: config/client.json of the source tree, if found\n"
           "  --resources DIR     the built-in resource folder\n"
#ifdef GC_DEV_TOOLS
           "  --server ENV        live, beta or alpha: the environment a developer device\n"
           "                      picks when the server settings offer the choice (default live)\n"
           "  --auto-start guest  sign in as a guest once the logo has played\n"
           "  --exit-after-lobby  exit 0 once the lobby screen is set, non-zero if the frames run out first\n"
           "  --auto-tutorial     play the tutorial's steps as a new player: tap, press or hold each step's button\n"
           "  --exit-after-tutorial\n"
           "                      exit 0 once the first-play tutorial is done and the lobby shows,\n"
           "                      non-zero if the frames run out first\n"
           "  --sign-in-script google=ok,facebook=fail\n"
           "                      how the stand-in platform sign-ins answer (ok, fail, cancel)\n"
           "  --store-script ok|cancel|fail\n"
           "                      how the stand-in store ends every purchase\n"
           "  --battle stage:<id>|story:<id>|pvp|pvp3v3|maze:<floor>\n"
           "                      fight one battle on the real cards and presentation, from the content's\n"
           "                      developer account, and print its result line: in a window when a display\n"
           "                      is there (headless with --headless), the player's cards played by taps\n"
           "  --auto              the --battle run's player cards are chosen by the automatic play\n"
           "  --seed N            the battle's random seed (default 0); without --battle each\n"
           "                      battle of the run is seeded from N and its number in the run\n"
           "  --language ko|en|ja|tw\n"
           "                      the language of the --battle run's texts (default ko)\n"
           "  --dump-tree FILE    write the battle scene's object tree at the end\n"
           "  --maze-potion yes|no\n"
           "                      whether a maze battle's fallen team drinks a revival potion (default no)\n"
           "  --speed 0|1|2       the battle's speed: x1, x1.4 or x1.8 (default x1)\n"
           "  --network-mode on|off\n"
           "                      off: the start-up calls answer from the canned replies, others not at all\n"
           "  --debug-overlay     open the developer overlay over the game\n"
           "  --ui-script FILE    play the screen steps of FILE (press, hold, type, wait, expect,\n"
           "                      pressif, waitoff, frames, dump, shot, standin); a step past its cap exits 1\n"
           "  --exit-after-script exit 0 once the script's last step is done\n"
           "  --authoring         open the scenario authoring tool instead of the game\n"
           "  --docs DIR          the authoring tool's documents folder (remembered in the data folder)\n"
           "  --story-export DIR  where the authoring tool exports the story files\n"
           "                      default: Assets/Resources/Data/StoryData under the working folder\n"
           "  --test-scene battle the battle test harness: sign in, then fight the test battle of\n"
           "                      tool_data_v2.txt in the data folder\n"
           "  --test-scene background\n"
           "                      the battle background of tool_data_v2.txt, the camera panning over it\n"
           "  --test-scene ui     the developer page on a built-in player model, without a server\n"
           "  --frame-report FILE at the end, write the run's wall and CPU seconds, each frame's work\n"
           "                      time and the frame of each log line to FILE (the start-up benchmark)\n"
#endif
           "  --help              show this text\n";
}

// The two environment values come in as arguments, with null for an unset variable. "/data" gives
// "/data/game-client"; without it, a home of "/home/u" gives "/home/u/.local/share/game-client".
// The folder is only named here, not created.
std::filesystem::path ClientOptions::DefaultDataDir(const char* xdgDataHome, const char* home)
{
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "game-client";
    // An empty home counts as unset; joined as it is, it would give a path relative to the working
    // folder.
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "game-client";
    std::error_code error;
    // This overload reports failure through `error` instead of throwing. The path is then empty,
    // and the result is the relative "game-client".
    return std::filesystem::temp_directory_path(error) / "game-client";
}

// Looks for config/client.json in each start folder and then in every folder above it. From
// "/src/build" it tries "/src/build/config/client.json", "/src/config/client.json" and
// "/config/client.json". The first file found wins, so an earlier start goes before a later one
// and a nearer folder before a farther one.
std::optional<std::filesystem::path> ClientOptions::FindDefaultConfig(const std::vector<std::filesystem::path>& starts)
{
    for (const std::filesystem::path& start : starts)
    {
        // An empty start names no folder to search from and is passed over.
        if (start.empty())
            continue;
        std::error_code error;
        // Resolves ".." and symbolic links, because parent_path works on the text alone: the
        // parent of "a/.." would be "a". The end of the path need not exist.
        std::filesystem::path dir = std::filesystem::weakly_canonical(start, error);
        // A start that can't be resolved is still searched, as it was written.
        if (error)
            dir = start;
        while (true)
        {
            std::filesystem::path candidate = dir / "config" / "client.json";
            // With the error argument, a folder that can't be looked into counts as having no
            // file, and the climb goes on.
            if (std::filesystem::is_regular_file(candidate, error))
                return candidate;
            // Both tests are needed to end the loop: a relative path runs out of parents, while
            // the root "/" is its own parent and would repeat for ever.
            if (!dir.has_parent_path() || dir.parent_path() == dir)
                break;
            dir = dir.parent_path();
        }
    }
    // Finding nothing is an ordinary outcome, not an error; the caller decides what to do without
    // a settings file.
    return std::nullopt;
}
