#pragma once
// Development runs whose battles replay (--seed N without --battle).

#ifdef GC_DEV_TOOLS

#include <cstdint>
#include <optional>

#include "core/MessageListener.h"

/// Reseeds the engine's random source as each battle of the run starts loading, from the
/// run's seed and the battle's number in the run (1 for the first), so that a script's
/// battles draw the same each time; it logs "BattleSeeds: battle K seed S".
class BattleSeeds : public MessageListener
{
public:
    /// Whether the first scene carries this component, and the run's seed.
    static void SetSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> Seed();
    /// The seed of battle `number` of a run seeded from `seed`.
    static uint64_t BattleSeed(uint64_t seed, int64_t number);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    int64_t _battles = 0;
};

#endif
