// The bingo board, the rankings and the race.
//
// Bingo: a board of 25 boxes, three of them bombs, whose rewards are drawn (seeded random) from
// the Bingo rows of the board's group; opening a box costs bingo coins (the settings'
// bingo_cost_com for a box the server picks, bingo_cost_user for one the player picks); a bomb
// opens its four neighbours; a complete line takes the rewards of its boxes; a board whose
// boxes are all open gives the All_bingo_list reward of its count and the next group's board.
// Stage clears in the bingo-coin period of the game contents drop bingo coins.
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

// A board of five rows of five; Closed is the state of a box not opened yet, Bomb the face of
// a bomb, any other face the id of the box's Bingo row.
constexpr int32_t BoardSide = 5;
constexpr size_t BoardSlots = BoardSide * BoardSide;
constexpr size_t BoardBombs = 3;
constexpr int32_t Closed = -1;
constexpr int32_t Bomb = 0;
// From this many claimed boards on, a claim gives the fixed reward instead of an All_bingo_list row.
constexpr int32_t AllBingoRows = 9;
constexpr int32_t FixedAllBingoType = 2; // gold
constexpr int32_t FixedAllBingoAmount = 15000;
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

// The account's board: "group", "completed", and per slot its "face" (Bomb or a Bingo row id),
// its "state" (Closed until opened, then its face) and "has_reward" (cleared once a line
// through it is complete). A new board takes the next group that has rows, from the first
// again after the last; three of its boxes are bombs.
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
    std::vector<size_t> bombs;
    while (bombs.size() < BoardBombs && !rows.empty())
    {
        const size_t slot = std::uniform_int_distribution<size_t>(0, BoardSlots - 1)(call.state.Random());
        if (std::find(bombs.begin(), bombs.end(), slot) == bombs.end())
            bombs.push_back(slot);
    }
    json slots = json::array();
    for (size_t i = 0; i < BoardSlots && !rows.empty(); ++i)
    {
        int32_t face = Bomb;
        if (std::find(bombs.begin(), bombs.end(), i) == bombs.end())
            face = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(call.state.Random())]->id;
        slots.push_back({{"face", face}, {"state", Closed}, {"has_reward", true}});
    }
    board = {{"group", group}, {"completed", completed}, {"slots", slots}};
    return board;
}

json BoardInfo(AccountCall& call)
{
    json& board = Board(call);
    json slots = json::array();
    for (const json& slot : board["slots"])
        slots.push_back({{"state", IntOf(slot, "state")}, {"has_reward", slot.value("has_reward", true)}});
    return {{"completed", IntOf(board, "completed")}, {"slots", slots}};
}

// The slots of the twelve lines: five rows, five columns and the two diagonals.
std::vector<std::vector<size_t>> BoardLines()
{
    std::vector<std::vector<size_t>> lines;
    for (size_t r = 0; r < BoardSide; ++r)
        lines.push_back({r * BoardSide, r * BoardSide + 1, r * BoardSide + 2, r * BoardSide + 3, r * BoardSide + 4});
    for (size_t c = 0; c < BoardSide; ++c)
        lines.push_back({c, c + BoardSide, c + 2 * BoardSide, c + 3 * BoardSide, c + 4 * BoardSide});
    lines.push_back({0, 6, 12, 18, 24});
    lines.push_back({4, 8, 12, 16, 20});
    return lines;
}

// Opens a closed box and grants its Bingo row; the reward granted, if any, goes to `rewards`.
void OpenSlot(AccountCall& call, json& slot, json& rewards)
{
    if (IntOf(slot, "state") != Closed)
        return;
    const int32_t face = IntOf(slot, "face");
    slot["state"] = face;
    if (face == Bomb)
        return;
    if (const auto row = Tables().GetData<Table_Bingo>(face))
        rewards.push_back(call.account.Grant(row->goods_type, row->goods_id, row->goods_count));
}

// Opens box `index` for `cost` bingo coins; a bomb also opens the boxes left, right, above and
// below it. Every line whose boxes are all open then has its rewards taken (`has_reward` off).
StandinReply OpenBox(AccountCall& call, int32_t index, int32_t cost)
{
    json& slots = Board(call)["slots"];
    if (index < 0 || static_cast<size_t>(index) >= slots.size() || IntOf(slots[static_cast<size_t>(index)], "state") != Closed)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.PayKind(ID_Currency::Item, ID_Item::Event_Bingo_Coin, cost);
        paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    json& slot = slots[static_cast<size_t>(index)];
    OpenSlot(call, slot, rewards);
    if (IntOf(slot, "state") == Bomb)
    {
        std::vector<int32_t> around;
        if (index % BoardSide != 0)
            around.push_back(index - 1);
        if (index % BoardSide != BoardSide - 1)
            around.push_back(index + 1);
        if (index >= BoardSide)
            around.push_back(index - BoardSide);
        if (index + BoardSide < static_cast<int32_t>(BoardSlots))
            around.push_back(index + BoardSide);
        for (int32_t near : around)
            OpenSlot(call, slots[static_cast<size_t>(near)], rewards);
    }
    for (const auto& line : BoardLines())
        if (std::all_of(line.begin(), line.end(), [&slots](size_t i) { return IntOf(slots[i], "state") != Closed; }))
            for (size_t i : line)
                slots[i]["has_reward"] = false;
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
    // The stand-in's ranking period never ends: each grade's reward is there until taken once.
    json& ranking = call.account.User()["ranking"];
    if (!ranking.is_object())
        ranking = json::object();
    const auto [rank, grade] = RankAndGrade(call, call.content.Rankings().value("attack_power", json::array()),
                                            "attack_power", call.account.Int("attack_power"));
    const json taken = call.account.Document().value("ranking_reward_grades", json::array());
    ranking["user_reward_avail"] = std::find(taken.begin(), taken.end(), json(grade)) == taken.end();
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
    json ranked = Ranked(call, rankers, "rating");
    // The rankers of rankings.json come after, ranked among the others by rating but in the
    // file's order, as a server may list them: the client sorts what it shows.
    for (const json& listed : call.content.Rankings().value(group ? "group_arena" : "arena", json::array()))
    {
        json ranker = listed;
        const auto [rank, grade] = RankAndGrade(call, ranked, "rating", IntOf(listed, "rating"));
        ranker["rank"] = rank;
        ranker["grade"] = grade;
        ranked.push_back(std::move(ranker));
    }
    return ranked;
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

json DropBingoCoins(AccountCall& call, const char* content)
{
    json dropped = json::array();
    const json& contents = call.content.GameContents();
    if (!contents.contains("bingo_coin") || !contents["bingo_coin"].is_object())
        return dropped;
    const json& period = contents["bingo_coin"];
    // Period times are compared as UTC texts, as the other content periods are.
    const std::string now = UtcNow("%Y-%m-%dT%H:%M:%S");
    const std::string from = period.value("from", std::string()).substr(0, 19);
    const std::string until = period.value("until", std::string()).substr(0, 19);
    const int32_t amount = IntOf(period, content);
    if (from <= now && now < until && amount > 0)
        dropped.push_back(call.account.Grant(ID_Currency::Item, ID_Item::Event_Bingo_Coin, amount));
    return dropped;
}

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
        // The reward of the board's count: the All_bingo_list row at that position, the fixed
        // gold from the ninth board on.
        const int32_t completed = IntOf(board, "completed");
        const auto rows = Tables().GetDataList<Table_All_bingo_list>();
        json rewards = json::array();
        if (completed < AllBingoRows && static_cast<size_t>(completed) < rows.size())
        {
            const auto& row = *rows[static_cast<size_t>(completed)];
            rewards.push_back(call.account.Grant(row.goods_type, row.goods_id, row.goods_count));
        }
        else
            rewards.push_back(call.account.Grant(FixedAllBingoType, 0, FixedAllBingoAmount));
        board["completed"] = completed + 1;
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
        // The ranking's reward by the grade reached, taken once per grade.
        json& ranking = Ranking(call);
        if (!ranking.value("user_reward_avail", false))
            return Fail(ErrorCode::kWrongDataId);
        json rewards = json::array();
        for (const json& entry : call.content.Rankings().value("reward", json::array()))
            if (IntOf(entry, "grade") == IntOf(ranking, "user_grade"))
                rewards = call.account.GrantAll(entry.value("rewards", json::array()));
        json& taken = call.account.Document()["ranking_reward_grades"];
        if (!taken.is_array())
            taken = json::array();
        taken.push_back(IntOf(ranking, "user_grade"));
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
