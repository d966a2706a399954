#pragma once
// The client's development battle entry: one stage or story battle fought headless on the
// stand-ins, from the content's developer account, to its first result.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleUnitTemplates.h"

namespace engine
{
class Engine;
}

/// Fights one battle in the given engine, whose tables and resources are loaded: it builds the
/// ready record from the developer account's first team ("Developer/developer_account.json",
/// a login reply), loads the stage battle scene with the loading call queued, seeds the random
/// source, keeps the device clocks at a fixed instant and steps frames of a fixed delta (real
/// time too) until the first result or the frame cap. The result line names the battle, the
/// seed, the result, the team turns, the frames and a SHA-256 over the game log lines the
/// battle wrote (without their time stamps), then every unit's model id and final HP in
/// creation order. The same seed gives the same line.
class HeadlessBattle
{
public:
    static constexpr double FrameDelta = 1.0 / 60.0;
    static constexpr int64_t DefaultMaxFrames = 60 * 60 * 30; // half an hour of battle

    enum class Mode
    {
        Stage,
        Story,
    };

    struct Options
    {
        Mode mode = Mode::Stage;
        int32_t id = 0;
        uint64_t seed = 0;
        int64_t maxFrames = DefaultMaxFrames;
        std::filesystem::path dumpTree; // the scene's object tree at the end, when set
        /// The presentation's set-up (its scene installer, registered at start-up), in place
        /// of the stand-ins' loading screen, entrances and screen fades; none keeps those.
        std::function<void()> installPresentation;
        /// Components of every monster unit (the entrance staging), with the presentation.
        BattleUnitTemplates::ComponentHook monsterComponents;
    };

    struct Result
    {
        int exitCode = 0;   // 0 a result, 1 the frame cap, 2 a battle that cannot be built
        std::string line;   // the result line, or the one error line
    };

    /// "stage:<id>" or "story:<id>" with a positive id; none for anything else.
    static std::optional<Options> ParseBattle(std::string_view text);

    static Result Run(engine::Engine& engine, const Options& options);
};
