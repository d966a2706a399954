// links: gc_engine_ui gc_engine_skeleton gc_game nlohmann_json::nlohmann_json
// Parsers of outside data against the least any parser of the same bytes can cost, over
// growing inputs, so that a cost per byte that grows with the input shows as a complexity
// above O(n):
//   - rich text of n nested size tags, against a scan that counts the tags' brackets;
//   - skeleton data of n bones and n animations, against parsing the same JSON text alone;
//   - a text table whose texts nest three times a level, against parsing the table alone
//     (the lookup is bounded whatever the depth).

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "resources/ResourceLoad.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/MemoryAssetBundle.h"
#include "engine/ui/RichText.h"

namespace
{

std::string NestedSizes(int64_t depth)
{
    std::string text;
    for (int64_t i = 0; i < depth; ++i)
        text += "<size=1>";
    text += "x";
    for (int64_t i = 0; i < depth; ++i)
        text += "</size>";
    return text;
}

void BM_BaselineBracketScan(benchmark::State& state)
{
    const std::string text = NestedSizes(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '<'));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BaselineBracketScan)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_RichTextNested(benchmark::State& state)
{
    const std::string text = NestedSizes(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::RichText::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextNested)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

std::string ManyBones(int64_t n)
{
    nlohmann::json bones = nlohmann::json::array({{{"name", "root"}}});
    nlohmann::json animations = nlohmann::json::array();
    for (int64_t i = 0; i < n; ++i)
    {
        bones.push_back({{"name", "b" + std::to_string(i)}, {"parent", i ? "b" + std::to_string(i - 1) : "root"}});
        animations.push_back({{"name", "a" + std::to_string(i)}, {"duration", 0.5}});
    }
    return nlohmann::json{{"bones", bones}, {"animations", animations}}.dump();
}

void BM_BaselineSkeletonJson(benchmark::State& state)
{
    const std::string text = ManyBones(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BaselineSkeletonJson)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_SkeletonDataParse(benchmark::State& state)
{
    engine::Log::SetEchoWithoutSinks(false);
    const std::string text = ManyBones(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::skeleton::SkeletonData::Parse("bench", text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SkeletonDataParse)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

std::string NestedTexts(int64_t keys)
{
    std::string table;
    for (int64_t i = 0; i < keys; ++i)
    {
        table += "k" + std::to_string(i) + "\t";
        for (int r = 0; r < 3 && i + 1 < keys; ++r)
            table += "@@k" + std::to_string(i + 1) + "@@";
        table += "z\n";
    }
    return table;
}

void BM_BaselineTextTableParse(benchmark::State& state)
{
    const std::string table = NestedTexts(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextManager::ParseTable(table));
}
BENCHMARK(BM_BaselineTextTableParse)->DenseRange(4, 16, 4);

void BM_NestedTextLookup(benchmark::State& state)
{
    engine::Log::SetEchoWithoutSinks(false);
    ResourceLoad::SetDataBundle(std::make_shared<engine::testing::MemoryAssetBundle>(
        std::map<std::string, std::string, std::less<>>{{"String_KO", NestedTexts(state.range(0))}}));
    TextManager texts;
    texts.ChangeLanguage(TextManager::Language::KO, false);
    texts.Init_AssetBundle();
    for (auto _ : state)
        benchmark::DoNotOptimize(texts.GetText("k0"));
    ResourceLoad::SetDataBundle(nullptr);
}
BENCHMARK(BM_NestedTextLookup)->DenseRange(4, 16, 4);

} // namespace

BENCHMARK_MAIN();
