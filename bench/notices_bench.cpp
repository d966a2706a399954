// links: gc_user gc_events nlohmann_json::nlohmann_json
// The red-dot recomputation that follows every server reply: both passes (new marks with the
// goal event, and warnings) over the content pack's tables for the stand-in server's full
// starting account, beside a plain walk over the same table rows without any rule, in the
// same run. The figures are per recomputation.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "model/Data_User.h"
#include "net/RecordJson.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Advancement_cost.h"
#include "tables/Table_Background_music_info.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "tables/Table_Story.h"
#include "tables/Table_Transcendence.h"
#include "tables/Table_Weekly_mission.h"
#include "tables/Table_World.h"
#include "user/ContentNoticeController.h"

namespace
{

// Times repeated recomputation of content notices for one prepared account. The fixture, built
// once on first use, sets keys and folders, loads the tables, turns a stored account into a user
// and hands that user to a controller living in a small engine. Both benchmarks fetch it before
// their timed loops: the walk needs just the loaded tables, the passes also need the user and the
// controller. Setup must keep its order, because later stages rely on earlier ones.
std::string ReadFile(const std::filesystem::path& file)
{
    // A file that can't be opened gives an empty string rather than an error; the JSON parse in
    // the fixture then throws on it, so a missing input stops the run during setup.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Fixture
{
    engine::Engine engine;
    std::shared_ptr<Data_User> user = std::make_shared<Data_User>();
    ContentNoticeController* notices = nullptr;

    Fixture()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        const auto client = nlohmann::json::parse(ReadFile(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json"));
        Encrypt::Configure(client.at("content_key").get<std::string>(), client.at("log_key").get<std::string>());
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        // The keys, resource root and data source above must be set by now, since this call loads
        // the tables.
        Table_Manager::Instance().Init(true);

        const auto account = nlohmann::json::parse(ReadFile(std::filesystem::path(GC_SOURCE_DIR) / "tools" /
                                                            "standin-server" / "testdata" / "server" / "new_account.json"));
        Network::UserInfo info;
        Network::ReadRecordJson(account.at("user"), info);
        user->SetLoginData(info);
        std::vector<Network::HeroInfo> heroes;
        for (const auto& hero : account.at("heroes"))
        {
            Network::HeroInfo record;
            // An entry that doesn't read is dropped, so the user may get fewer heroes than the
            // account lists.
            if (Network::ReadRecordJson(hero, record))
                heroes.push_back(record);
        }
        user->SetValkyrieInfos(heroes, false);

        // The component is added between the two build calls, and one frame of a 60th of a second
        // runs before it gets its messages.
        engine.BeginBuild();
        notices = engine::GameObject::Create("GameRoot")->AddComponent<ContentNoticeController>();
        engine.EndBuild();
        engine.RunFrames(1, 1.0 / 60.0);
        notices->OnMessage(MessageID::Call_Intro_Show, nullptr, {});
        notices->OnMessage(MessageID::Event_Info_UserData, nullptr, user);
    }
};

Fixture& Shared()
{
    // Built by whichever benchmark runs first, so a run filtered to one of them still gets the
    // full setup, and a second one reuses the same state.
    static Fixture fixture;
    return fixture;
}

// T must be named by the caller, as it can't be deduced; F comes from the member pointer. The
// column is added to the caller's running sum, so rows holding 3, 4 and 5 raise a sum of 10 to 22.
template <class T, class F> void Walk(int64_t& sum, F field)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<T>())
        sum += (*row).*field;
}

// The baseline: every row of the tables the rules read, one column each, and nothing else.
void BM_PlainWalkOfTheRuleTables(benchmark::State& state)
{
    // The result is unused: the call is here to load the tables before timing starts.
    Shared();
    for (auto _ : state)
    {
        // Starts from zero in each iteration, so the total can't build up towards overflow over a
        // long run.
        int64_t sum = 0;
        Walk<Table_Event_info>(sum, &Table_Event_info::id);
        Walk<Table_Account_reward>(sum, &Table_Account_reward::account_level);
        Walk<Table_Package_account_reward>(sum, &Table_Package_account_reward::account_level);
        Walk<Table_Achievement>(sum, &Table_Achievement::achievement_count);
        Walk<Table_Mission>(sum, &Table_Mission::mission_count);
        Walk<Table_World>(sum, &Table_World::id);
        Walk<Table_Pvp_TtT_reward_week>(sum, &Table_Pvp_TtT_reward_week::pvp_point);
        Walk<Table_Pvp_TtT_reward_daily>(sum, &Table_Pvp_TtT_reward_daily::pvp_play_count);
        Walk<Table_Daily_mission>(sum, &Table_Daily_mission::achievement_count);
        Walk<Table_Weekly_mission>(sum, &Table_Weekly_mission::achievement_count);
        Walk<Table_Background_music_info>(sum, &Table_Background_music_info::index);
        Walk<Table_Story>(sum, &Table_Story::story_condition);
        Walk<Table_Guild_mission>(sum, &Table_Guild_mission::exp);
        Walk<Table_Maze_season_reward>(sum, &Table_Maze_season_reward::clear_stage);
        Walk<Table_Shop_select>(sum, &Table_Shop_select::goods_point);
        Walk<Table_Shop_select_mileage>(sum, &Table_Shop_select_mileage::point);
        Walk<Table_Shop>(sum, &Table_Shop::price);
        Walk<Table_Advancement_cost>(sum, &Table_Advancement_cost::need_item1);
        Walk<Table_Transcendence>(sum, &Table_Transcendence::needs_gold);
        Walk<Table_Goal_event>(sum, &Table_Goal_event::achievement_value);
        Walk<Table_Goal_event_reward>(sum, &Table_Goal_event_reward::point);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainWalkOfTheRuleTables)->Unit(benchmark::kMicrosecond);

// Both passes and the goal event, as a user broadcast runs them.
void BM_NoticeAndWarningPasses(benchmark::State& state)
{
    Fixture& f = Shared();
    // Bound once outside the loop, so the figure holds no attendance lookup; the record must stay
    // alive and in place while the loop runs.
    const auto& attendance = *f.user->AttendanceInfo();
    for (auto _ : state)
    {
        f.notices->UpdateNoticeInfo();
        f.notices->UpdateWarningNoticeInfo();
        f.notices->UpdateEventGoalUser(attendance.goal_day, attendance.goal_reward_ids);
        benchmark::DoNotOptimize(f.notices->NoticeInfo()->IsReceived(Type_ContentNotice::Mail));
    }
}
BENCHMARK(BM_NoticeAndWarningPasses)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
