// Achievements, daily, weekly, guild, stage and event missions, the mailbox and the vault.
//
// The stand-in does not count the player's actions, so a claim checks only that the entry
// exists in its table and was not claimed yet; stage missions also check the stage's victories.

#include <algorithm>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Weekly_mission.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The claims of one mission family: the rows of table T, the list of claimed ids, and
// whether an entry may be claimed beside that.
template <class T> struct Family
{
    json& claimed;
    std::function<bool(const T&)> ready = [](const T&) { return true; };
    std::function<void(const T&)> onClaim = [](const T&) {};
};

// Claims one entry (`id`) or, with none, every entry not claimed yet; the rewards granted.
// None when a single entry cannot be claimed.
template <class T> std::optional<json> Claim(AccountCall& call, Family<T> family, std::optional<int32_t> id)
{
    json rewards = json::array();
    for (const auto& row : Tables().GetDataList<T>())
    {
        if ((id && row->id != *id) || Contains(family.claimed, row->id) || !family.ready(*row))
            continue;
        family.claimed.push_back(row->id);
        family.onClaim(*row);
        rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    }
    if (id && rewards.empty())
        return std::nullopt;
    return rewards;
}

// Daily and weekly missions add their season pass points.
template <class T> StandinReply ClaimActivityMission(AccountCall& call, const char* claimedMember, std::optional<int32_t> id)
{
    json& activity = call.account.User()["activity"];
    Family<T> family{ListOf(activity, claimedMember)};
    family.onClaim = [&](const T& row) {
        call.account.SetInt("v_pass_point", call.account.Int("v_pass_point") + row.veltra_path_reward_pt);
    };
    const std::optional<json> rewards = Claim<T>(call, family, id);
    if (!rewards)
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", *rewards}, {"v_pass_point", call.account.Int("v_pass_point")}, {"activity", activity}});
}

StandinReply ClaimAchievements(AccountCall& call, std::optional<int32_t> id)
{
    json& claimed = ListOf(call.account.User(), "complete_achievements");
    const std::optional<json> rewards = Claim<Table_Achievement>(call, {claimed}, id);
    if (!rewards)
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", *rewards}, {"complete_achievements", claimed}});
}

StandinReply ClaimStageMissions(AccountCall& call, std::optional<int32_t> id)
{
    json& claimed = ListOf(call.account.User(), "complete_stage_missions");
    Family<Table_Mission> family{claimed};
    family.ready = [&](const Table_Mission& row) {
        for (const json& stage : call.account.List("stages"))
            if (IntOf(stage, "stage_id") == row.mission_stage_id)
                return IntOf(stage, "victory") >= 1;
        return false;
    };
    const std::optional<json> rewards = Claim<Table_Mission>(call, family, id);
    if (!rewards)
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", *rewards}, {"complete_stage_missions", claimed}});
}

// The event missions of the account, one per row of the event mission table.
json& EventMissions(AccountCall& call)
{
    json& missions = call.account.List("event_missions");
    for (const auto& row : Tables().GetDataList<Table_Achievement_terms>())
        if (std::none_of(missions.begin(), missions.end(), [&](const json& m) { return IntOf(m, "mission_id") == row->id; }))
            missions.push_back({{"mission_id", row->id}, {"value", 0}, {"completed", false}});
    return missions;
}

StandinReply ClaimEventMissions(AccountCall& call, std::optional<int32_t> id)
{
    json& missions = EventMissions(call);
    json rewards = json::array();
    for (json& mission : missions)
    {
        const auto row = Tables().GetData<Table_Achievement_terms>(IntOf(mission, "mission_id"));
        if (!row || (id && row->id != *id) || mission.value("completed", false))
            continue;
        mission["completed"] = true;
        mission["value"] = std::max(IntOf(mission, "value"), row->achievement_count);
        rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    }
    if (id && rewards.empty())
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", rewards}, {"event_missions", missions}});
}

// Takes the entry `_id` of a list member ("gifts", "vaults") out of the account; its rewards granted.
std::optional<json> TakeEntry(AccountCall& call, const char* listName)
{
    json& list = call.account.List(listName);
    const std::string& id = call.texts.at(0);
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->value("_id", "") == id)
        {
            json rewards = call.account.GrantAll(it->value("rewards", json::array()));
            list.erase(it);
            return rewards;
        }
    return std::nullopt;
}

} // namespace

void RegisterMissionRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/missions/achievements",
                    [](AccountCall& call) { return Ok(json{{"achievements", call.account.List("achievements")}}); });
    AddAccountRoute(table, "POST", "/missions/achievements", [](AccountCall& call) { return ClaimAchievements(call, {}); });
    AddAccountRoute(table, "POST", "/missions/achievements/{}",
                    [](AccountCall& call) { return ClaimAchievements(call, call.ids[0]); });
    AddAccountRoute(table, "POST", "/missions/daily", [](AccountCall& call) {
        return ClaimActivityMission<Table_Daily_mission>(call, "daily_complete_missions", {});
    });
    AddAccountRoute(table, "POST", "/missions/daily/{}", [](AccountCall& call) {
        return ClaimActivityMission<Table_Daily_mission>(call, "daily_complete_missions", call.ids[0]);
    });
    AddAccountRoute(table, "POST", "/missions/daily-guild/{}", [](AccountCall& call) {
        json& activity = call.account.User()["activity"];
        int32_t guildExp = 0;
        Family<Table_Guild_mission> family{ListOf(activity, "daily_guild_complete_missions")};
        family.onClaim = [&](const Table_Guild_mission& row) { guildExp += row.exp; };
        const std::optional<json> rewards = Claim<Table_Guild_mission>(call, family, call.ids[0]);
        if (!rewards)
            return Fail(ErrorCode::kWrongDataId);
        call.account.SetInt("guild_exp", call.account.Int("guild_exp") + guildExp);
        return call.Rewarded(json{{"guild_exp", call.account.Int("guild_exp")}, {"rewards", *rewards}, {"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/missions/weekly", [](AccountCall& call) {
        return ClaimActivityMission<Table_Weekly_mission>(call, "weekly_complete_missions", {});
    });
    AddAccountRoute(table, "POST", "/missions/weekly/{}", [](AccountCall& call) {
        return ClaimActivityMission<Table_Weekly_mission>(call, "weekly_complete_missions", call.ids[0]);
    });
    AddAccountRoute(table, "POST", "/missions/stage-missions", [](AccountCall& call) { return ClaimStageMissions(call, {}); });
    AddAccountRoute(table, "POST", "/missions/stage-missions/{}",
                    [](AccountCall& call) { return ClaimStageMissions(call, call.ids[0]); });
    AddAccountRoute(table, "GET", "/missions/event-missions",
                    [](AccountCall& call) { return Ok(json{{"event_missions", EventMissions(call)}}); });
    AddAccountRoute(table, "POST", "/missions/event-missions", [](AccountCall& call) { return ClaimEventMissions(call, {}); });
    AddAccountRoute(table, "POST", "/missions/event-missions/{}",
                    [](AccountCall& call) { return ClaimEventMissions(call, call.ids[0]); });

    AddAccountRoute(table, "GET", "/gifts", [](AccountCall& call) { return Ok(json{{"gifts", call.account.List("gifts")}}); });
    AddAccountRoute(
        table, "POST", "/gifts/{}",
        [](AccountCall& call) {
            const std::optional<json> rewards = TakeEntry(call, "gifts");
            if (!rewards)
                return Fail(ErrorCode::kWrongDataId);
            return call.Rewarded(json{{"deleted_gift_id", call.texts.at(0)}, {"rewards", *rewards}});
        },
        PathArgs::Text);
    AddAccountRoute(table, "GET", "/vaults", [](AccountCall& call) { return Ok(json{{"vaults", call.account.List("vaults")}}); });
    AddAccountRoute(
        table, "POST", "/vaults/{}",
        [](AccountCall& call) {
            const std::optional<json> rewards = TakeEntry(call, "vaults");
            if (!rewards)
                return Fail(ErrorCode::kWrongDataId);
            return call.Rewarded(json{{"rewards", *rewards}});
        },
        PathArgs::Text);
}

} // namespace standin
