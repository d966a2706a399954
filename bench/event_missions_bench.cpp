// links: gc_events
// The event mission tracker over 1,000 mission rows in 200 chains of five, every kind of the
// table among them: the summary (rebuilt on every red-dot refresh) and the counting of one
// stage completion, each beside a plain walk over the same rows that reads each row and its
// record without any rule, in the same run. The aim: within 3x of the plain walk.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "events/AchievementTermsController.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/AchievementInfo.h"
#include "net/Packet_StageComplete.h"
#include "net/TeamInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

constexpr int Rows = 1000;
constexpr int ChainLength = 5;
constexpr int32_t Kinds[] = {1, 2, 100, 101, 102, 103, 200, 201, 202, 203, 204};

struct Fixture
{
    Fixture()
    {
        std::string csv = "id,terms_1,terms_1_param_1,terms_1_param_2,achievement_count,next_id\n";
        for (int id = 1; id <= Rows; ++id)
        {
            const int chain = (id - 1) / ChainLength;
            const int step = (id - 1) % ChainLength;
            const int32_t kind = Kinds[chain % 11];
            // Stage kinds name stage 101 and world 1, so a completion touches their rows.
            const int32_t p1 = kind == 101 || kind == 103 ? 101 : kind == 1 || kind == 100 ? 1 : chain;
            const int next = step + 1 < ChainLength ? id + 1 : 0;
            csv += std::to_string(id) + "," + std::to_string(kind) + "," + std::to_string(p1) + ",0," +
                   std::to_string(10 * (step + 1)) + "," + std::to_string(next) + "\n";
        }
        tables.Set<Table_Achievement_terms>(csv);
        tables.Set<Table_Stage>("id,world_id,stage_enemy_data\n101,1,7\n");
        std::string placements = "stage_id,wave,enemy_id,level\n";
        for (int i = 0; i < 10; ++i)
            placements += "7," + std::to_string(i / 3 + 1) + "," + std::to_string(i % 4) + "," + std::to_string(i) + "\n";
        tables.Set<Table_Stage_enemy_placement>(placements);
        tables.Load();

        Network::UserInfo login;
        login.level = 10;
        login.teams = {Network::TeamInfo()};
        login.teams[0].hero_ids = {1, 2, 0, 3};
        user = std::make_shared<Data_User>();
        user->SetLoginData(login);
        // Every chain has its first two steps taken and its third under way.
        std::vector<Network::EventMissionInfo> records;
        for (int id = 1; id <= Rows; ++id)
        {
            const int step = (id - 1) % ChainLength;
            if (step > 2)
                continue;
            Network::EventMissionInfo record;
            record.mission_id = id;
            record.value = 10 * (step + 1) - (step == 2 ? 5 : 0);
            record.completed = step < 2;
            records.push_back(record);
        }
        user->SetEventMissionInfos(records);
        tracker = engine::GameObject::Create("Tracker")->AddComponent<AchievementTermsController>();
        tracker->OnMessage(MessageID::Event_InfoUpdate_UserData, nullptr, user);
        tracker->BuildIndex();
        auto stage = std::make_shared<Network::Packet_StageComplete>(101);
        stage->RequestData()->final_skill_id = 0;
        Network::Packet_StageComplete::Skills used;
        used.skill_id = 5;
        used.count = 3;
        stage->RequestData()->skills = {used, used};
        completion = stage;
    }

    engine::Engine engine;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    AchievementTermsController* tracker = nullptr;
    std::shared_ptr<Network::Packet_Base> completion;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_Summary(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.tracker->BuildSummary(*fixture.user));
}
BENCHMARK(BM_Summary);

void BM_StageCompletion(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const engine::Payload packet(fixture.completion);
    for (auto _ : state)
        fixture.tracker->OnMessage(MessageID::Response_Net_Packet, nullptr, packet);
    benchmark::DoNotOptimize(fixture.user->EventMissionInfos().size());
}
BENCHMARK(BM_StageCompletion);

// The baseline: every row read once with its record found by id, no chain and no rule.
void BM_PlainWalk(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
    {
        const auto& records = fixture.user->EventMissionInfos();
        std::unordered_map<int32_t, size_t> byId;
        byId.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            byId.emplace(records[i].mission_id, i);
        int64_t sum = 0;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Achievement_terms>())
            if (const auto found = byId.find(row->id); found != byId.end() && !records[found->second].completed)
                sum += row->achievement_count + records[found->second].value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainWalk);

} // namespace

BENCHMARK_MAIN();
