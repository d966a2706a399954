// The guild calls that go over HTTP: the lobby token, attendance, the shared mission's
// reward, donations and the guild raid. Guild membership travels over the lobby socket, whose
// guild state these calls read too: a member's donations raise its lobby guild's experience
// and its raid points the guild's. An account in no lobby guild keeps its experience and raid
// points on itself.

#include <algorithm>
#include <cstdlib>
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

// The point reward of `rows` at the path's threshold, once, when `points` reach it.
template <class Row>
StandinReply PointReward(AccountCall& call, const char* takenList, bool guildPoints)
{
    const int32_t threshold = call.ids[0];
    const auto row = FirstRow<Row>([threshold](const auto& r) { return r.target_pt == threshold; });
    json& raid = Raid(call);
    json& taken = ListOf(raid, takenList);
    const json* guild = guildPoints ? MyGuild(call) : nullptr;
    const int32_t points = guild != nullptr ? IntOf(*guild, "guild_raid_point") : IntOf(raid, "point");
    if (!row || points < threshold || Contains(taken, threshold))
        return Fail(ErrorCode::kWrongDataId);
    taken.push_back(threshold);
    const json rewards = call.account.GrantAll(RewardsOf({{row->reward1_type, row->reward1_id, row->reward1_count},
                                                          {row->reward2_type, row->reward2_id, row->reward2_count},
                                                          {row->reward3_type, row->reward3_id, row->reward3_count},
                                                          {row->reward4_type, row->reward4_id, row->reward4_count},
                                                          {row->reward5_type, row->reward5_id, row->reward5_count}}));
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
    // The buff's next level, priced in guild coins by the table (`buff_meteor`).
    json& levels = call.account.Document()["guild_raid_buffs"];
    if (!levels.is_object())
        levels = json::object();
    const std::string key = std::to_string(call.ids[0]);
    const int32_t next = IntOf(levels, key) + 1;
    const auto row = FirstRow<Table_Guild_buff_info>(
        [&](const auto& r) { return r.buff_id == call.ids[0] && r.buff_lv == next; });
    if (!row)
        return Fail(ErrorCode::kWrongDataId);
    if (const ErrorCode paid = call.account.Pay("guild_coin", row->buff_meteor); paid != ErrorCode::kSuccess)
        return Fail(paid);
    levels[key] = next;
    return Ok(json{{"guild_coin", call.account.Int("guild_coin")}});
}

// The member's raid entry in `guild`, or null.
json* RaidMemberOf(json& guild, const std::string& userId)
{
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

// A won raid battle: the client starts raid battles without asking, so a raid member's try
// is checked and paid here (a member of the guild who is not in its raid reports nothing). A
// stage the guild has not opened is refused; past the day's free tries a
// coin stage costs its guild coins (up to the paid-try limit) and a ticket stage one entry
// ticket. The try and the points are counted and the guild's members get the raid's state.
StandinReply StageComplete(AccountCall& call)
{
    const std::string userId = call.account.Document().value("user_id", std::string());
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
    json* member = RaidMemberOf(*guild, userId);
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
    json members = json::array();
    for (const json& m : ListOf(*guild, "members"))
        members.push_back(m.value("user_id", ""));
    const json raidInfo = {{"guild_raid_season", season},
                           {"guild_raid_point", IntOf(*guild, "guild_raid_point")},
                           {"guild_raid_members", ListOf(*guild, "guild_raid_members")},
                           {"guild_raid_buff_exps", ListOf(*guild, "guild_raid_buff_exps")}};
    QueueLobbyPush(call.state, members, "guild/raid-info", json::array({raidInfo}));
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
    AddAccountRoute(table, "POST", "/guild/attendance", Attendance);
    AddAccountRoute(table, "POST", "/guild/mission-reward", MissionReward);
    AddAccountRoute(table, "POST", "/guild/donations/{}", Donation);
    AddAccountRoute(table, "POST", "/guild-raid/buffs/{}", Buff);
    AddAccountRoute(table, "POST", "/guild-raid/donation", [](AccountCall& call) {
        // Each donated raid ticket adds the raid points of one try.
        const json items = call.Arg<json>("items", json::array());
        if (const ErrorCode paid = call.account.PayItems(items); paid != ErrorCode::kSuccess)
            return Fail(paid);
        int32_t tickets = 0;
        for (const json& stack : items)
            tickets += IntOf(stack, "quantity");
        AddRaidPoints(call, Raid(call), tickets * 100);
        return Ok(json{{"items", call.account.User()["items"]}});
    });
    AddAccountRoute(table, "POST", "/guild-raid/stages/{}/complete", StageComplete);
    AddAccountRoute(table, "POST", "/guild-raid/point-rewards/{}",
                    [](AccountCall& call) { return PointReward<Table_Guild_raid_reward>(call, "point_rewards", false); });
    AddAccountRoute(table, "POST", "/guild-raid/guild-point-rewards/{}",
                    [](AccountCall& call) { return PointReward<Table_Guild_raid_guild_reward>(call, "guild_point_rewards", true); });
}

} // namespace standin
