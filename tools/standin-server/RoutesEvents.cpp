// The bingo board, the rankings and the race.
//
// Bingo: a board of BoardSlots boxes whose rewards are drawn (seeded random) from the Bingo
// rows of the board's group; opening a box costs bingo coins (the settings' bingo_cost_com for
// a box the server picks, bingo_cost_user for one the player picks); a board whose boxes are
// all open gives its All_bingo_list reward and the next group's board.
// Rankings: the lists of rankings.json and the computer players of the arenas, with the
// account placed among them by its value; rank grades and rewards from rankings.json.
// The race: the Event_race_list row running now, its runners from Event_race_info; a bet runs
// the race with the seeded random and pays the rank rewards of game_contents' rudolf_race.

#include <algorithm>
#include <ctime>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Event_race_info.h"
#include "tables/Table_Event_race_list.h"
#include "tables/Table_Manager.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

constexpr size_t BoardSlots = 9;
constexpr int32_t Closed = 0;
constexpr int32_t Open = 1;
// A runner's speed spreads this far (in percent of its `basic_stat`) below and above it.
constexpr int32_t RaceSpread = 20;

// The Bingo rows of the board group `group`; empty when none.
std::vector<std::shared_ptr<const Table_Bingo>> BingoRows(int32_t group)
{
    std::vector<std::shared_ptr<const Table_Bingo>> rows;
    for (const auto& row : Tables().GetDataList<Table_Bingo>())
        if (row->group_id == group)
            rows.push_back(row);
    return rows;
}

// The account's board: "group", "completed", and per slot its state and reward. A new board
// takes the next group that has rows, from the first again after the last.
json& Board(AccountCall& call)
{
    json& board = call.account.Document()["bingo"];
    if (board.is_object() && board.contains("slots"))
        return board;
    const int32_t completed = board.is_object() ? IntOf(board, "completed") : 0;
    int32_t group = (board.is_object() ? IntOf(board, "group") : 0) + 1;
    if (BingoRows(group).empty())
        group = 1;
    const auto rows = BingoRows(group);
    json slots = json::array();
    for (size_t i = 0; i < BoardSlots && !rows.empty(); ++i)
    {
        const auto& row = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(call.state.Random())];
        slots.push_back({{"state", Closed}, {"reward", {{"type", row->goods_type}, {"id", row->goods_id}, {"amount", row->goods_count}}}});
    }
    board = {{"group", group}, {"completed", completed}, {"slots", slots}};
    return board;
}

json BoardInfo(AccountCall& call)
{
    json& board = Board(call);
    json slots = json::array();
    for (const json& slot : board["slots"])
        slots.push_back({{"state", IntOf(slot, "state")}, {"has_reward", IntOf(slot, "state") == Closed}});
    return {{"completed", IntOf(board, "completed")}, {"slots", slots}};
}

// Opens box `index` for `cost` bingo coins.
StandinReply OpenBox(AccountCall& call, int32_t index, int32_t cost)
{
    json& slots = Board(call)["slots"];
    if (index < 0 || static_cast<size_t>(index) >= slots.size() || IntOf(slots[static_cast<size_t>(index)], "state") != Closed)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.PayKind(ID_Currency::Item, ID_Item::Event_Bingo_Coin, cost);
        paid != ErrorCode::kSuccess)
        return Fail(paid);
    json& slot = slots[static_cast<size_t>(index)];
    slot["state"] = Open;
    const json rewards = call.account.GrantAll(json::array({slot["reward"]}));
    return call.Rewarded(json{{"bingo_slot", index}, {"rewards", rewards}, {"items", call.account.User()["items"]},
                              {"bingo", BoardInfo(call)}});
}

// The rank of `value` among `others` (by `member`, higher first) and its grade.
std::pair<int32_t, int32_t> RankAndGrade(const AccountCall& call, const json& others, const char* member, int32_t value)
{
    int32_t rank = 1;
    for (const json& other : others)
        if (IntOf(other, member) > value)
            ++rank;
    int32_t grade = 0;
    for (const json& step : call.content.Rankings().value("grades", json::array()))
        if (grade == 0 && rank <= IntOf(step, "rank"))
            grade = IntOf(step, "grade");
    return {rank, grade};
}

// The account as a ranker beside the computer players.
json SelfRanker(AccountCall& call)
{
    json& user = call.account.User();
    return {{"user_id", call.account.Document().value("user_id", "")},
            {"name", user.value("name", "")},
            {"level", call.account.Int("level")},
            {"profile_hero_id", call.account.Int("profile_hero_id")},
            {"profile_hero_skin_id", call.account.Int("profile_hero_skin_id")},
            {"guild_name", user.value("guild_name", "")}};
}

// A list of rankers sorted by `member` (higher first), ranked and graded.
json Ranked(const AccountCall& call, json rankers, const char* member)
{
    std::stable_sort(rankers.begin(), rankers.end(),
                     [member](const json& a, const json& b) { return IntOf(a, member) > IntOf(b, member); });
    for (json& ranker : rankers)
    {
        const auto [rank, grade] = RankAndGrade(call, rankers, member, IntOf(ranker, member));
        ranker["rank"] = rank;
        ranker["grade"] = grade;
    }
    return rankers;
}

json& Ranking(AccountCall& call)
{
    // The stand-in's ranking period never ends: its reward is there until taken once.
    json& ranking = call.account.User()["ranking"];
    if (!ranking.is_object())
        ranking = json::object();
    ranking["user_reward_avail"] = !call.account.Document().value("ranking_reward_taken", false);
    const auto [rank, grade] = RankAndGrade(call, call.content.Rankings().value("attack_power", json::array()),
                                            "attack_power", call.account.Int("attack_power"));
    ranking["user_rank"] = rank;
    ranking["user_grade"] = grade;
    if (IntOf(ranking, "best_user_rank") == 0 || rank < IntOf(ranking, "best_user_rank"))
    {
        ranking["best_user_rank"] = rank;
        ranking["best_user_grade"] = grade;
    }
    return ranking;
}

// An arena ranking: the computer players and the account by the rating of `state`.
json ArenaRankers(AccountCall& call, const json& state, bool group)
{
    json rankers = json::array();
    for (const json& player : call.content.ArenaOpponents().value("players", json::array()))
    {
        json ranker = {{"user_id", player.value("user_id", "")}, {"name", player.value("name", "")},
                       {"level", IntOf(player, "level")},         {"profile_hero_id", IntOf(player, "profile_hero_id")},
                       {"profile_hero_skin_id", 0},               {"guild_name", player.value("guild_name", "")},
                       {"rating", IntOf(player, "rating")},       {"attack_teams", json::array()}};
        for (const json& team : player.value("battle_teams", json::array()))
        {
            json heroes = json::array();
            for (const json& hero : team.value("battle_heroes", json::array()))
                heroes.push_back({{"hero_id", IntOf(hero, "hero_id")}, {"skin", IntOf(hero, "skin")},
                                  {"level", IntOf(hero, "level")},     {"star", IntOf(hero, "star")},
                                  {"awake", IntOf(hero, "awake")},     {"upgrade", IntOf(hero, "upgrade")}});
            ranker["attack_teams"].push_back({{"formation_id", IntOf(team, "formation_id")},
                                              {"formation_level", IntOf(team, "formation_level")},
                                              {"leader_hero_id", IntOf(team, "leader_hero_id")},
                                              {"heroes", heroes},
                                              {"attack_power", IntOf(team, "attack_power")}});
            if (!group)
                break;
        }
        rankers.push_back(ranker);
    }
    if (state.is_object() && state.contains("rating"))
    {
        json self = SelfRanker(call);
        self["rating"] = IntOf(state, "rating");
        rankers.push_back(self);
    }
    return Ranked(call, rankers, "rating");
}

int64_t ParseTime(const std::string& text)
{
    std::tm utc{};
    if (::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &utc) == nullptr)
        return 0;
    return static_cast<int64_t>(::timegm(&utc));
}

// The race running now: its id and runners (speeds spread around their base stat); none
// outside every race period.
std::optional<json> Race()
{
    const int64_t now = Now();
    for (const auto& race : Tables().GetDataList<Table_Event_race_list>())
        if (ParseTime(race->begin) <= now && now <= ParseTime(race->end))
        {
            json rudolfs = json::array();
            for (const auto& runner : Tables().GetDataList<Table_Event_race_info>())
                rudolfs.push_back({{"id", runner->id},
                                   {"high", runner->basic_stat * (100 + RaceSpread) / 100},
                                   {"low", runner->basic_stat * (100 - RaceSpread) / 100}});
            return json{{"race_nid", race->id}, {"rudolfs", rudolfs}};
        }
    return std::nullopt;
}

StandinReply RaceReward(AccountCall& call)
{
    const std::optional<json> race = Race();
    if (!race)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t chosen = call.ids[0];
    json& run = ListOf(call.account.Document(), "races_run");
    if (Contains(run, IntOf(*race, "race_nid")) ||
        std::none_of((*race)["rudolfs"].begin(), (*race)["rudolfs"].end(),
                     [chosen](const json& runner) { return IntOf(runner, "id") == chosen; }))
        return Fail(ErrorCode::kWrongDataId);
    // Each runner runs at a speed between its low and high; the faster ranks first.
    std::vector<std::pair<int32_t, int32_t>> speeds;
    for (const json& runner : (*race)["rudolfs"])
        speeds.emplace_back(std::uniform_int_distribution<int32_t>(IntOf(runner, "low"), IntOf(runner, "high"))(call.state.Random()),
                            IntOf(runner, "id"));
    std::stable_sort(speeds.begin(), speeds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int32_t rank = 1;
    while (speeds[static_cast<size_t>(rank - 1)].second != chosen)
        ++rank;
    run.push_back(IntOf(*race, "race_nid"));
    const json& prizes = call.content.GameContents().value("rudolf_race", json::object());
    const json rewards = call.account.GrantAll(prizes.value("rewards" + std::to_string(std::min(rank, 4)), json::array()));
    json result = *race;
    result["rudolf_id"] = speeds.front().second;
    // How many times the stake the chosen runner's place pays: the last place nothing.
    result["multiple"] = static_cast<int32_t>(speeds.size()) - rank;
    return call.Rewarded(json{{"rewards", rewards}, {"rudolf_race_result", result}, {"rudolf_race", *race}});
}

} // namespace

void RegisterEventRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/bingo", [](AccountCall& call) { return Ok(json{{"bingo", BoardInfo(call)}}); });
    AddAccountRoute(table, "POST", "/bingo/select-com", [](AccountCall& call) {
        std::vector<int32_t> closed;
        const json& slots = Board(call)["slots"];
        for (size_t i = 0; i < slots.size(); ++i)
            if (IntOf(slots[i], "state") == Closed)
                closed.push_back(static_cast<int32_t>(i));
        if (closed.empty())
            return Fail(ErrorCode::kWrongDataId);
        const int32_t index = closed[std::uniform_int_distribution<size_t>(0, closed.size() - 1)(call.state.Random())];
        return OpenBox(call, index, call.Setting("bingo_cost_com"));
    });
    AddAccountRoute(table, "POST", "/bingo/select-user", [](AccountCall& call) {
        return OpenBox(call, call.Arg<int32_t>("slot_index", -1), call.Setting("bingo_cost_user"));
    });
    AddAccountRoute(table, "POST", "/bingo/reset", [](AccountCall& call) {
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("bingo_reset_cash")); paid != ErrorCode::kSuccess)
            return Fail(paid);
        // The same group again, with new boxes.
        json& board = Board(call);
        board["group"] = IntOf(board, "group") - 1;
        board.erase("slots");
        return Ok(json{{"cash", call.account.Int("cash")}, {"bingo", BoardInfo(call)}});
    });
    AddAccountRoute(table, "POST", "/bingo/complete", [](AccountCall& call) {
        json& board = Board(call);
        const json& slots = board["slots"];
        if (std::any_of(slots.begin(), slots.end(), [](const json& slot) { return IntOf(slot, "state") == Closed; }))
            return Fail(ErrorCode::kWrongDataId);
        json rewards = json::array();
        for (const auto& row : Tables().GetDataList<Table_All_bingo_list>())
            if (row->group_id == IntOf(board, "group"))
                rewards.push_back(call.account.Grant(row->goods_type, row->goods_id, row->goods_count));
        board["completed"] = IntOf(board, "completed") + 1;
        board.erase("slots");
        return call.Rewarded(json{{"rewards", rewards}, {"bingo", BoardInfo(call)}});
    });

    AddAccountRoute(table, "GET", "/rankings/attack-power", [](AccountCall& call) {
        json rankers = call.content.Rankings().value("attack_power", json::array());
        json self = SelfRanker(call);
        self["attack_power"] = call.account.Int("attack_power");
        rankers.push_back(self);
        return Ok(json{{"ap_rankers", Ranked(call, rankers, "attack_power")}});
    });
    AddAccountRoute(table, "POST", "/rankings/attack-power", [](AccountCall& call) {
        // The ranking's reward by the grade reached, taken once.
        json& ranking = Ranking(call);
        if (!ranking.value("user_reward_avail", false))
            return Fail(ErrorCode::kWrongDataId);
        json rewards = json::array();
        for (const json& entry : call.content.Rankings().value("reward", json::array()))
            if (IntOf(entry, "grade") == IntOf(ranking, "user_grade"))
                rewards = call.account.GrantAll(entry.value("rewards", json::array()));
        call.account.Document()["ranking_reward_taken"] = true;
        ranking["user_reward_avail"] = false;
        return call.Rewarded(json{{"rewards", rewards}, {"ranking", ranking}});
    });
    AddAccountRoute(table, "GET", "/rankings/arena/v1", [](AccountCall& call) {
        return Ok(json{{"pvp_rankers", ArenaRankers(call, call.account.Document().value("arena", json()), false)}});
    });
    AddAccountRoute(table, "GET", "/rankings/group-arena", [](AccountCall& call) {
        return Ok(json{{"group_pvp_rankers", ArenaRankers(call, call.account.User().value("group_pvp_user", json()), true)}});
    });

    AddAccountRoute(table, "GET", "/rudolf-race", [](AccountCall& call) {
        (void)call;
        const std::optional<json> race = Race();
        return Ok(json{{"rudolf_race", race.value_or(json{{"race_nid", 0}, {"rudolfs", json::array()}})}});
    });
    AddAccountRoute(table, "POST", "/rudolf-race/{}", RaceReward);
}

} // namespace standin
