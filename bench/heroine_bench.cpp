// links: gc_heroine
// The heroine list screen rebuilt over 300 owned heroines (the order button turned: the
// filter, the sort with its three keys, and the recycled list laid out and its cards drawn),
// beside a plain sort of the same models by grade and id, in the same run. The ratio of the
// two is reported as "rebuild/sort" on the rebuild's line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

constexpr int Heroines = 300;

struct Fixture
{
    Fixture()
    {
        std::string characters = "id,grade,name,image_key,affiliation\n";
        for (int id = 1; id <= Heroines; ++id)
            characters += std::to_string(id) + "," + std::to_string(id % 5 + 1) + ",hero,aster," +
                          std::to_string(id % 5 + 1) + "\n";
        tables.Set<Table_Character>(characters);
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n1,2,faction_1,icon_faction_rosemary\n"
                                            "2,2,faction_2,icon_faction_volkslock\n3,2,faction_3,icon_faction_fairysong\n"
                                            "4,2,faction_4,icon_faction_zwaensara\n5,2,faction_5,icon_faction_asirian\n");
        tables.Load();
        Network::UserInfo login;
        login.level = 10;
        user = std::make_shared<Data_User>();
        user->SetLoginData(login);
        std::vector<Network::HeroInfo> heroes;
        for (int id = 1; id <= Heroines; ++id)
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

        engine::ui::InstallUi(*engine);
        engine::GameObject::Create("Controllers")->AddComponent<MessageController>();
        RegisterCommonWidgetTemplates();
        RegisterHeroineTemplates();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* screen = engine::Templates::Instantiate("UI/UICharacterManagement", canvas);
        list = screen->Find("List")->GetComponent<UICharacterManagement_List>();
        MessageManager::Instance().SendImmediate(MessageID::Event_Info_UserData, nullptr, engine::Payload(user));
        engine->RunFrames(2);
        if (list->Valkyries().size() != static_cast<size_t>(Heroines))
            std::abort();
    }

    // The engine first: the fixture tables point the engine's resource folder at their own.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    UICharacterManagement_List* list = nullptr;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

double g_sortSeconds = 0.0;

// The baseline: the same models copied and sorted by grade, then id.
void BM_PlainSort(benchmark::State& state)
{
    Fixture& fixture = Shared();
    screen_bench::Baseline(state, g_sortSeconds,
                           [&fixture]
                           {
                               auto copy = fixture.user->Valkyries();
                               std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b)
                                         { return a->Grade() != b->Grade() ? a->Grade() > b->Grade() : a->ID() < b->ID(); });
                               benchmark::DoNotOptimize(copy.data());
                           });
}
BENCHMARK(BM_PlainSort);

// The filter and the sort alone, as the rebuild runs them.
void BM_Arrange(benchmark::State& state)
{
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(UICharacterManagement_List::Arrange(fixture.user->Valkyries(), false,
                                                                     UICharacterManagement_List::Type_Sort::Grade,
                                                                     UICharacterManagement_List::Type_Order::Down));
}
BENCHMARK(BM_Arrange);

// The whole rebuild of the screen's list, started by the order button. The old cards are
// destroyed at the end of a frame, as in the client: that frame runs outside the measured time.
void BM_ListRebuild(benchmark::State& state)
{
    Fixture& fixture = Shared();
    screen_bench::AgainstBaseline(state, *fixture.engine, g_sortSeconds, "rebuild/sort",
                                  [&fixture]
                                  {
                                      MessageManager::Instance().SendImmediate(
                                          MessageID::Event_CharacterManagement_Click_Order, nullptr, {});
                                      benchmark::DoNotOptimize(fixture.list->Valkyries().data());
                                  });
}
BENCHMARK(BM_ListRebuild);

} // namespace

BENCHMARK_MAIN();
