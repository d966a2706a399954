/*
 * Seeds each battle of a run from one process-wide seed and prints a result line when the battle
 * ends. OnMessage opens a battle at its loading call: it reseeds the engine, resets the watcher,
 * keeps the battle's records and puts a digest in front of the log echo. Update polls the watcher
 * until a result appears, then closes the battle and prints. StopDigest is the shared way out,
 * reached from a new loading call, a result or destruction, and _running tells whether there is an
 * echo to give back.
 */
#include "app/BattleSeeds.h"

#ifdef GC_DEV_TOOLS

#include <cstdio>
#include <string>

#include "records/Msg_BattleStageReady.h"
#include "core/LogManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_Stage.h"

namespace
{
// Empty means an unseeded run: OnMessage then returns before it touches the random source or the
// log echo.
std::optional<uint64_t> g_seed;
} // namespace

void BattleSeeds::SetSeed(std::optional<uint64_t> seed)
{
    g_seed = seed;
}

std::optional<uint64_t> BattleSeeds::Seed()
{
    return g_seed;
}

uint64_t BattleSeeds::BattleSeed(uint64_t seed, int64_t number)
{
    // SplitMix64 of the pair: neighbouring numbers give unrelated seeds.
    uint64_t z = seed + static_cast<uint64_t>(number) * 0x9E3779B97F4A7C15ull;
    // All steps wrap modulo 2^64, so a large seed or number needs no check. Seed 0 with number 1
    // gives 0xE220A8397B1DCDAF.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void BattleSeeds::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_LoadingStart);
    if (g_seed)
        LogManager::Log("BattleSeeds: the battles of this run are seeded from --seed " + std::to_string(*g_seed));
}

void BattleSeeds::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    engine::Engine* engine = engine::Engine::Current();
    if (msgID != MessageID::Call_Battle_LoadingStart || !g_seed || engine == nullptr)
        return;
    // Counted only past the checks above, and before use, so the first seeded battle is number 1.
    const uint64_t seed = BattleSeed(*g_seed, ++_battles);
    // The one call that seeds a battle, as the development battle entry seeds its battle.
    engine->SeedRandom(seed);
    LogManager::Log("BattleSeeds: battle " + std::to_string(_battles) + " seed " + std::to_string(seed));

    // The result line's count starts here: a battle left without a result is not counted.
    StopDigest();
    // The watcher is added once and reused, so Reset has to clear the last battle's result before
    // Update polls again.
    if (_watcher == nullptr)
        _watcher = GameObject().AddComponent<BattleRunWatcher>();
    _watcher->Reset();
    _records = {data.As<Msg_BattleStageReady>(), data.As<Msg_BattlePvPReady>(), data.As<Msg_BattleMazeReady>()};
    _watcher->Match = _records.arena && _records.arena->PvP3vs3;
    // The maze record is tested first, then the arena, then the stage. Stage 106 gives
    // "stage:106", and a battle without a usable record is named by its number.
    if (_records.maze)
        _name = "maze";
    else if (_records.arena)
        _name = _records.arena->PvP3vs3 ? "pvp3v3" : "pvp";
    else if (_records.stage && _records.stage->StageData)
        _name = "stage:" + std::to_string(_records.stage->StageData->StageID);
    else
        _name = "battle:" + std::to_string(_battles);
    _seed = seed;
    _startFrame = engine::Time::FrameCount();
    _digest = std::make_shared<LineDigest>();
    // The echo in place is saved before it is replaced. StopDigest has already run above;
    // otherwise this would save the last battle's own echo and chain the two. The lambda holds its
    // own copies, so it doesn't depend on this component's members.
    _echo = LogManager::Echo();
    LogManager::SetEcho([digest = _digest, echo = _echo](std::string_view line) {
        digest->AddLogLine(line);
        if (echo)
            echo(line);
    });
    _running = true;
}

void BattleSeeds::Update()
{
    MessageListener::Update();
    // StopDigest below clears _running, so a result that stays set in the watcher is printed once.
    if (!_running || _watcher == nullptr || _watcher->Result.empty())
        return;
    // For a stage battle the watcher's record replaces the one from the loading call, provided it
    // has both the ally team and the stage.
    if (!_records.arena && !_records.maze && _watcher->Ready && _watcher->Ready->AllyTeamData &&
        _watcher->Ready->StageData)
        _records.stage = _watcher->Ready;
    const std::string sha256 = _digest->Hex();
    StopDigest();
    _lastLine = BattleResultLine({_name, _seed, _watcher->Result, BattleResultRounds(*_watcher, _records),
                                  _watcher->TeamTurns, engine::Time::FrameCount() - _startFrame, sha256,
                                  BattleResultUnits(_records)});
    std::fputs((_lastLine + "\n").c_str(), stdout);
    // Flushed at once, so a process reading through a pipe gets the line while the client runs on.
    std::fflush(stdout);
}

void BattleSeeds::OnDestroyImpl()
{
    StopDigest();
}

void BattleSeeds::StopDigest()
{
    // Without this test a second call would install the already emptied _echo and silence the
    // log's echo.
    if (!_running)
        return;
    _running = false;
    LogManager::SetEcho(_echo);
    _echo = nullptr;
}

#endif
