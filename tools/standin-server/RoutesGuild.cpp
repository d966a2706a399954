// The guild calls that go over HTTP: the lobby token, attendance, the shared mission's
// reward, donations and the guild raid. Guild membership travels over the lobby socket, whose
// guild state these calls read too: a member's donations raise its lobby guild's experience
// and its raid points the guild's. An account in no lobby guild keeps its experience and raid
// points on itself.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinLobby.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "tables/Table_Guild_attendance.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_donation.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The lobby token is a sign-in secret like the credential: the account keeps its digest.
constexpr size_t LobbyTokenBytes = 24;

// The lobby guild of the calling account, or null.
json* MyGuild(AccountCall& call)
{
    return LobbyGuildOf(call.state, call.account.Document().value("user_id", std::string()));
}

// Adds raid points to the account and, in a lobby guild, to the guild and the member's raid entry.
void AddRaidPoints(AccountCall& call, json& raid, int32_t points)
{
    raid["point"] = IntOf(raid, "point") + points;
    json* guild = MyGuild(call);
    if (guild == nullptr)
        return;
    (*guild)["guild_raid_point"] = IntOf(*guild, "guild_raid_point") + points;
    const std::string userId = call.account.Document().value("user_id", std::string());
    for (json& member : ListOf(*guild, "guild_raid_members"))
        if (member.value("_id", "") == userId)
        {
            // The raid entries keep their numbers as texts.
            const std::string before = member.value("point", std::string("0"));
            member["point"] = std::to_string(std::atoi(before.c_str()) + points);
        }
}

json& Raid(AccountCall& call)
{
    json& raid = call.account.Document()["guild_raid"];
    if (!raid.is_object())
        raid = {{"point", 0}, {"point_rewards", json::array()}, {"guild_point_rewards", json::array()}};
    return raid;
}

// A season row's date text (universal time) in seconds since the epoch; 0 when unreadable.
int64_t SeasonTime(const std::string& text)
{
    std::tm utc{};
    if (::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &utc) == nullptr &&
        ::strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &utc) == nullptr)
        return 0;
    return static_cast<int64_t>(::timegm(&utc));
}

std::shared_ptr<const Table_Guild_raid_season_info> SeasonRow(int32_t season)
{
    return FirstRow<Table_Guild_raid_season_info>([season](const auto& r) { return r.id == season; });
}

// The raid season running by the stand-in's clock (the last row whose span holds it); 0 when none.
int32_t RunningSeason()
{
    int32_t season = 0;
    const int64_t now = Now();
    for (const auto& row : Tables().GetDataList<Table_Guild_raid_season_info>())
        if (SeasonTime(row->start_date) <= now && now < SeasonTime(row->end_date))
            season = row->id;
    return season;
}

// The caller's raid entry in its lobby guild; null when it is not a raid member there.
json* RaidEntry(AccountCall& call, json& guild)
{
    const std::string userId = call.account.Document().value("user_id", std::string());
    for (json& member : ListOf(guild, "guild_raid_members"))
        if (member.value("_id", "") == userId)
            return &member;
    return nullptr;
}

// A count the raid entries keep as text.
int32_t TextCount(const json& member, const char* key)
{
    const json& value = member.contains(key) ? member[key] : json();
    if (value.is_number_integer())
        return value.get<int32_t>();
    return value.is_string() ? std::atoi(value.get<std::string>().c_str()) : 0;
}

// Sends the guild's raid values to its members, as the lobby does after each raid change.
void PushRaidInfo(AccountCall& call, const json& guild)
{
    json members = json::array();
    for (const json& member : guild.value("members", json::array()))
        members.push_back(member.value("user_id", ""));
    const json raid = {{"guild_raid_season", IntOf(guild, "guild_raid_season")},
                       {"guild_raid_point", IntOf(guild, "guild_raid_point")},
                       {"guild_raid_members", guild.value("guild_raid_members", json::array())},
                       {"guild_raid_buff_exps", guild.value("guild_raid_buff_exps", json::array())}};
    QueueLobbyPush(call.state, members, "guild/raid-info", json::array({raid}));
}

// What the raid calls read and change: the lobby guild's raid values and the caller's entry
// there, or, for an account in no lobby guild, its own raid record.
struct RaidSeat
{
    json* guild = nullptr; // null: the account's own record
    json* entry = nullptr; // the caller's raid entry (its own record without a guild)
    int32_t season = 0;

    int32_t Points() const { return guild ? TextCount(*entry, "point") : IntOf(*entry, "point"); }
    int32_t GuildPoints() const { return guild ? IntOf(*guild, "guild_raid_point") : IntOf(*entry, "point"); }
    json& Claimed(bool guildRewards) const
    {
        if (guild)
            return ListOf(*entry, guildRewards ? "guild_point_reward_ids" : "point_reward_ids");
        return ListOf(*entry, guildRewards ? "guild_point_rewards" : "point_rewards");
    }
    json& BuffExps() const { return ListOf(guild ? *guild : *entry, "guild_raid_buff_exps"); }
};

// The caller's seat; none for a member of a lobby guild who is not in its raid.
std::optional<RaidSeat> SeatOf(AccountCall& call)
{
    RaidSeat seat;
    if (json* guild = MyGuild(call))
    {
        seat.guild = guild;
        seat.entry = RaidEntry(call, *guild);
        if (seat.entry == nullptr)
            return std::nullopt;
        seat.season = IntOf(*guild, "guild_raid_season");
        return seat;
    }
    seat.entry = &Raid(call);
    seat.season = RunningSeason();
    return seat;
}

// The point reward of the season's rows at the path's threshold, once, when the points reach
// it; a guild reward only once the season has ended by the stand-in's clock.
template <class Row> StandinReply PointReward(AccountCall& call, bool guildReward)
{
    const int32_t threshold = call.ids[0];
    const auto seat = SeatOf(call);
    if (!seat)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t season = seat->season;
    const auto row = FirstRow<Row>([&](const auto& r) { return r.season_id == season && r.target_pt == threshold; });
    json& taken = seat->Claimed(guildReward);
    const int32_t points = guildReward ? seat->GuildPoints() : seat->Points();
    if (!row || points < threshold || Contains(taken, threshold))
        return Fail(ErrorCode::kWrongDataId);
    // A lobby guild's rewards wait for its season's end; an account in no lobby guild keeps
    // its own record, as before.
    if (guildReward && seat->guild)
    {
        const auto seasonRow = SeasonRow(season);
        if (!seasonRow || Now() < SeasonTime(seasonRow->end_date))
            return Fail(ErrorCode::kWrongDataId);
    }
    taken.push_back(threshold);
    const json rewards = call.account.GrantAll(RewardsOf({{row->reward1_type, row->reward1_id, row->reward1_count},
                                                          {row->reward2_type, row->reward2_id, row->reward2_count},
                                                          {row->reward3_type, row->reward3_id, row->reward3_count},
                                                          {row->reward4_type, row->reward4_id, row->reward4_count},
                                                          {row->reward5_type, row->reward5_id, row->reward5_count}}));
    if (seat->guild)
        PushRaidInfo(call, *seat->guild);
    return call.Rewarded(json{{"rewards", rewards}});
}

StandinReply Attendance(AccountCall& call)
{
    json& activity = ObjectOf(call.account.User(), "activity");
    if (activity.value("guild_attendance_reward", false))
        return Fail(ErrorCode::kWrongDataId);
    // The reward grows with the days attended, up to the table's last row.
    const auto rows = Tables().GetDataList<Table_Guild_attendance>();
    std::shared_ptr<const Table_Guild_attendance> row;
    for (const auto& candidate : rows)
        if (candidate->count <= call.account.Int("guild_attendance") + 1)
            row = candidate;
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    activity["guild_attendance_reward"] = true;
    call.account.SetInt("guild_attendance", call.account.Int("guild_attendance") + 1);
    const json rewards = call.account.GrantAll(RewardsOf({{ID_Currency::Gold, 0, row->gold},
                                                          {ID_Currency::GuildCoin, 0, row->guild_coin_count},
                                                          {row->dia > 0 ? ID_Currency::Diamond : 0, 0, row->dia}}));
    return call.Rewarded(json{{"activity", activity}, {"rewards", rewards}});
}

StandinReply MissionReward(AccountCall& call)
{
    json& activity = ObjectOf(call.account.User(), "activity");
    if (activity.value("guild_mission_reward", false))
        return Fail(ErrorCode::kWrongDataId);
    // The personal share of every shared mission the guild completed today.
    json rewards = json::array();
    const json completed = ListOf(activity, "daily_guild_complete_missions");
    for (const auto& row : Tables().GetDataList<Table_Guild_mission>())
        if (Contains(completed, row->id))
            rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    activity["guild_mission_reward"] = true;
    return call.Rewarded(json{{"activity", activity}, {"rewards", rewards}});
}

StandinReply Donation(AccountCall& call)
{
    const auto row = FirstRow<Table_Guild_donation>([&](const auto& r) { return r.donation_id == call.ids[0]; });
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    // The day's donations are achievement kind 39, whose daily count starts again each server day.
    constexpr int32_t DonationKind = 39;
    const int32_t limit = call.Setting("guild_daily_donation_limit");
    const auto record = [&]() -> json* {
        for (json& r : call.account.List("achievements"))
            if (IntOf(r, "achievement_type") == DonationKind)
                return &r;
        return nullptr;
    };
    if (limit > 0 && record() != nullptr && IntOf(*record(), "daily") >= limit)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.PayKind(row->donation_item, row->donation_item_id, row->donation_item_count);
        paid != ErrorCode::kSuccess)
        return Fail(paid);
    CountAchievement(call.account, DonationKind);
    const std::string userId = call.account.Document().value("user_id", std::string());
    if (json* guild = MyGuild(call))
    {
        (*guild)["total_exp"] = IntOf(*guild, "total_exp") + row->reward_guildexp;
        json members = json::array();
        for (json& member : ListOf(*guild, "members"))
        {
            members.push_back(member.value("user_id", ""));
            if (member.value("user_id", "") == userId)
                member["guild_exp"] = IntOf(member, "guild_exp") + row->reward_guildexp;
        }
        // The members see the guild's new total and the donation in the feed.
        QueueLobbyPush(call.state, members, "guild:total_exp", json::array({IntOf(*guild, "total_exp")}));
        const json entry = MakeLobbyHistory(*guild, userId, "donation", "", std::to_string(row->donation_id));
        QueueLobbyPush(call.state, members, "guild-history", json::array({entry}));
    }
    call.account.SetInt("guild_exp", call.account.Int("guild_exp") + row->reward_guildexp);
    call.account.SetInt("guild_total_exp", call.account.Int("guild_total_exp") + row->reward_guildexp);
    const json rewards = json::array({call.account.Grant(ID_Currency::GuildCoin, 0, row->reward_guildcoin)});
    return Ok(json{{"rewards", rewards},
                   {"cash", call.account.Int("cash")},
                   {"gold", call.account.Int("gold")},
                   {"guild_exp", call.account.Int("guild_exp")},
                   {"guild_coin", call.account.Int("guild_coin")},
                   {"updated_achievements", json::array({*record()})}});
}

StandinReply Buff(AccountCall& call)
{
    // A donation adds the price in guild coins to the buff's experience, up to its top level
    // by the season's rows.
    const int32_t buffId = call.ids[0];
    const auto seat = SeatOf(call);
    if (!seat)
        return Fail(ErrorCode::kWrongDataId);
    // The experience of the top level: the season's rows of the buff, five levels at most.
    constexpr int32_t TopLevel = 5;
    int64_t needed = 0;
    int32_t levels = 0;
    for (const auto& row : Tables().GetDataList<Table_Guild_buff_info>())
        if (row->season_id == seat->season && row->buff_id == buffId && levels < TopLevel)
        {
            needed += row->buff_meteor;
            ++levels;
        }
    if (levels == 0)
        return Fail(ErrorCode::kWrongDataId);
    json& exps = seat->BuffExps();
    while (exps.size() < static_cast<size_t>(buffId))
        exps.push_back(0);
    json& exp = exps[static_cast<size_t>(buffId - 1)];
    const int64_t had = exp.is_number_integer() ? exp.get<int64_t>() : 0;
    if (had >= needed)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t price = call.Setting("guild_raid_buff_costs");
    if (price < 1)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("guild_coin", price); paid != ErrorCode::kSuccess)
        return Fail(paid);
    exp = had + price;
    if (seat->guild)
        PushRaidInfo(call, *seat->guild);
    return Ok(json{{"guild_coin", call.account.Int("guild_coin")}});
}

StandinReply TicketDonation(AccountCall& call)
{
    // Each ticket adds the season's points of its kind; only the season's two tickets, at
    // least one, and no more than are held (stacks of one item counted together).
    const auto seat = SeatOf(call);
    const auto season = seat ? SeasonRow(seat->season) : nullptr;
    const json items = call.Arg<json>("items", json::array());
    if (!season || !items.is_array() || items.empty())
        return Fail(ErrorCode::kWrongDataId);
    std::map<int32_t, int32_t> counts;
    for (const json& stack : items)
    {
        const int32_t item = IntOf(stack, "item_id");
        const int32_t quantity = IntOf(stack, "quantity");
        if ((item != season->enter_ticket1_id && item != season->enter_ticket2_id) || quantity < 1)
            return Fail(ErrorCode::kWrongDataId);
        counts[item] += quantity;
    }
    json merged = json::array();
    int32_t points = 0;
    for (const auto& [item, quantity] : counts)
    {
        merged.push_back({{"item_id", item}, {"quantity", quantity}});
        points += quantity * (item == season->enter_ticket1_id ? season->ticket1_reward_pt : season->ticket2_reward_pt);
    }
    if (const ErrorCode paid = call.account.PayItems(merged); paid != ErrorCode::kSuccess)
        return Fail(paid);
    AddRaidPoints(call, Raid(call), points);
    if (seat->guild)
        PushRaidInfo(call, *seat->guild);
    return Ok(json{{"items", call.account.User()["items"]}});
}

// A won raid battle: the client starts raid battles without asking, so a raid member's try
// is checked and paid here (a member of the guild who is not in its raid reports nothing). A
// stage the guild has not opened is refused; past the day's free tries a
// coin stage costs its guild coins (up to the paid-try limit) and a ticket stage one entry
// ticket. The try and the points are counted and the guild's members get the raid's state.
StandinReply StageComplete(AccountCall& call)
{
    json* guild = MyGuild(call);
    if (guild == nullptr)
    {
        // An account in no lobby guild has no raid to check against: the stage's points stay
        // on the account, as its other raid points do.
        const auto row = FirstRow<Table_Guild_raid_info>([&](const auto& r) { return r.stage_id == call.ids[0]; });
        if (!row)
            return Fail(ErrorCode::kWrongDataId);
        AddRaidPoints(call, Raid(call), row->clear_pt);
        const json rewards = json::array({call.account.Grant(ID_Currency::Box, row->reward_id, 1)});
        return call.Rewarded(json{{"rewards", rewards}});
    }
    json* member = RaidEntry(call, *guild);
    if (member == nullptr)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t season = IntOf(*guild, "guild_raid_season");
    // The season's rows in table order: level n is the n-th.
    std::shared_ptr<const Table_Guild_raid_info> row;
    int32_t level = 0;
    for (const auto& candidate : Tables().GetDataList<Table_Guild_raid_info>())
        if (candidate->id == season && ++level == call.ids[0])
        {
            row = candidate;
            break;
        }
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    if (IntOf(*guild, "guild_raid_point") < row->condition_count)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t plays = TextCount(*member, "play_count");
    const int32_t paidPlays = TextCount(*member, "limited_stage_play_count");
    if (plays >= call.Setting("guild_raid_stage_free_try"))
    {
        if (row->enter_item_id == 0)
        {
            if (paidPlays >= call.Setting("guild_raid_stage_limit"))
                return Fail(ErrorCode::kWrongDataId);
            if (const ErrorCode paid = call.account.Pay("guild_coin", row->enter_guild_coin);
                paid != ErrorCode::kSuccess)
                return Fail(paid);
            (*member)["limited_stage_play_count"] = std::to_string(paidPlays + 1);
        }
        else if (const ErrorCode paid = call.account.PayKind(ID_Currency::Item, row->enter_item_id, 1);
                 paid != ErrorCode::kSuccess)
            return Fail(paid);
    }
    (*member)["play_count"] = std::to_string(plays + 1);
    AddRaidPoints(call, Raid(call), row->clear_pt);
    const json rewards = json::array({call.account.Grant(ID_Currency::Box, row->reward_id, 1)});
    PushRaidInfo(call, *guild);
    return call.Rewarded(json{{"rewards", rewards},
                              {"guild_coin", call.account.Int("guild_coin")},
                              {"items", call.account.User()["items"]}});
}

} // namespace

void RegisterGuildRoutes(RouteTable& table)
{
    AddAccountRoute(table, "POST", "/guild/token", [](AccountCall& call) {
        // A fresh token per call, replacing the last one: the lobby endpoint accepts the
        // account's latest token.
        const std::string token = RandomHex(LobbyTokenBytes);
        call.account.Document()["lobby_token_sha256"] = Sha256Hex(token);
        return Ok(json{{"lobby_server_token", token}});
    });
    // The lobby token stays open (the lobby's chat signs in with it); the guild's own calls
    // wait for the guild to open.
    AddAccountRoute(table, "POST", "/guild/attendance", WhenOpen(Type_Contents::Guild, Attendance));
    AddAccountRoute(table, "POST", "/guild/mission-reward", WhenOpen(Type_Contents::Guild, MissionReward));
    AddAccountRoute(table, "POST", "/guild/donations/{}", WhenOpen(Type_Contents::Guild, Donation));
    AddAccountRoute(table, "POST", "/guild-raid/buffs/{}", WhenOpen(Type_Contents::Guild, Buff));
    AddAccountRoute(table, "POST", "/guild-raid/donation", WhenOpen(Type_Contents::Guild, TicketDonation));
    AddAccountRoute(table, "POST", "/guild-raid/stages/{}/complete", WhenOpen(Type_Contents::Guild, StageComplete));
    AddAccountRoute(table, "POST", "/guild-raid/point-rewards/{}",
                    WhenOpen(Type_Contents::Guild, [](AccountCall& call) { return PointReward<Table_Guild_raid_reward>(call, false); }));
    AddAccountRoute(table, "POST", "/guild-raid/guild-point-rewards/{}",
                    WhenOpen(Type_Contents::Guild, [](AccountCall& call) { return PointReward<Table_Guild_raid_guild_reward>(call, true); }));
}

} // namespace standin
