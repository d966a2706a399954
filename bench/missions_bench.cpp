// links: gc_missions
// Building the achievement list (one entry per kind, each step's gauge from its chain) over
// 2,000 achievement rows in chains of ten, beside a plain walk over the same rows that reads
// the same columns without any rule, in the same run. The aim: within 3x of the plain walk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "missions/AchievementIndex.h"
#include "missions/UIAchievement_List.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/AchievementInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Manager.h"

namespace
{

constexpr int Rows = 2000;
constexpr int ChainLength = 10;

struct Fixture
{
    Fixture()
    {
        std::string csv = "id,achievement_type,achievement_count,reward_type,reward_id,reward_count,achievenemt_title,"
                          "achievement_explain,trophy,next_id\n";
        for (int id = 1; id <= Rows; ++id)
        {
            const int chain = (id - 1) / ChainLength;
            const int step = (id - 1) % ChainLength;
            const int kind = chain % 44 + 1;
            const int next = step + 1 < ChainLength ? id + 1 : 0;
            csv += std::to_string(id) + "," + std::to_string(kind) + "," + std::to_string(10 * (step + 1)) +
                   ",1,0,5,ach_title,ach_explain," + std::to_string(step % 4) + "," + std::to_string(next) + "\n";
        }
        tables.Set<Table_Achievement>(csv);
        tables.Load();
        Network::UserInfo login;
        login.level = 10;
        user = std::make_shared<Data_User>();
        user->SetLoginData(login);
        // The first three steps of every chain claimed; every kind counted.
        std::vector<int32_t> claimed;
        for (int id = 1; id <= Rows; ++id)
            if ((id - 1) % ChainLength < 3)
                claimed.push_back(id);
        user->SetCompleteAchievements(claimed);
        std::vector<Network::AchievementInfo> records;
        for (int kind = 1; kind <= 44; ++kind)
        {
            Network::AchievementInfo info;
            info.achievement_type = kind;
            info.lifetime = 35;
            records.push_back(info);
        }
        user->SetAchievementInfos(records);
        AchievementIndex::Current(); // built once per table load, outside the measured loop
    }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_AchievementList(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(UIAchievement_List::BuildEntries(fixture.user));
}
BENCHMARK(BM_AchievementList);

// The baseline: every row read once with its claimed check, no chain and no entry.
void BM_PlainWalk(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
    {
        int64_t sum = 0;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Achievement>())
            if (!fixture.user->IsCompleteAchievement(row->id))
                sum += row->achievement_count + row->achievenemt_title.size() + row->achievement_explain.size();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainWalk);

} // namespace

BENCHMARK_MAIN();
