// links: gc_pvp gc_ui gc_engine_ui gc_engine gc_core
// The arenas' ranking and history popups holding 10, 100 and 1,000 entries, for the 1v1 arena
// (one team a row) and the group arena (three teams a row), and the attack-power ranking of the
// ranking board on its ranking tab, in the same run:
//   - at rest: one whole frame of the popup with its list at the top;
//   - filling: a ranking or history reply of that many entries drawn into the open popup.
// Each case of 100 and 1,000 reports `ratio`, its time over the 10 case of the same kind
// measured just before it; a frame outside the measured time follows each step.
// The aim: flat in the number of entries at rest.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenBench.h"
#include "ScreenCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/testing/ArenaTables.h"
#include "net/Packet_ArenaHistories.h"
#include "net/Packet_GroupArenaHistories.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_RankingsGroupArena.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPvPLobby.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIListBase.h"

namespace
{

constexpr int64_t Baseline = 10;

/// A team of four members of the arena tables' three heroines, led by the first, `key` naming
/// the members' list in the reply.
std::string Team(int64_t i, const char* key)
{
    std::string heroes;
    for (int h = 0; h < 4; ++h)
        heroes += std::string(heroes.empty() ? "" : ",") + R"({"hero_id":)" + std::to_string(h % 3 + 1) +
                  R"(,"level":)" + std::to_string(10 + i % 50) + R"(,"upgrade":1})";
    return R"({"formation_id":1,"formation_level":2,"leader_hero_id":1,"attack_power":)" + std::to_string(9000 + i) +
           R"(,")" + key + R"(":[)" + heroes + "]}";
}

/// `teams` teams, joined as the members of a JSON list.
std::string Teams(int64_t i, int teams, const char* key)
{
    std::string out;
    for (int t = 0; t < teams; ++t)
        out += (t == 0 ? "" : ",") + Team(i + t, key);
    return out;
}

std::string Ranker(int64_t i, int teams)
{
    const std::string n = std::to_string(i);
    return R"({"user_id":"u)" + n + R"(","name":"Player )" + n + R"(","level":40,"profile_hero_id":1,"guild_name":"Lantern","rating":)" +
           std::to_string(3000 - i) + R"(,"rank":)" + std::to_string(i + 1) + R"(,"grade":2,"attack_teams":[)" +
           Teams(i, teams, "heroes") + "]}";
}

std::string PowerRanker(int64_t i, int /*teams*/)
{
    const std::string n = std::to_string(i);
    return R"({"user_id":"u)" + n + R"(","name":"Player )" + n + R"(","level":40,"profile_hero_id":1,"guild_name":"Lantern","attack_power":)" +
           std::to_string(900000 - i) + R"(,"rank":)" + std::to_string(i + 1) + R"(,"grade":)" + std::to_string(i % 12) + "}";
}

std::string History(int64_t i, int teams)
{
    const std::string n = std::to_string(i);
    return R"({"user_id":"me","win":)" + std::string(i % 2 == 0 ? "true" : "false") + R"(,"enemy":{"name":"Player )" + n +
           R"(","level":31,"profile_hero_id":1,"profile_hero_skin_id":0,"rating":1400,"grade":2,"battle_teams":[)" +
           Teams(i, teams, "battle_heroes") + R"(]},"custom":""})";
}

template <class P> std::shared_ptr<Network::Packet_Base> Reply(const char* member, std::string list)
{
    auto packet = std::make_shared<P>();
    packet->SetResponseJsonText(std::string(R"({")") + member + R"(":[)" + list + "]}");
    return packet;
}

/// One kind of list: its popup (and the tab that shows the list, if any), its entries and the
/// reply that carries them, with the means of its baseline cases.
struct Case
{
    const char* popup;
    const char* tab;
    const char* member;
    int teams;
    std::string (*entry)(int64_t, int);
    std::shared_ptr<Network::Packet_Base> (*reply)(const char*, std::string);
    double restBaseline = 0.0;
    double fillBaseline = 0.0;
};

Case Rankings1v1{pvp_window::Ranking, nullptr, "pvp_rankers", 1, Ranker, Reply<Network::Packet_RankingArena>};
Case Rankings3v3{pvp_window::Ranking, nullptr, "group_pvp_rankers", 3, Ranker,
                 Reply<Network::Packet_RankingsGroupArena>};
Case Histories1v1{pvp_window::History, nullptr, "pvp_histories", 1, History, Reply<Network::Packet_ArenaHistories>};
Case Histories3v3{pvp_window::History, nullptr, "pvp_histories", 3, History,
                  Reply<Network::Packet_GroupArenaHistories>};
Case PowerRanking{"UIRankBoard", "UIRank_Button_Tap_Rank", "ap_rankers", 0, PowerRanker,
                  Reply<Network::Packet_RankingAttackPower>};

/// The popup of a case open on the canvas, its list filled with `entries` entries.
struct Popup
{
    // The engine first: the fixture tables point the engine's resource folder at their own.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    model_testing::FixtureTables tables;
    UIListBase* list = nullptr;
    std::shared_ptr<Network::Packet_Base> reply;

    Popup(const Case& kind, int64_t entries)
    {
        // The heroines and the formation the entries name; other lookups find no table.
        model_testing::SetArenaTables(tables);
        tables.Load();
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        RegisterCommonWidgetTemplates();
        RegisterPvPTemplates();
        list = screen_bench::OpenScreen<UIListBase>(*engine, canvas, kind.popup);
        if (kind.tab != nullptr)
        {
            canvas->FindInChildren(kind.tab)->GetComponent<engine::ui::Button>()->OnClick().Invoke();
            engine->RunFrames(2, 1.0 / 60.0);
        }
        std::string items;
        for (int64_t i = 0; i < entries; ++i)
            items += (i == 0 ? "" : ",") + kind.entry(i, kind.teams);
        reply = kind.reply(kind.member, std::move(items));
        Fill();
        engine->RunFrames(2, 1.0 / 60.0);
    }

    void Fill() { list->OnMessage(MessageID::Response_Net_Packet, nullptr, engine::Payload(reply)); }
};

void AtRest(benchmark::State& state, Case* kind)
{
    Popup popup(*kind, state.range(0));
    screen_bench::AgainstSizeBaseline(state, *popup.engine, Baseline, kind->restBaseline, "ratio",
                                      [&] { popup.engine->Frame(1.0 / 60.0); });
    state.counters["rows"] = static_cast<double>(popup.list->PoolSize());
}

void Filling(benchmark::State& state, Case* kind)
{
    Popup popup(*kind, state.range(0));
    screen_bench::AgainstSizeBaseline(state, *popup.engine, Baseline, kind->fillBaseline, "ratio",
                                      [&] { popup.Fill(); });
    state.counters["rows"] = static_cast<double>(popup.list->PoolSize());
}

BENCHMARK_CAPTURE(AtRest, rankings_1v1, &Rankings1v1)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(Filling, rankings_1v1, &Rankings1v1)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(AtRest, rankings_3v3, &Rankings3v3)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(Filling, rankings_3v3, &Rankings3v3)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(AtRest, histories_1v1, &Histories1v1)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(Filling, histories_1v1, &Histories1v1)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(AtRest, histories_3v3, &Histories3v3)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(Filling, histories_3v3, &Histories3v3)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(AtRest, power_ranking, &PowerRanking)->Arg(Baseline)->Arg(100)->Arg(1000);
BENCHMARK_CAPTURE(Filling, power_ranking, &PowerRanking)->Arg(Baseline)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
