// Both arenas. Opponents are the computer players of arena_opponents.json, drawn with the
// server's seeded random; a fight's rating change is fixed (a win gains WinRating, a loss
// costs LossRating, never below 0); grades follow the arena reward tables.

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_reward.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "tables/Table_Pvp_reward.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

constexpr int32_t StartRating = 1000;
constexpr int32_t WinRating = 20;
constexpr int32_t LossRating = 10;
constexpr size_t EnemyCount = 3;
constexpr size_t HistoryLength = 20;
// The coins of a fight: a win, a loss.
constexpr int32_t WinCoins = 20;
constexpr int32_t LossCoins = 5;
// The diamonds of a first climb into a better 3v3 grade.
constexpr int32_t HighestGradeCash = 100;
constexpr size_t TokenBytes = 16;

// What tells the two arenas apart.
struct Arena
{
    bool group;           // the 3v3 arena
    const char* record;   // the reply member of the arena state
    const char* ticket;   // its ticket currency
    const char* coin;     // the coin its fights give
    const char* history;  // the account list of its fights
};

constexpr Arena Single{false, "pvp_user", "ticket", "arena_coin", "arena_histories"};
constexpr Arena Group{true, "group_pvp_user", "ticket2", "arena_coin2", "group_arena_histories"};

// The 1v1 grade: the last reward row whose rating floor the rating reaches.
int32_t SingleGrade(int32_t rating)
{
    int32_t grade = 0;
    for (const auto& row : Tables().GetDataList<Table_Pvp_reward>())
        if (rating >= row->need_pp)
            grade = row->index;
    return grade;
}

// The player's rank among the computer players by rating.
int32_t RankOf(const AccountCall& call, int32_t rating)
{
    int32_t rank = 1;
    for (const json& player : call.content.ArenaOpponents().value("players", json::array()))
        if (IntOf(player, "rating") > rating)
            ++rank;
    return rank;
}

// The 3v3 grade: the first reward row whose top share holds the rank.
int32_t GroupGrade(const AccountCall& call, int32_t rank)
{
    const auto players = static_cast<int32_t>(call.content.ArenaOpponents().value("players", json::array()).size()) + 1;
    for (const auto& row : Tables().GetDataList<Table_Pvp_TtT_reward>())
        if (rank * 100 <= row->min_per * players)
            return row->index;
    return 0;
}

// The 3v3 day's and week's counters, from zero on each new server day and ISO week.
void StartGroupPeriods(AccountCall& call, json& state)
{
    const std::pair<const char*, std::string> periods[] = {{"group_pvp_day", UtcNow("%Y-%m-%d")},
                                                           {"group_pvp_week", UtcNow("%G-W%V")}};
    const std::vector<const char*> members[] = {
        {"daily_play_count", "daily_play_reward", "daily_enemy_refresh", "daily_ticket_purchase"},
        {"weekly_win", "weekly_rating_reward"}};
    for (size_t i = 0; i < 2; ++i)
    {
        json& marker = call.account.Document()[periods[i].first];
        if (!marker.is_string() || marker != periods[i].second)
            for (const char* member : members[i])
                state[member] = 0;
        marker = periods[i].second;
    }
}

// The arena state of the account, made at the start rating when it has none.
json& State(AccountCall& call, const Arena& arena)
{
    json& state = arena.group ? call.account.User()["group_pvp_user"] : call.account.Document()["arena"];
    // The login record carries an empty 3v3 state from the start: the stand-in's own flag
    // tells whether the player has entered the arena.
    json& entered = call.account.Document()[std::string(arena.record) + "_entered"];
    if (!state.is_object() || !entered.is_boolean())
    {
        entered = true;
        state = {{"rating", StartRating}, {"enemies", json::array()}, {"token", ""}};
        if (arena.group)
        {
            state["weekly_rating"] = StartRating;
            state["attack_teams"] = json::array();
            state["defense_teams"] = json::array();
            state["weekly_grade_reward_avail"] = true;
        }
        else
            state["season_reward_avail"] = true;
    }
    if (arena.group)
        StartGroupPeriods(call, state);
    const int32_t rating = IntOf(state, "rating");
    state["rank"] = RankOf(call, rating);
    state["grade"] = arena.group ? GroupGrade(call, IntOf(state, "rank")) : SingleGrade(rating);
    if (arena.group)
    {
        state["weekly_rank"] = RankOf(call, IntOf(state, "weekly_rating"));
        state["weekly_grade"] = GroupGrade(call, IntOf(state, "weekly_rank"));
    }
    else
    {
        state["season_rating"] = rating;
        state["season_rank"] = state["rank"];
        state["season_grade"] = state["grade"];
    }
    return state;
}

// A computer player as an opponent record: the 1v1 arena fights the first of its teams.
json Enemy(const json& player, const Arena& arena)
{
    json enemy = player;
    if (!arena.group && enemy["battle_teams"].is_array() && enemy["battle_teams"].size() > 1)
        enemy["battle_teams"].erase(enemy["battle_teams"].begin() + 1, enemy["battle_teams"].end());
    enemy["battle_result"] = 0;
    return enemy;
}

// Three computer players drawn anew as the opponents, none of them fought yet.
json DrawEnemies(AccountCall& call, const Arena& arena)
{
    json players = call.content.ArenaOpponents().value("players", json::array());
    std::shuffle(players.begin(), players.end(), call.state.Random());
    json enemies = json::array();
    for (size_t i = 0; i < players.size() && i < EnemyCount; ++i)
        enemies.push_back(Enemy(players[i], arena));
    return enemies;
}

// Marks the opponent `userId` of the current set with the result of a fight against it.
void MarkFought(json& state, const std::string& userId, bool win)
{
    if (!state["enemies"].is_array())
        return;
    for (json& enemy : state["enemies"])
        if (enemy.value("user_id", "") == userId)
            enemy["battle_result"] = win ? 1 : 2;
}

StandinReply User(AccountCall& call, const Arena& arena)
{
    json& state = State(call, arena);
    // Both arenas offer a new set, free, when they have none; the 1v1 arena also once every
    // opponent is fought (the 3v3 lobby asks for a new set itself).
    const json& enemies = state["enemies"];
    const bool none = !enemies.is_array() || enemies.empty();
    const bool allFought = none || std::all_of(enemies.begin(), enemies.end(),
                                               [](const json& e) { return IntOf(e, "battle_result") != 0; });
    if (none || (!arena.group && allFought))
        state["enemies"] = DrawEnemies(call, arena);
    return Ok(json{{arena.record, state}});
}

StandinReply Enemies(AccountCall& call, const Arena& arena)
{
    json& state = State(call, arena);
    // The first list of the day is free; each new draw costs the matching gold.
    const char* refreshes = arena.group ? "daily_enemy_refresh" : "daily_arena_enemy_refresh";
    json& counter = arena.group ? state[refreshes] : call.account.User()[refreshes];
    const int32_t used = counter.is_number_integer() ? counter.get<int32_t>() : 0;
    // Both arenas: the day's first two lists are free, then each costs the matching gold times
    // the lists past the first, as the clients show it.
    const int32_t price = call.Setting("arena_matching_gold") * std::max(0, used - 1);
    if (const ErrorCode paid = call.account.Pay("gold", price); paid != ErrorCode::kSuccess)
        return Fail(paid);
    counter = used + 1;
    state["enemies"] = DrawEnemies(call, arena);
    json reply = {{"gold", call.account.Int("gold")}};
    if (!arena.group)
        reply["daily_arena_enemy_refresh"] = counter;
    reply[arena.record] = state;
    return Ok(std::move(reply));
}

StandinReply Teams(AccountCall& call, const Arena& arena)
{
    // The two sides the senders use; any other text names no team.
    const std::string& side = call.texts.at(0);
    if (side != "attack" && side != "defense")
        return Fail(ErrorCode::kWrongDataId);
    json& state = State(call, arena);
    if (arena.group)
    {
        // The three teams in battle order, each with exactly four slot ids (0 for an empty slot).
        const json teams = call.Arg<json>("teams", json::array());
        const auto fourIds = [](const json& team) {
            const auto ids = team.is_object() ? team.find("hero_ids") : team.end();
            return team.is_object() && ids != team.end() && ids->is_array() && ids->size() == 4 &&
                   std::all_of(ids->begin(), ids->end(), [](const json& id) { return id.is_number_integer(); });
        };
        if (!teams.is_array() || teams.size() != 3 || !std::all_of(teams.begin(), teams.end(), fourIds))
            return Fail(ErrorCode::kWrongDataId);
        state[side + "_teams"] = teams;
    }
    else
    {
        const json team = call.Arg<json>("team", json::object());
        if (!team.is_object())
            return Fail(ErrorCode::kWrongDataId);
        state[side + "_team"] = team;
    }
    return Ok(json{{arena.record, state}});
}

// The opponent `enemy_id` among `list`; null when none.
const json* FindEnemy(const json& list, const std::string& userId)
{
    for (const json& enemy : list)
        if (enemy.value("user_id", "") == userId)
            return &enemy;
    return nullptr;
}

// The computer player of a revenge: the winner of a fight in the history.
const json* RevengeEnemy(AccountCall& call, const Arena& arena, const std::string& userId)
{
    for (const json& entry : ListOf(call.account.Document(), arena.history))
        if (!entry.value("win", true) && entry["enemy"].value("user_id", "") == userId)
            return &entry["enemy"];
    return nullptr;
}

// Starts a fight: pays its ticket (a revenge also its diamonds), issues the play token the
// result must carry and remembers the opponent.
StandinReply Start(AccountCall& call, const Arena& arena, bool revenge)
{
    const std::string enemyId = call.Arg<std::string>("enemy_id", "");
    json& state = State(call, arena);
    const json* enemy = revenge ? RevengeEnemy(call, arena, enemyId) : FindEnemy(state["enemies"], enemyId);
    if (enemy == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    // Both prices of a revenge are checked before either is taken: a refusal spends nothing.
    // The diamonds come first, as the client checks them first.
    const int32_t price = revenge ? call.Setting("arena_revenge_cash") : 0;
    if (revenge && call.account.Int("cash") < price)
        return Fail(ErrorCode::kNotEnoughCash);
    if (const ErrorCode paid = call.account.Pay(arena.ticket, 1); paid != ErrorCode::kSuccess)
        return Fail(paid);
    if (revenge)
        call.account.Pay("cash", price);
    state["token"] = RandomHex(TokenBytes);
    const json fought = *enemy;
    call.account.Document()[std::string(arena.record) + "_fight"] = fought;
    // The revenge's opponent is in the returned opponent list, where the client finds it;
    // the control setting "standin_revenge_leave_out" 1 takes it out of the list instead.
    if (revenge)
    {
        const std::string id = fought.value("user_id", "");
        json& list = state["enemies"];
        if (call.Setting("standin_revenge_leave_out") == 1)
        {
            if (list.is_array())
                for (auto it = list.begin(); it != list.end();)
                    it = it->value("user_id", "") == id ? list.erase(it) : it + 1;
        }
        else if (FindEnemy(list, id) == nullptr)
            list.push_back(fought);
    }
    json reply = {{arena.ticket, call.account.Int(arena.ticket)}};
    if (revenge)
        reply["cash"] = call.account.Int("cash");
    reply["point"] = call.account.Int("point");
    reply["daily_point"] = call.account.Int("daily_point");
    reply[arena.record] = state;
    return Ok(std::move(reply));
}

// The end of a fight (or a sweep, which is a won fight): rating, coins and a history entry.
json Settle(AccountCall& call, const Arena& arena, const json& enemy, bool win, const std::string& custom,
            json& rewards)
{
    json& state = State(call, arena);
    const int32_t before = IntOf(state, "rating");
    const int32_t after = std::max(0, before + (win ? WinRating : -LossRating));
    state["rating"] = after;
    if (arena.group)
    {
        state["weekly_rating"] = std::max(0, IntOf(state, "weekly_rating") + (win ? WinRating : -LossRating));
        state["daily_play_count"] = IntOf(state, "daily_play_count") + 1;
        if (win)
            state["weekly_win"] = IntOf(state, "weekly_win") + 1;
    }
    rewards.push_back(call.account.Grant(arena.group ? ID_Currency::Arena3Coin : ID_Currency::PvPCoin, 0,
                                         win ? WinCoins : LossCoins));
    json entry = {{"_id", RandomHex(12)}, {"user_id", call.account.Document()["user_id"]}, {"win", win},
                  {"enemy", enemy},       {"custom", custom}};
    json& history = ListOf(call.account.Document(), arena.history);
    history.insert(history.begin(), entry);
    if (history.size() > HistoryLength)
        history.erase(history.begin() + static_cast<std::ptrdiff_t>(HistoryLength), history.end());
    return after - before;
}

StandinReply Complete(AccountCall& call, const Arena& arena)
{
    json& state = State(call, arena);
    const std::string token = call.Arg<std::string>("token", "");
    json& fight = call.account.Document()[std::string(arena.record) + "_fight"];
    if (token.empty() || token != state.value("token", "") || !fight.is_object())
        return Fail(ErrorCode::kWrongDataId);
    // 1v1: 1 won, 0 lost; 3v3: the rounds won, two of three win the fight.
    const int32_t star = call.Arg<int32_t>("star", 0);
    // A match has three rounds: more rounds won than fought is no result.
    if (star < 0 || star > (arena.group ? 3 : 1))
        return Fail(ErrorCode::kWrongDataId);
    const bool win = arena.group ? star >= 2 : star >= 1;
    const int32_t bestBefore = IntOf(state, "best_grade");
    MarkFought(state, fight.value("user_id", ""), win);
    json rewards = json::array();
    const json change = Settle(call, arena, fight, win, call.Arg<std::string>("custom", ""), rewards);
    state["token"] = "";
    fight = nullptr;
    json reply = {{"rewards", rewards}};
    if (arena.group)
    {
        State(call, arena);
        // A better grade than ever before (a higher grade number) pays its diamonds once.
        const int32_t grade = IntOf(state, "grade");
        if (grade > bestBefore)
        {
            state["best_grade"] = grade;
            state["best_rank"] = state["rank"];
            rewards.push_back(call.account.Grant(ID_Currency::Diamond, 0, HighestGradeCash));
            reply["rewards"] = rewards;
            reply["highest_grade_reward_cash"] = HighestGradeCash;
        }
    }
    reply["inc_rating"] = change;
    reply[arena.record] = State(call, arena);
    return call.Rewarded(std::move(reply));
}

StandinReply Quick(AccountCall& call)
{
    json& state = State(call, Single);
    const json* enemy = FindEnemy(state["enemies"], call.Arg<std::string>("enemy_id", ""));
    if (enemy == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    const json fought = *enemy;
    if (const ErrorCode paid = call.account.Pay("ticket", 1); paid != ErrorCode::kSuccess)
        return Fail(paid);
    json rewards = json::array();
    const json change = Settle(call, Single, fought, true, "", rewards);
    MarkFought(state, fought.value("user_id", ""), true);
    return call.Rewarded(json{{"rewards", rewards},
                              {"point", call.account.Int("point")},
                              {"daily_point", call.account.Int("daily_point")},
                              {"inc_rating", change},
                              {"pvp_user", State(call, Single)}});
}

StandinReply Ticket(AccountCall& call, const Arena& arena)
{
    json& state = State(call, arena);
    json& purchases = arena.group ? state["daily_ticket_purchase"] : call.account.User()["daily_arena_ticket_purchase"];
    const int32_t bought = purchases.is_number_integer() ? purchases.get<int32_t>() : 0;
    const int32_t limit = call.Setting("ticket_purchasable_count");
    if (limit > 0 && bought >= limit)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("cash", call.Setting("ticket_price_cash")); paid != ErrorCode::kSuccess)
        return Fail(paid);
    purchases = bought + 1;
    call.account.SetInt(arena.ticket, call.account.Int(arena.ticket) + 1);
    json reply = {{arena.ticket, call.account.Int(arena.ticket)}, {"cash", call.account.Int("cash")}};
    if (arena.group)
        reply["group_pvp_user"] = state;
    else
        reply["daily_arena_ticket_purchase"] = purchases;
    return Ok(std::move(reply));
}

StandinReply SeasonReward(AccountCall& call)
{
    // The stand-in's season never ends: its reward, by the grade reached, is taken once.
    json& state = State(call, Single);
    if (!state.value("season_reward_avail", false))
        return Fail(ErrorCode::kWrongDataId);
    const int32_t grade = IntOf(state, "season_grade");
    const auto row = FirstRow<Table_Pvp_reward>([grade](const auto& r) { return r.index == grade; });
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    state["season_reward_avail"] = false;
    const json rewards = call.account.GrantAll(RewardsOf({{row->reward_type_1, row->reward_id_1, row->reward_count_1},
                                                          {row->reward_type_2, row->reward_id_2, row->reward_count_2},
                                                          {row->reward_type_3, row->reward_id_3, row->reward_count_3},
                                                          {row->reward_type_4, row->reward_id_4, row->reward_count_4},
                                                          {row->reward_type_5, row->reward_id_5, row->reward_count_5},
                                                          {row->reward_type_6, row->reward_id_6, row->reward_count_6}}));
    return call.Rewarded(json{{"rewards", rewards}, {"pvp_user", state}});
}

StandinReply DailyReward(AccountCall& call)
{
    // The step after the last one claimed, when the day's fights reached it: in order only.
    json& state = State(call, Group);
    for (const auto& row : Tables().GetDataList<Table_Pvp_TtT_reward_daily>())
    {
        if (row->index <= IntOf(state, "daily_play_reward"))
            continue;
        if (row->pvp_play_count > IntOf(state, "daily_play_count"))
            break;
        state["daily_play_reward"] = row->index;
        const json rewards = call.account.GrantAll(
            RewardsOf({{row->daily_reward_type1, row->daily_reward_id_1, row->daily_reward_count1},
                       {row->daily_reward_type2, row->daily_reward_id_2, row->daily_reward_count2},
                       {row->daily_reward_type3, row->daily_reward_id_3, row->daily_reward_count3}}));
        return call.Rewarded(json{{"rewards", rewards}, {"group_pvp_user", state}});
    }
    return Fail(ErrorCode::kWrongDataId);
}

StandinReply WeeklyReward(AccountCall& call)
{
    // The chest after the last one claimed, when the week's wins reached it: in order only.
    // It holds the rows of its package (none for a package without rows).
    json& state = State(call, Group);
    for (const auto& row : Tables().GetDataList<Table_Pvp_TtT_reward_week>())
    {
        if (row->index <= IntOf(state, "weekly_rating_reward"))
            continue;
        if (row->pvp_point > IntOf(state, "weekly_win"))
            break;
        state["weekly_rating_reward"] = row->index;
        json contents = json::array();
        for (const auto& item : Tables().GetDataList<Table_Package_reward>())
            if (item->id == row->week_reward_id && item->reward_type != 0)
                contents.push_back({{"type", item->reward_type}, {"id", item->reward_id}, {"amount", item->reward_count}});
        const json rewards = call.account.GrantAll(contents);
        return call.Rewarded(json{{"rewards", rewards}, {"group_pvp_user", state}});
    }
    return Fail(ErrorCode::kWrongDataId);
}

StandinReply GradeReward(AccountCall& call)
{
    json& state = State(call, Group);
    const int32_t grade = IntOf(state, "weekly_grade");
    const auto row = FirstRow<Table_Pvp_TtT_reward>([grade](const auto& r) { return r.index == grade; });
    if (!state.value("weekly_grade_reward_avail", false) || !row)
        return Fail(ErrorCode::kWrongDataId);
    state["weekly_grade_reward_avail"] = false;
    const json rewards = call.account.GrantAll(
        RewardsOf({{row->week_reward_type_1, row->week_reward_id_1, row->week_reward_count_1},
                   {row->week_reward_type_2, row->week_reward_id_2, row->week_reward_count_2},
                   {row->dia > 0 ? ID_Currency::Diamond : 0, 0, row->dia}}));
    return call.Rewarded(json{{"rewards", rewards}, {"group_pvp_user", state}});
}

void AddArena(RouteTable& table, const Arena& arena, const std::string& base, Type_Contents content)
{
    // Reading the arena record is open to all; playing it waits for the content to open.
    AddAccountRoute(table, "GET", base + "/user", [&arena](AccountCall& call) { return User(call, arena); });
    AddAccountRoute(table, "GET", base + "/histories", [&arena](AccountCall& call) {
        return Ok(json{{"pvp_histories", ListOf(call.account.Document(), arena.history)}});
    });
    AddAccountRoute(table, "POST", base + "/enemies", WhenOpen(content, [&arena](AccountCall& call) { return Enemies(call, arena); }));
    AddAccountRoute(
        table, "POST", base + "/teams/{}", WhenOpen(content, [&arena](AccountCall& call) { return Teams(call, arena); }), PathArgs::Text);
    AddAccountRoute(table, "POST", base + "/battle", WhenOpen(content, [&arena](AccountCall& call) { return Start(call, arena, false); }));
    AddAccountRoute(table, "POST", base + "/battle/revenge",
                    WhenOpen(content, [&arena](AccountCall& call) { return Start(call, arena, true); }));
    AddAccountRoute(table, "POST", base + "/battle/complete", WhenOpen(content, [&arena](AccountCall& call) { return Complete(call, arena); }));
    AddAccountRoute(table, "POST", base + "/ticket", WhenOpen(content, [&arena](AccountCall& call) { return Ticket(call, arena); }));
}

} // namespace

void RegisterArenaRoutes(RouteTable& table)
{
    AddArena(table, Single, "/arena", Type_Contents::PvP);
    AddAccountRoute(table, "POST", "/arena/battle/quick", WhenOpen(Type_Contents::PvP, Quick));
    AddAccountRoute(table, "POST", "/arena/season-reward", WhenOpen(Type_Contents::PvP, SeasonReward));
    AddArena(table, Group, "/group-arena", Type_Contents::PvP3vs3);
    AddAccountRoute(table, "POST", "/group-arena/daily-reward", WhenOpen(Type_Contents::PvP3vs3, DailyReward));
    AddAccountRoute(table, "POST", "/group-arena/weekly-reward", WhenOpen(Type_Contents::PvP3vs3, WeeklyReward));
    AddAccountRoute(table, "POST", "/group-arena/grade-reward", WhenOpen(Type_Contents::PvP3vs3, GradeReward));
}

} // namespace standin
