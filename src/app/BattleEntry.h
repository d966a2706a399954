#pragma once
// The client's development battle entry (--battle).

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
int RunBattleEntry(engine::Engine& engine, const ClientOptions& options);
