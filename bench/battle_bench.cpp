// links: gc_battle_entry gc_battle_view gc_battle_cards gc_battle gc_core gc_tables gc_engine_ui gc_engine nlohmann_json::nlohmann_json
// The content's stage 102 fought headless on the battle stand-ins, beside as many frames of an
// empty stage battle scene (the same scene built, no ready record: no units, no turns) in the
// same run:
//   - BM_StageBattle102: one whole battle per iteration, seed 7; "frames" is its length and
//     "frames_per_second" the battle frames stepped per second of the run;
//   - BM_EmptyBattleSceneFrames: the same number of frames of the empty scene;
//   - BM_StageBattle106Presented: stage 106 (three phases, a main boss) as the client's battle
//     entry fights it, on the real cards (hands, sequencer, AI and skill graphs, entrance
//     stagings) and presentation (loading screen, direction, turn HUD), and
//     BM_EmptyEngineFrames beside it: as many frames of an engine with no scene at all;
//   - BM_EntryStartUp: what the battle entry does before the battle's first frame (an engine
//     with the UI installed, the tables and texts, the cards' templates, operations and
//     bundles), the baseline of BM_StageBattle106Presented, which times the battle beyond it.
// The ratio of the two times is what a battle's units, turns, conditions and log add to a frame.
// The battles' engines have the UI system installed, as the client's has.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/cards/BattleCardsInstaller.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/graph/CardGraphOperations.h"
#include "battle/entry/HeadlessBattle.h"
#include "battle/view/BattleViewInstaller.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/SceneName.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/graph/FreeOperations.h"
#include "engine/graph/OperationRegistry.h"
#include "engine/ui/UiSystem.h"
#include "tables/Table_Manager.h"

namespace
{

int64_t g_battleFrames = 0;

bool LoadContent()
{
    std::ifstream in(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto settings = nlohmann::json::parse(text.str(), nullptr, false);
    if (settings.is_discarded() ||
        !Encrypt::Configure(settings.value("content_key", std::string()), settings.value("log_key", std::string())))
        return false;
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "gc_battle_bench");
    std::filesystem::create_directories(engine::Application::PersistentDataPath());
    return true;
}

// As the client's entry does: the UI system installed, drawing into the headless backend
// only what someone watches (nothing here).
void Prepare(engine::Engine& engine)
{
    engine::ui::InstallUi(engine);
    engine::Resources::SetRoot(GC_RESOURCE_DIR);
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    Table_Manager::Instance().Init(true);
}

/// As the client's entry does for the real cards: their templates and graph operations, and the
/// graphs from the content's built bundles.
void PrepareCards()
{
    ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
    AssetBundleManager::Instance().Init({});
    RegisterCardTemplates();
    engine::graph::FreeOperations::Register(engine::graph::OperationRegistry::Current());
    RegisterCardGraphOperations(engine::graph::OperationRegistry::Current());
}

/// Whole battles, one per iteration; returns the battle's length in frames.
int64_t RunBattles(benchmark::State& state, const HeadlessBattle::Options& options)
{
    if (!LoadContent())
    {
        state.SkipWithError("config/client.json holds no usable keys");
        return 0;
    }
    int64_t frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        Prepare(*engine);
        if (options.installCards)
            PrepareCards();
        state.ResumeTiming();
        const HeadlessBattle::Result result = HeadlessBattle::Run(*engine, options);
        state.PauseTiming();
        if (result.exitCode != 0)
        {
            state.SkipWithError(result.line.c_str());
            break;
        }
        const size_t at = result.line.find(" frames ");
        frames = std::stoll(result.line.substr(at + 8));
        BattleScenes::ClearInstallers();
        engine::Templates::Clear();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    return frames;
}

void BM_StageBattle102(benchmark::State& state)
{
    HeadlessBattle::Options options;
    options.id = 102;
    options.seed = 7;
    g_battleFrames = RunBattles(state, options);
}
BENCHMARK(BM_StageBattle102)->Unit(benchmark::kMillisecond);

void BM_EmptyBattleSceneFrames(benchmark::State& state)
{
    const int64_t frames = g_battleFrames > 0 ? g_battleFrames : 50000;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        Prepare(*engine);
        BattleScenes::Register(*engine);
        engine->LoadScene(EnumToString(SceneName::BattleStageScene), false);
        state.ResumeTiming();
        for (int64_t i = 0; i < frames; ++i)
            engine->Frame(HeadlessBattle::FrameDelta);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyBattleSceneFrames)->Unit(benchmark::kMillisecond);

int64_t g_presentedFrames = 0;

void BM_StageBattle106Presented(benchmark::State& state)
{
    HeadlessBattle::Options options;
    options.id = 106;
    options.seed = 7;
    options.installCards = BattleCardsInstaller::Install;
    options.installPresentation = BattleViewInstaller::Install;
    g_presentedFrames = RunBattles(state, options);
}
BENCHMARK(BM_StageBattle106Presented)->Unit(benchmark::kMillisecond);

void BM_EntryStartUp(benchmark::State& state)
{
    if (!LoadContent())
    {
        state.SkipWithError("config/client.json holds no usable keys");
        return;
    }
    for (auto _ : state)
    {
        auto engine = std::make_unique<engine::Engine>();
        Prepare(*engine);
        PrepareCards();
        state.PauseTiming();
        BattleScenes::ClearInstallers();
        engine::Templates::Clear();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EntryStartUp)->Unit(benchmark::kMillisecond);

void BM_EmptyEngineFrames(benchmark::State& state)
{
    const int64_t frames = g_presentedFrames > 0 ? g_presentedFrames : 50000;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        for (int64_t i = 0; i < frames; ++i)
            engine->Frame(HeadlessBattle::FrameDelta);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyEngineFrames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
