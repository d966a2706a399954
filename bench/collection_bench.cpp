// links: gc_team
// The collection album rebuilt (as at every model broadcast) from 300 heroine rows and a
// player model of 300 heroines, beside a plain walk of the same rows that pairs each with the
// player's heroine at the same position, in the same run. The ratio of the two is reported as
// "album/walk" on the album's line.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "team/UICollection_ListTavrin.h"
#include "team/TavrinInfo.h"

namespace
{

constexpr int Heroines = 300;

struct Fixture
{
    Fixture()
    {
        std::string characters = "id,grade,name,image_key,affiliation\n";
        for (int id = 1; id <= Heroines; ++id)
            characters += std::to_string(id) + "," + std::to_string(id % 5 + 1) + ",hero,aster," +
                          std::to_string(id % 6 + 1) + "\n";
        tables.Set<Table_Character>(characters);
        tables.Load();
        model_testing::PlayerBuilder builder;
        builder.Level(10);
        for (int id = Heroines; id >= 1; --id) // the model's order is not the table's
            builder.Hero({id, id % 3 == 0 ? 0 : 10, 0});
        user = builder.Build();
        rows = Table_Manager::Instance().GetDataList<Table_Character>().ToVector();
        for (int type = 1; type <= 6; ++type)
            sortList.push_back({static_cast<Type_Affiliation>(type), true});
    }
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    std::vector<std::shared_ptr<const Table_Character>> rows;
    std::vector<CollectionSortData> sortList;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

double g_walkSeconds = 0.0;

void BM_PlainWalk(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const auto& models = fixture.user->Valkyries();
    double total = 0.0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        TavrinList list;
        list.reserve(fixture.rows.size());
        for (size_t i = 0; i < fixture.rows.size(); ++i)
            list.push_back(std::make_shared<TavrinInfo>(TavrinInfo{models[i], fixture.rows[i]}));
        benchmark::DoNotOptimize(list.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++runs;
    }
    g_walkSeconds = runs > 0 ? total / static_cast<double>(runs) : 0.0;
}
BENCHMARK(BM_PlainWalk);

void BM_Album(benchmark::State& state)
{
    Fixture& fixture = Shared();
    double total = 0.0;
    int64_t runs = 0;
    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        auto list = UICollection_ListTavrin::Build(fixture.user.get(), fixture.rows, fixture.sortList, true);
        benchmark::DoNotOptimize(list.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++runs;
    }
    if (runs > 0 && g_walkSeconds > 0.0)
        state.counters["album/walk"] = total / static_cast<double>(runs) / g_walkSeconds;
}
BENCHMARK(BM_Album);

} // namespace

BENCHMARK_MAIN();
