#pragma once
// Development runs whose battles replay (--seed N without --battle).

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/entry/BattleResultLine.h"

#include "core/MessageListener.h"

/// Reseeds the engine's random source as each battle of the run starts loading, from the
/// run's seed and the battle's number in the run (1 for the first), so that a script's
/// battles draw the same each time; it logs "BattleSeeds: battle K seed S". At each battle's
/// result it prints the battle entry's result line to stdout, named "stage:<id>", "pvp",
/// "pvp3v3" or "maze" after the battle's record, with the battle's seed and the frames from
/// its loading call.
class BattleSeeds : public MessageListener
{
public:
    /// Whether the first scene carries this component, and the run's seed.
    static void SetSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> Seed();
    /// The seed of battle `number` of a run seeded from `seed`.
    static uint64_t BattleSeed(uint64_t seed, int64_t number);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Update() override;

    /// The last result line printed, empty before the first.
    const std::string& LastLine() const { return _lastLine; }

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void StopDigest();

    int64_t _battles = 0;
    BattleRunWatcher* _watcher = nullptr;
    // The battle under way, from its loading call to its result.
    bool _running = false;
    std::string _name;
    uint64_t _seed = 0;
    int64_t _startFrame = 0;
    BattleReadyRecords _records;
    std::shared_ptr<LineDigest> _digest;
    std::function<void(std::string_view)> _echo; // the echo before the battle's
    std::string _lastLine;
};

#endif
