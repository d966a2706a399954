// links: gc_team
// The team editor's heroine list over 300 owned heroines: the order button turned (the
// window's list rearranged, the list widget's rows arranged again and its visible cards
// redrawn), beside a stable sort of the same records by the same keys, in the same run. The
// ratio of the two is reported as "rearrange/sort" on the rearrangement's line.

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "team/TeamTemplates.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamWindow.h"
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
        {
            const std::string grade = std::to_string(id % 5 + 1);
            characters += std::to_string(id) + "," + grade + ",hero,aster," + grade + "\n";
        }
        tables.Set<Table_Character>(characters);
        tables.Set<Table_Formation_Info>("id,character_formation_info\n1,1.1#3.1#5.1#7.1\n");
        tables.Load();
        model_testing::PlayerBuilder builder;
        builder.Level(10).Formation(1).Team(1, {1, 2, 3, 4}, 1);
        for (int id = 1; id <= Heroines; ++id)
            builder.Hero({id, (id * 7) % 60 + 1, id % 4});
        user = builder.Build();

        engine::ui::InstallUi(*engine);
        engine::GameObject::Create("Controllers")->AddComponent<MessageController>();
        RegisterCommonWidgetTemplates();
        RegisterTeamTemplates();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* screen = engine::Templates::Instantiate("UI/UITeam_Main", canvas);
        window = screen->GetComponent<UITeamWindow>();
        list = screen->Find("CharacterList")->GetComponent<UITeamCharacterList>();
        MessageManager::Instance().SendImmediate(MessageID::Event_Info_UserData, nullptr,
                                                 engine::Payload(user));
        engine->RunFrames(3);
        if (list->Rows().size() != static_cast<size_t>(Heroines))
            std::abort();
    }

    // The engine first: the fixture tables point the engine's resource folder at their own.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
    UITeamWindow* window = nullptr;
    UITeamCharacterList* list = nullptr;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

double g_sortSeconds = 0.0;

// The baseline: the same records copied and sorted stably by grade, level and id.
void BM_StableSort(benchmark::State& state)
{
    Fixture& fixture = Shared();
    screen_bench::Baseline(state, g_sortSeconds,
                           [&fixture]
                           {
                               auto copy = *fixture.window->CharacterInfoList();
                               std::stable_sort(copy.begin(), copy.end(),
                                                [](const auto& a, const auto& b)
                                                {
                                                    return UITeamWindow::Compare(
                                                               *a, *b, UITeamCharacterList::Type_Sort::Grade,
                                                               UITeamCharacterList::Type_Order::Down) < 0;
                                                });
                               benchmark::DoNotOptimize(copy.data());
                           });
}
BENCHMARK(BM_StableSort);

// The order button: the list's rows and cards, then the window's own list (which the list's
// Event_Team_ChangeOrder reaches on the next frame, outside the measured time, so it runs here).
void BM_Rearrange(benchmark::State& state)
{
    Fixture& fixture = Shared();
    screen_bench::AgainstBaseline(state, *fixture.engine, g_sortSeconds, "rearrange/sort",
                                  [&fixture]
                                  {
                                      MessageManager::Instance().SendImmediate(
                                          MessageID::Event_Team_Click_Order, nullptr, {});
                                      fixture.window->RearrangeCharacterList();
                                      benchmark::DoNotOptimize(fixture.list->Rows().data());
                                  });
}
BENCHMARK(BM_Rearrange);

} // namespace

BENCHMARK_MAIN();
