#pragma once
// The client's development battle entry (--battle).

#include <functional>

struct ClientOptions;

namespace engine
{
class Engine;
}

/// Development builds: loads the tables and texts, fights the battle that --battle names on
/// the battle stand-ins with --seed, capped at --frames, and prints the result line on stdout
/// (exit 0), or one error line on stderr: a battle that reached no result (exit 1) or a battle
/// that cannot be built (exit 2). The game log is written to the data folder as usual;
/// preferences stay in memory.
///
/// The player's cards wait for taps unless --auto is given. `stepFrame`, when set, steps each
/// frame in place of the entry's fixed steps (a window's events and pacing, a screen script)
/// and ends the run when it returns false.
int RunBattleEntry(engine::Engine& engine, const ClientOptions& options,
                   std::function<bool(engine::Engine&)> stepFrame = {});
