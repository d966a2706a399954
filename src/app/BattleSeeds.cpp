#include "app/BattleSeeds.h"

#ifdef GC_DEV_TOOLS

#include <string>

#include "core/LogManager.h"
#include "engine/Engine.h"

namespace
{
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
    const uint64_t seed = BattleSeed(*g_seed, ++_battles);
    // The one call that seeds a battle, as the development battle entry seeds its battle.
    engine->SeedRandom(seed);
    LogManager::Log("BattleSeeds: battle " + std::to_string(_battles) + " seed " + std::to_string(seed));
}

#endif
