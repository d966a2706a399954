// links: gc_tables gc_resource_lookup nlohmann_json::nlohmann_json
// Portrait names for every heroine, monster and NPC key of the content pack: the lookup's
// name rule with its image number, against a baseline that finds the finished name of each
// key in an unordered_map, in the same run.

#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "engine/Resources.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

const std::filesystem::path SourceDir = std::filesystem::path(__FILE__).parent_path().parent_path();

// The content's keys, with the tables loaded (which builds the image index).
const std::vector<std::string>& Keys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        std::ifstream in(SourceDir / "config" / "client.json");
        const auto settings = nlohmann::json::parse(in, nullptr, false);
        if (settings.is_discarded() ||
            !Encrypt::Configure(settings.value("content_key", ""), settings.value("log_key", "")))
            return out;
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        Table_Manager::Instance().Init(true);
        for (const auto& heroine : Table_Manager::Instance().GetDataList<Table_Character>())
            out.push_back(heroine->image_key);
        for (const auto& monster : Table_Manager::Instance().GetDataList<Table_Enemy>())
            out.push_back(monster->image_key);
        std::ifstream npcs(SourceDir / "content" / "bundles" / "npc_keys.txt");
        for (std::string line; std::getline(npcs, line);)
            if (!line.empty() && line.front() != '#')
                out.push_back(line);
        return out;
    }();
    return keys;
}

// The choice GetCharacterPotraitImage makes before it looks in a bundle.
std::string PortraitName(const std::string& key)
{
    if (!ResourceLoad::GetValkyrieImageNumber(key).empty())
        return ResourceLoad::GetValkyrie_PotraitImageName(key, 0);
    if (!ResourceLoad::GetMonsterImageNumber(key).empty())
        return ResourceLoad::GetMonster_PotraitImageName(key);
    return ResourceLoad::GetNPC_PotraitImageName(key);
}

void BM_PortraitNameRule(benchmark::State& state)
{
    const auto& keys = Keys();
    if (keys.empty())
    {
        state.SkipWithError("the content pack is not built");
        return;
    }
    for (auto _ : state)
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(PortraitName(key));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(BM_PortraitNameRule);

void BM_UnorderedMapBaseline(benchmark::State& state)
{
    const auto& keys = Keys();
    if (keys.empty())
    {
        state.SkipWithError("the content pack is not built");
        return;
    }
    std::unordered_map<std::string, std::string> names;
    for (const std::string& key : keys)
        names.emplace(key, PortraitName(key));
    for (auto _ : state)
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(std::string(names.find(key)->second));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(BM_UnorderedMapBaseline);

} // namespace

BENCHMARK_MAIN();
