// links: gc_battle_view gc_game gc_engine
// Showing one battle effect, beside making and destroying the same object:
//   - baseline: the effect placeholder built from its template and destroyed (destruction
//     is flushed by a frame every 64 effects);
//   - the effect controller: spawned from the warm pool, started, placed and given back
//     at once, with the same frames.
// The figures are per effect.

#include <benchmark/benchmark.h>

#include "records/Msg_BattleFX.h"
#include "battle/view/fx/BattleEffectController.h"
#include "battle/view/fx/Fx_Base.h"
#include "battle/view/fx/FxTemplates.h"
#include "game/ObjectSpawnPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace
{

constexpr int FlushEvery = 64;

void BM_CreateAndDestroyEffect(benchmark::State& state)
{
    engine::Engine engine;
    FxTemplates::Register();
    engine::GameObject* parent = engine::GameObject::Create("Effects");
    int n = 0;
    for (auto _ : state)
    {
        engine::GameObject* fx = engine::Templates::Instantiate(FxTemplates::Fx_Base, parent);
        fx->Transform().SetPosition({1.0f, 2.0f, 0.0f});
        engine::GameObject::Destroy(fx);
        if (++n % FlushEvery == 0)
            engine.Frame(0.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateAndDestroyEffect);

void BM_PoolSpawnAndDespawnEffect(benchmark::State& state)
{
    engine::Engine engine;
    FxTemplates::Register();
    engine::GameObject* host = engine::GameObject::Create("Effects");
    auto* pool = host->AddComponent<ObjectSpawnPool>();
    auto* controller = host->AddComponent<BattleEffectController>();
    pool->AddObject("fx_bench", [](engine::GameObject& root) { engine::Templates::Instantiate(FxTemplates::Fx_Base, &root); });
    pool->PreSpawn("fx_bench", 1);
    Msg_BattleFX msg;
    msg.FXName = "fx_bench";
    msg.Position = {1.0f, 2.0f, 0.0f};
    msg.AutoDestroy = false;
    int n = 0;
    for (auto _ : state)
    {
        Fx_Base* fx = controller->PlayFx(msg);
        controller->DespawnFx(&fx->GameObject(), 0.0f);
        if (++n % FlushEvery == 0)
            engine.Frame(0.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolSpawnAndDespawnEffect);

} // namespace

BENCHMARK_MAIN();
