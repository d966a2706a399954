// links: gc_heroine
// The heroine list screen over 10, 100 and 1,000 owned heroines, in the same run:
//   - at rest: one frame of the shown screen, beside the 10-heroine frame ("rest/rest10"
//     flat means the recycled list keeps a pool the size of its view whatever the count);
//   - its build, started by the order button (the filter, the sort with its three keys, and
//     the recycled list laid out and its cards drawn), beside a plain sort of the same models
//     by grade and id ("build/sort") and beside the 10-heroine build ("build/build10");
//   - the filter and the sort alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "heroine/HeroineTemplates.h"
#include "heroine/UICharacterManagement_List.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "ui/UICommonTemplates.h"

namespace
{

constexpr int MaxHeroines = 1000;
/// The view holds five rows of three cards; the pool may keep a few rows more, never a card
/// a heroine.
constexpr int PoolLimit = 40;

std::shared_ptr<Data_User> Owning(int count)
{
    Network::UserInfo login;
    login.level = 10;
    auto user = std::make_shared<Data_User>();
    user->SetLoginData(login);
    std::vector<Network::HeroInfo> heroes;
    for (int id = 1; id <= count; ++id)
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = (id * 7) % 60 + 1;
        hero.max_level = 60;
        hero.star = id % 4;
        hero.skill_levels = {1, 1, 1};
        heroes.push_back(hero);
    }
    user->SetValkyrieInfos(heroes, false);
    return user;
}

struct Fixture
{
    Fixture()
    {
        std::string characters = "id,grade,name,image_key,affiliation\n";
        for (int id = 1; id <= MaxHeroines; ++id)
            characters += std::to_string(id) + "," + std::to_string(id % 5 + 1) + ",hero,aster," +
                          std::to_string(id % 5 + 1) + "\n";
        tables.Set<Table_Character>(characters);
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n1,2,faction_1,icon_faction_rosemary\n"
                                            "2,2,faction_2,icon_faction_volkslock\n3,2,faction_3,icon_faction_fairysong\n"
                                            "4,2,faction_4,icon_faction_zwaensara\n5,2,faction_5,icon_faction_asirian\n");
        tables.Load();
        for (int count : {10, 100, MaxHeroines})
            users[count] = Owning(count);

        engine::ui::InstallUi(*engine);
        engine::GameObject::Create("Controllers")->AddComponent<MessageController>();
        RegisterCommonWidgetTemplates();
        RegisterHeroineTemplates();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* screen = engine::Templates::Instantiate("UI/UICharacterManagement", canvas);
        list = screen->Find("List")->GetComponent<UICharacterManagement_List>();
    }

    /// Shows the list over `count` heroines: their player model delivered as the client does,
    /// first as the model, then as its update.
    void Show(int count)
    {
        if (shown != count)
        {
            MessageManager::Instance().SendImmediate(shown == 0 ? MessageID::Event_Info_UserData
                                                                : MessageID::Event_InfoUpdate_UserData,
                                                     nullptr, engine::Payload(users.at(count)));
            engine->RunFrames(2);
            shown = count;
        }
        if (list->Valkyries().size() != static_cast<size_t>(count) || list->PoolSize() > PoolLimit)
            std::abort();
    }

    // The engine first: the fixture tables point the engine's resource folder at their own.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    model_testing::FixtureTables tables;
    std::map<int, std::shared_ptr<Data_User>> users;
    UICharacterManagement_List* list = nullptr;
    int shown = 0;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

int Count(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

std::map<int, double> g_sortSeconds;
double g_rest10Seconds = 0.0;
double g_build10Seconds = 0.0;

// The baselines of the builds: the same models copied and sorted by grade, then id.
void BM_PlainSort(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const auto& valkyries = fixture.users.at(Count(state))->Valkyries();
    screen_bench::Baseline(state, g_sortSeconds[Count(state)],
                           [&valkyries]
                           {
                               auto copy = valkyries;
                               std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b)
                                         { return a->Grade() != b->Grade() ? a->Grade() > b->Grade() : a->ID() < b->ID(); });
                               benchmark::DoNotOptimize(copy.data());
                           });
}
BENCHMARK(BM_PlainSort)->Arg(10)->Arg(100)->Arg(MaxHeroines);

// The filter and the sort alone, as the build runs them.
void BM_Arrange(benchmark::State& state)
{
    Fixture& fixture = Shared();
    const auto& valkyries = fixture.users.at(Count(state))->Valkyries();
    for (auto _ : state)
        benchmark::DoNotOptimize(UICharacterManagement_List::Arrange(valkyries, false,
                                                                     UICharacterManagement_List::Type_Sort::Grade,
                                                                     UICharacterManagement_List::Type_Order::Down));
}
BENCHMARK(BM_Arrange)->Arg(10)->Arg(100)->Arg(MaxHeroines);

// One frame of the shown screen with nothing to do; the 10-heroine case is the baseline of
// the others.
void BM_ListAtRest(benchmark::State& state)
{
    Fixture& fixture = Shared();
    fixture.Show(Count(state));
    double seconds = 0.0;
    screen_bench::Baseline(state, seconds, [&fixture] { fixture.engine->RunFrames(1); });
    if (Count(state) == 10)
        g_rest10Seconds = seconds;
    else if (g_rest10Seconds > 0.0)
        state.counters["rest/rest10"] = seconds / g_rest10Seconds;
}
BENCHMARK(BM_ListAtRest)->Arg(10)->Arg(100)->Arg(MaxHeroines);

// The whole build of the screen's list, started by the order button. The old cards are
// destroyed at the end of a frame, as in the client: that frame runs outside the measured time.
void BM_ListBuild(benchmark::State& state)
{
    Fixture& fixture = Shared();
    fixture.Show(Count(state));
    const double sort = g_sortSeconds[Count(state)];
    screen_bench::AgainstBaseline(state, *fixture.engine, sort, "build/sort",
                                  [&fixture]
                                  {
                                      MessageManager::Instance().SendImmediate(
                                          MessageID::Event_CharacterManagement_Click_Order, nullptr, {});
                                      benchmark::DoNotOptimize(fixture.list->Valkyries().data());
                                  });
    fixture.Show(Count(state));
    const double seconds = state.counters.count("build/sort") ? state.counters["build/sort"] * sort : 0.0;
    if (Count(state) == 10)
        g_build10Seconds = seconds;
    else if (g_build10Seconds > 0.0)
        state.counters["build/build10"] = seconds / g_build10Seconds;
}
BENCHMARK(BM_ListBuild)->Arg(10)->Arg(100)->Arg(MaxHeroines);

} // namespace

BENCHMARK_MAIN();
