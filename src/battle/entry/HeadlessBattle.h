#pragma once
// The client's development battle entry: one stage, story, arena or maze battle fought
// headless, from the content's developer account, to its result, on the real cards and
// presentation or on their stand-ins.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Engine;
class GameObject;
}
class Data_PvPEnemy;
class Data_User;
class Msg_BattlePvPReady;
struct Msg_PvPBattleLoading;

/// Fights one battle in the given engine, whose tables and resources are loaded: it builds the
/// ready record from the developer account's first team ("Developer/developer_account.json",
/// a login reply), loads the stage battle scene with the loading call queued, seeds the random
/// source, keeps the device clocks at a fixed instant, stores automatic play (on unless the
/// options say otherwise) and the attack AI mode in the engine's preferences, and steps frames
/// of a fixed delta (real time too), or as the options' frame step does, until the first
/// result or the frame cap. The result line names the battle, the
/// seed, the result, the team turns, the frames and a SHA-256 over the game log lines the
/// battle wrote (without their time stamps), then every unit's model id and final HP in
/// creation order. The same seed gives the same line.
///
/// Arena battles fight the developer account's first team (1v1) or its first three teams (3v3)
/// against the content's sample opponent ("Developer/arena_opponent.json",
/// "Developer/arena_opponent_3vs3.json", arena opponent records). They load the arena scene
/// through the scene switcher, whose persistent scene holds the bus and the watcher; a 3v3
/// match goes through one scene load per round, on the stand-ins of the loading popup (or the
/// arena's own loading curtain, see the options) and the scene curtain, and ends at the
/// match's result window. A maze floor is fought by the account's
/// maze team (filled with the strongest heroines) through the scene switcher too; the revival
/// dialog answers --maze-potion while the account holds a potion (one is given) and "no" after,
/// the reset reply comes from a stand-in, and the line adds the revivals used and the ids of
/// the buffs chosen between phases. "maze" alone is the account's own maze run, at the floor
/// its maze record stands on.
///
/// A story battle plays its opening scenario before the first wave and, after a win, its
/// closing one; its run ends when the battle asks to leave, after the closing scenario.
///
/// Every battle runs with both one-time battle tooltips stored as seen, so that none waits
/// for a tap.
class HeadlessBattle
{
public:
    static constexpr double FrameDelta = 1.0 / 60.0;
    static constexpr int64_t DefaultMaxFrames = 60 * 60 * 30; // half an hour of battle

    enum class Mode
    {
        Stage,
        Story,
        PvP,      // 1v1 against the content's sample arena opponent
        PvP3vs3,  // three rounds against its 3v3 teams, each round a scene load
        Maze,     // one maze floor with the account's maze team
    };

    struct Options
    {
        Mode mode = Mode::Stage;
        int32_t id = 0;
        uint64_t seed = 0;
        int64_t maxFrames = DefaultMaxFrames;
        std::filesystem::path dumpTree; // the scene's object tree at the end, when set
        bool mazePotion = false;        // the revival dialog's answer while a potion is held
        /// Whether the stand-in picks the maze buff between phases (at random); off when the
        /// caller taps the presentation's offer instead.
        bool mazeBuffStandIn = true;
        /// Whether the player's cards are chosen by the automatic play (the stored setting the
        /// battle's auto button reads); off, they wait for the player's taps.
        bool autoPlay = true;
        /// Steps one frame in place of the fixed-delta step: a window's events and pacing, a
        /// screen script's taps. False ends the run before a result.
        std::function<bool(engine::Engine&)> stepFrame;
        /// The cards' set-up (their scene installer and the units' skill host and entrance
        /// staging, registered at start-up), in place of the stand-ins' scripted hands,
        /// sequencer and skill host; none keeps those.
        std::function<void()> installCards;
        /// The presentation's set-up (its scene installer), in place of the stand-ins' loading
        /// screen and directions; none keeps those. The presentation counts the monsters'
        /// entrance stagings, so it needs the cards.
        std::function<void()> installPresentation;
        /// The arena's screens outside the battle scenes: builds under the given object of the
        /// persistent scene the window stack that the PvP loading curtain is pushed into, with
        /// the curtain's template. With it an arena battle starts as the ready panel starts one:
        /// the curtain shows both sides, and once its opening has played the battle scene is
        /// loaded; between 3v3 rounds the curtain reloads it. None keeps the stand-in loading
        /// popup, which loads the first battle at once.
        std::function<void(engine::GameObject& root)> installArenaScreens;
        /// The arena's own pieces of the arena battle scene (its scene installer: the opening
        /// banner that gives the first turn and starts the battle, the team health bars and
        /// the clock), set before the stand-ins; none keeps the stand-in opening banner.
        std::function<void()> installArenaBattle;
        /// What the 3v3 ready panel's start makes of a match: the new match's round state,
        /// the curtain's record of the first round and the match's ready record (every team
        /// made ready), from the player, whose group arena model holds the attack teams, and
        /// the opponent. None builds them here.
        struct MatchStart
        {
            std::shared_ptr<Msg_PvPBattleLoading> Loading;
            std::shared_ptr<Msg_BattlePvPReady> Ready;
        };
        std::function<MatchStart(const std::shared_ptr<Data_User>&, const std::shared_ptr<Data_PvPEnemy>&)> startMatch;
        /// The story viewer's set-up (its templates and a window stack in the stage battle
        /// scene); a story battle plays its scenarios through it and cannot end without it.
        std::function<void()> installStory;
    };

    struct Result
    {
        int exitCode = 0;   // 0 a result, 1 the frame cap, 2 a battle that cannot be built
        std::string line;   // the result line, or the one error line
    };

    /// "stage:<id>", "story:<id>" or "maze:<floor>" with a positive number, "pvp", "pvp3v3" or
    /// "maze" (the account's maze run, id 0); none for anything else.
    static std::optional<Options> ParseBattle(std::string_view text);

    static Result Run(engine::Engine& engine, const Options& options);
};
