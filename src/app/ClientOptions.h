#pragma once
// The client's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ClientOptionsResult;

/// What the command line asked for. Empty paths mean "use the default".
struct ClientOptions
{
    bool help = false;
    bool headless = false;                 // --headless: no window, even with a display
    std::optional<int64_t> frames;         // --frames N: stop after N frames
    std::filesystem::path screenshot;      // --screenshot FILE: PNG of the last frame
    std::filesystem::path dataDir;         // --data-dir DIR: the application data folder
    std::filesystem::path config;          // --config FILE: the settings file
    std::filesystem::path resources;       // --resources DIR: the built-in resource folder
    /// --server live|beta|alpha (development builds only): the environment the logo's developer
    /// server choice takes, as a GameDefine.ServerType value.
    int32_t server = 0;
    /// --auto-start guest (development builds only): sign in as a guest as a new player would,
    /// with the title touch posted when the logo direction ends.
    bool autoStartGuest = false;
    /// --sign-in-script (development builds only): how the stand-in platform sign-ins answer,
    /// "google=ok,facebook=fail" (see platform::SignInScript).
    std::string signInScript;
    /// --store-script ok|cancel|fail (development builds only): how the stand-in store ends
    /// every purchase (ok delivers the goods through the stand-in server first).
    std::string storeScript;
    /// --exit-after-lobby (development builds only): exit 0 once the lobby screen is set; a
    /// run whose --frames run out first exits non-zero.
    bool exitAfterLobby = false;
    /// --auto-tutorial (development builds only): tap, press or hold each tutorial step's
    /// button as a new player would.
    bool autoTutorial = false;
    /// --exit-after-tutorial (development builds only): exit 0 once the first-play tutorial
    /// is recorded as done and the lobby shows; a run whose --frames run out first fails.
    bool exitAfterTutorial = false;
    // Development builds only: one battle fought headless (see app/BattleEntry.h).
    std::string battle;                    // --battle stage:<id>|story:<id>|pvp|pvp3v3|maze:<floor>
    uint64_t seed = 0;                     // --seed N: the battle's random seed
    std::filesystem::path dumpTree;        // --dump-tree FILE: the battle scene's tree at the end
    /// --frame-report FILE (development builds only): the run's timings, written at its end
    /// (see app/FrameReport.h).
    std::filesystem::path frameReport;
    bool mazePotion = false;               // --maze-potion yes|no: the answer of the revival dialog
    bool autoPlay = false;                 // --auto: the player's cards chosen by the automatic play
    /// --speed 0|1|2: the battle speed level (x1, x1.4, x1.8) the battle's speed button finds
    /// stored; none leaves the setting as it is.
    std::optional<int32_t> speed;
    /// --network-mode on|off (development builds only): off answers the packets on the local
    /// road, from the canned replies, instead of over HTTPS.
    bool networkModeOff = false;
    /// --debug-overlay (development builds only): the first scene carries the developer
    /// overlay, open on its main menu.
    bool debugOverlay = false;
    /// --ui-script FILE (development builds only): the screen steps the run plays
    /// (app/UiScript.h); a step past its frame cap ends the run with exit 1.
    std::filesystem::path uiScript;
    /// --exit-after-script (development builds only): exit 0 once the script's last step is done.
    bool exitAfterScript = false;
    /// --language ko|en|ja|tw (development builds only): the options' language of a
    /// development battle, as a TextManager::Language value (Korean unless given).
    int32_t language = 1;
    /// --authoring (development builds only): the scenario authoring tool's scene instead of
    /// the first scene.
    bool authoring = false;
    /// --docs DIR (development builds only): the authoring tool's documents folder, which it
    /// also remembers for later runs.
    std::filesystem::path docs;
    /// --story-export DIR (development builds only): the folder the authoring tool exports the
    /// story files to, in place of Assets/Resources/Data/StoryData under the working folder.
    std::filesystem::path storyExport;
    /// --test-scene battle|background|ui (development builds only): the battle test harness,
    /// the background test or the UI test scene, in place of the game's start.
    std::string testScene;
    /// Whether --seed was given: without --battle it seeds each battle of the run.
    bool seedGiven = false;

    /// Parses the arguments after the program name. Values follow their option as the next
    /// argument or after '=' ("--frames 120", "--frames=120").
    static ClientOptionsResult Parse(const std::vector<std::string>& args);
    static std::string Usage();

    /// The default data folder: $XDG_DATA_HOME/game-client when that is an absolute path,
    /// else $HOME/.local/share/game-client, else one in the temporary folder. Either
    /// argument may be null (unset).
    static std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);
    /// The first config/client.json found in one of `starts` or in a folder above it.
    static std::optional<std::filesystem::path> FindDefaultConfig(const std::vector<std::filesystem::path>& starts);
};

/// The parsed options, or one line that says what is wrong with the command line.
struct ClientOptionsResult
{
    std::optional<ClientOptions> options;
    std::string error;
};
