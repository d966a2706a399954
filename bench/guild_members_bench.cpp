// links: gc_guild gc_ui gc_engine_ui gc_engine gc_core
// The guild info popup of a guild with 10, 100 and 1,000 members and as many applicants, seen
// by its owner, in the same run:
//   - at rest: one whole frame of the popup on its member page, and one on its applicant page;
//   - building: a guild push of that many members and applicants drawn into the open popup
//     (both lists filled anew).
// Each case of 100 and 1,000 reports `ratio`, its time over the 10 case of the same kind
// measured just before it; a frame outside the measured time follows each step.
// The aim: flat in the number of people at rest.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenBench.h"
#include "ScreenCanvas.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "guild/GuildTemplates.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_ListMember.h"
#include "guild/UIGuild_ListWaiting.h"
#include "model/Data_Guild.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIListBase.h"

namespace
{

constexpr int64_t Baseline = 10;
constexpr const char* Owner = "member0";

std::shared_ptr<Data_GuildUser> Person(const std::string& prefix, int64_t i)
{
    auto user = std::make_shared<Data_GuildUser>();
    user->UserID = prefix + std::to_string(i);
    user->Name = "Player " + std::to_string(i);
    user->Level = 10 + static_cast<int32_t>(i % 50);
    user->ProfileValkyrieID = 1 + static_cast<int32_t>(i % 10);
    user->AttackPower = 10000 + static_cast<int32_t>(i);
    user->GuildExp = static_cast<int32_t>(i);
    user->Update_At = "2026-12-30T10:00:00Z";
    return user;
}

/// The owner, two managers and the other members in the order received, and the applicants.
std::shared_ptr<Data_Guild> Guild(int64_t people)
{
    auto guild = std::make_shared<Data_Guild>();
    guild->GuildID = "guild";
    guild->OwnerID = Owner;
    guild->Name = "Silver Lantern";
    guild->Message = "Everyone welcome";
    guild->Notice = "Raid on Sunday";
    guild->UserLevel = 1;
    guild->Managers = {"member1", "member2"};
    for (int64_t i = 0; i < people; ++i)
    {
        guild->Members.push_back(Person("member", i));
        guild->WaitingMembers.push_back(Person("applicant", i));
    }
    return guild;
}

struct InfoPopup
{
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    UIGuild_InfoWindow* window = nullptr;

    explicit InfoPopup(int64_t people)
    {
        // No tables are loaded: the portraits' lookups complain.
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        SaveManager::SetString(SaveManager::Key::UserID, Owner);
        RegisterCommonWidgetTemplates();
        RegisterGuildTemplates();
        window = screen_bench::OpenScreen<UIGuild_InfoWindow>(*engine, canvas, UIGuild_InfoWindow::PopupName);
        Show(Guild(people));
        engine->RunFrames(2, 1.0 / 60.0);
    }

    void Show(const std::shared_ptr<Data_Guild>& guild)
    {
        window->OnMessage(MessageID::Event_Guild_Popup, nullptr, engine::Payload(guild));
    }
};

/// One frame of the popup at rest on one of its pages; `rows` counts that page's pool.
void AtRest(benchmark::State& state, double& baseline, bool applicants)
{
    InfoPopup popup(state.range(0));
    popup.window->ShowWaitingPage(applicants);
    popup.engine->RunFrames(2, 1.0 / 60.0);
    screen_bench::AgainstSizeBaseline(state, *popup.engine, Baseline, baseline, "ratio",
                                      [&] { popup.engine->Frame(1.0 / 60.0); });
    const UIListBase& list = applicants ? static_cast<const UIListBase&>(*popup.window->WaitingList)
                                        : static_cast<const UIListBase&>(*popup.window->MemberList);
    state.counters["rows"] = static_cast<double>(list.PoolSize());
}

void BM_GuildMembersAtRest(benchmark::State& state)
{
    static double baseline = 0.0;
    AtRest(state, baseline, false);
}
BENCHMARK(BM_GuildMembersAtRest)->Arg(Baseline)->Arg(100)->Arg(1000);

void BM_GuildApplicantsAtRest(benchmark::State& state)
{
    static double baseline = 0.0;
    AtRest(state, baseline, true);
}
BENCHMARK(BM_GuildApplicantsAtRest)->Arg(Baseline)->Arg(100)->Arg(1000);

void BM_GuildListsBuild(benchmark::State& state)
{
    static double baseline = 0.0;
    InfoPopup popup(state.range(0));
    const auto guild = Guild(state.range(0));
    screen_bench::AgainstSizeBaseline(state, *popup.engine, Baseline, baseline, "ratio", [&] { popup.Show(guild); });
    state.counters["rows"] =
        static_cast<double>(popup.window->MemberList->PoolSize() + popup.window->WaitingList->PoolSize());
}
BENCHMARK(BM_GuildListsBuild)->Arg(Baseline)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
