#pragma once
// The result line of a headless or seeded battle: what the battle's bus said (the result, the
// team turns, a maze's revivals and buffs, a 3v3 match's rounds), a digest of the game log
// lines it wrote and every unit's final HP. The same seed gives the same line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/MessageListener.h"

class Msg_BattleMazeReady;
class Msg_BattlePvPReady;
class Msg_BattleStageReady;
struct evp_md_ctx_st;

/// Watches the battle's bus: the first result, the team turns and the last battle message.
/// A 3v3 match ends at its final result window, not at a round's result; its rounds are read
/// from the round ends ("w" won, "l" lost).
class BattleRunWatcher : public MessageListener
{
public:
    bool Match = false;
    std::string Result;
    std::string Rounds;
    int32_t Revivals = 0;
    std::string Buffs; // the ids of the maze buffs chosen, comma-separated
    int32_t TeamTurns = 0;
    bool Exited = false; // the battle asked to leave (after a story battle's closing scenario)
    std::string LastBattleMessage = "none";
    std::shared_ptr<Msg_BattleStageReady> Ready; // the record the battle was readied with

    /// Forgets what the last battle said, for the next battle of a run.
    void Reset();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// SHA-256 over the lines fed to it, as lowercase hex.
class LineDigest
{
public:
    LineDigest();
    ~LineDigest();
    LineDigest(const LineDigest&) = delete;
    LineDigest& operator=(const LineDigest&) = delete;

    /// A game log line without its time stamp (the text up to the first tab).
    void AddLogLine(std::string_view line);
    /// The digest of the lines so far; the digest starts over after it.
    std::string Hex();

private:
    evp_md_ctx_st* _ctx;
};

/// The record a battle was readied with: one of the three is set.
struct BattleReadyRecords
{
    std::shared_ptr<Msg_BattleStageReady> stage;
    std::shared_ptr<Msg_BattlePvPReady> arena;
    std::shared_ptr<Msg_BattleMazeReady> maze;
};

/// " revivals R buffs B" for a maze battle, " rounds wl.." for a 3v3 match, empty otherwise.
std::string BattleResultRounds(const BattleRunWatcher& watcher, const BattleReadyRecords& records);

/// " id:hp" for every unit in the order the spawner made them: the team's heroines by slot,
/// then every phase's monsters, or the opponent's heroines of each round. HP below zero reads 0.
std::string BattleResultUnits(const BattleReadyRecords& records);

struct BattleResultFacts
{
    std::string name; // "stage:<id>", "pvp", "maze:<floor>"...
    uint64_t seed = 0;
    std::string result; // "win" or "loss"
    std::string rounds; // BattleResultRounds
    int32_t turns = 0;
    int64_t frames = 0;
    std::string sha256; // LineDigest::Hex over the battle's log lines
    std::string units;  // BattleResultUnits
};

/// "<name> seed <seed> result <result><rounds> turns <turns> frames <frames> sha256 <hex> units<units>"
std::string BattleResultLine(const BattleResultFacts& facts);
