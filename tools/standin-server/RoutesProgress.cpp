// Attendance, goals, account-level rewards, the astron gauge, the season pass, tutorials,
// teams, the welcome-back reward, stories, subscriptions, rewarded videos and the developer
// grant.

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Type_Achievement.h"
#include "net/RecordJson.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Attendance.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Newbie_attandance.h"
#include "tables/Table_Item.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Rest_reward.h"
#include "tables/Table_Story_low.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// What a subscription day and a full astron gauge give: the content pack has no table for
// them.
constexpr int32_t SubscriptionRewardCash = 100;
constexpr int32_t AstronGaugeFull = 10000; // the gauge is kept in ten-thousandths
constexpr int32_t AstronRewardCash = 100;
constexpr int32_t SeasonPassItem = 10003; // owning it opens the premium rewards

// The account's attendance record, made on first use: the newcomer rewards from their table,
// then the "attendance" members of the new-account template. A kind's reward waits once per day.
json& Attendance(AccountCall& call)
{
    json& doc = call.account.Document()["attendance"];
    if (!doc.is_object())
    {
        doc = json::parse(Network::WriteRecordJson(Network::UserAttendanceInfo()).dump());
        json rewards = json::array();
        for (const auto& row : Tables().GetDataList<Table_Newbie_attandance>())
            rewards.push_back({{"type", row->odd_reward_type}, {"id", row->odd_reward_id}, {"amount", row->odd_reward_count}});
        doc["newbie_attendance_info"] = {{"rewards", rewards}};
        doc["goal_day"] = 1;
        // The template may start the attendance members (a period event, goal points).
        const json start = call.content.NewAccount().value("attendance", json::object());
        for (const auto& [member, value] : start.items())
            doc[member] = value;
    }
    const json& claimed = call.account.Document().value("attendance_claimed", json::object());
    for (const char* kind : {"attendance", "newbie_attendance", "period_attendance"})
        doc[std::string(kind) + "_has_reward"] = claimed.value(kind, "") != UtcNow("%Y-%m-%d");
    doc["server_date"] = UtcNow("%Y-%m-%d");
    // The goal event's day counts the account's days from its first attendance record, which
    // the sign-in chain fetches as soon as the account exists: 1 on the first day.
    json& account = call.account.Document();
    if (!account.contains("goal_started_at") || !account["goal_started_at"].is_number_integer())
        account["goal_started_at"] = Now();
    const int64_t age = std::max<int64_t>(0, Now() - account["goal_started_at"].get<int64_t>());
    doc["goal_day"] = static_cast<int32_t>(age / 86400) + 1;
    return doc;
}

// Whether the goal `row` is reached: a visit always, an account level goal at its level, any
// other by the lifetime counter of its kind; never before its day.
bool GoalReached(AccountCall& call, const Table_Goal_event& row, const json& attendance)
{
    if (row.day > IntOf(attendance, "goal_day"))
        return false;
    if (row.achievement_type == static_cast<int32_t>(Type_Achievement::Visit))
        return true;
    if (row.achievement_type == static_cast<int32_t>(Type_Achievement::AccountLevel))
        return call.account.Int("level") >= row.achievement_value;
    return LifetimeCount(call.account, row.achievement_type) >= row.achievement_value;
}

// The attendance reply: the period event's pictures, which the server data names by path
// ("/images/..."), are named on this server as the client reached it, over HTTPS.
json AttendanceReply(AccountCall& call)
{
    json reply = Attendance(call);
    json& period = reply["period_attendance_info"];
    if (!period.is_object())
        return reply;
    const std::string host = HeaderOf(call.request, "Host", "127.0.0.1");
    for (const char* member : {"image_url", "tab_image_url"})
    {
        const std::string url = period.value(member, std::string());
        if (url.starts_with("/"))
            period[member] = "https://" + host + url;
    }
    return reply;
}

// Takes today's reward of one attendance kind: `reward` is the reward of the day reached, or
// none when the kind has no such day.
StandinReply Attend(AccountCall& call, const std::string& kind, const std::optional<json>& reward)
{
    json& attendance = Attendance(call);
    if (!attendance.value(kind + "_has_reward", false) || !reward)
        return Fail(ErrorCode::kWrongDataId);
    const int32_t day = IntOf(attendance, (kind + "_day").c_str()) + 1;
    attendance[kind + "_day"] = day;
    attendance[kind + "_has_reward"] = false;
    call.account.Document()["attendance_claimed"][kind] = UtcNow("%Y-%m-%d");
    json rewards = json::array({call.account.Grant(IntOf(*reward, "type"), IntOf(*reward, "id"), IntOf(*reward, "amount"))});
    return call.Rewarded(json{{kind + "_day", day}, {kind + "_has_reward", false}, {"rewards", rewards}});
}

std::optional<json> DayReward(const json& list, int32_t day)
{
    if (!list.is_array() || day < 1 || static_cast<size_t>(day) > list.size())
        return std::nullopt;
    return list[static_cast<size_t>(day - 1)];
}

// Takes the free or premium reward of a season pass step; a premium reward needs the pass
// (item 10003).
StandinReply PassStep(AccountCall& call, const char* takenMember, const char* rewardMember, bool premium)
{
    if (premium && call.account.ItemCount(SeasonPassItem) < 1)
        return Fail(ErrorCode::kNotEnoughItem);
    const int32_t step = call.ids[0];
    json& taken = call.account.User()[takenMember];
    const json& contents = call.content.GameContents().value("veltra_pass", json::object()).value("contents", json::array());
    const auto content = std::find_if(contents.begin(), contents.end(),
                                      [&](const json& entry) { return IntOf(entry, "id") == step; });
    if (content == contents.end() || Contains(taken, step) || call.account.Int("v_pass_point") < step)
        return Fail(ErrorCode::kWrongDataId);
    taken.push_back(step);
    const json reward = content->value(rewardMember, json::object());
    json rewards = json::array({call.account.Grant(IntOf(reward, "type"), IntOf(reward, "id"), IntOf(reward, "amount"))});
    return call.Rewarded(json{{takenMember, taken}, {"rewards", rewards}});
}

// Grants rows of a level reward table (`account_level`, `reward_type`, `reward_id`, `reward_count`).
template <class Row> json GrantLevelRows(AccountCall& call, int32_t level)
{
    json rewards = json::array();
    for (const auto& row : Tables().GetDataList<Row>())
        if (row->account_level == level)
            rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    return rewards;
}

} // namespace

void RegisterProgressRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/user/attendances", [](AccountCall& call) { return Ok(AttendanceReply(call)); });
    AddAccountRoute(table, "POST", "/user/attendances/default", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Attendance>(IntOf(Attendance(call), "attendance_day") + 1);
        // Odd months give the odd columns, even months the even ones, by the server's clock.
        const bool odd = std::stoi(UtcNow("%m")) % 2 == 1;
        std::optional<json> reward;
        if (row)
            reward = odd ? json{{"type", row->odd_reward_type}, {"id", row->odd_reward_id}, {"amount", row->odd_reward_count}}
                         : json{{"type", row->even_reward_type}, {"id", row->even_reward_id}, {"amount", row->even_reward_count}};
        return Attend(call, "attendance", reward);
    });
    AddAccountRoute(table, "POST", "/user/attendances/newbie", [](AccountCall& call) {
        json& attendance = Attendance(call);
        return Attend(call, "newbie_attendance",
                      DayReward(attendance["newbie_attendance_info"].value("rewards", json::array()),
                                IntOf(attendance, "newbie_attendance_day") + 1));
    });
    AddAccountRoute(table, "POST", "/user/attendances/period", [](AccountCall& call) {
        json& attendance = Attendance(call);
        const json& period = attendance["period_attendance_info"];
        return Attend(call, "period_attendance",
                      period.is_object() ? DayReward(period.value("rewards", json::array()),
                                                     IntOf(attendance, "period_attendance_day") + 1)
                                         : std::nullopt);
    });
    AddAccountRoute(table, "POST", "/user/goal/{}", [](AccountCall& call) {
        json& attendance = Attendance(call);
        const auto row = Tables().GetData<Table_Goal_event>(call.ids[0]);
        if (!row || Contains(attendance["goal_reward_ids"], row->id) || !GoalReached(call, *row, attendance))
            return Fail(ErrorCode::kWrongDataId);
        attendance["goal_reward_ids"].push_back(row->id);
        attendance["goal_point"] = IntOf(attendance, "goal_point") + row->point;
        json rewards = json::array({call.account.Grant(row->reward_type, row->reward_id, row->reward_count)});
        return call.Rewarded(
            json{{"goal_point", attendance["goal_point"]}, {"goal_reward_ids", attendance["goal_reward_ids"]}, {"rewards", rewards}});
    });
    AddAccountRoute(table, "POST", "/user/goal-point/{}", [](AccountCall& call) {
        json& attendance = Attendance(call);
        const int32_t point = call.ids[0];
        if (IntOf(attendance, "goal_point") < point || Contains(attendance["goal_point_ids"], point))
            return Fail(ErrorCode::kWrongDataId);
        json rewards = json::array();
        for (const auto& row : Tables().GetDataList<Table_Goal_event_reward>())
            if (row->point == point)
                rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
        if (rewards.empty())
            return Fail(ErrorCode::kWrongDataId);
        attendance["goal_point_ids"].push_back(point);
        return call.Rewarded(json{{"goal_point_ids", attendance["goal_point_ids"]}, {"rewards", rewards}});
    });
    AddAccountRoute(table, "POST", "/user/level-reward", [](AccountCall& call) {
        // The next level above the last one rewarded that the table rewards and the player reached.
        const int32_t taken = call.account.Int("level_reward");
        int32_t next = 0;
        for (const auto& row : Tables().GetDataList<Table_Account_reward>())
            if (row->account_level > taken && row->account_level <= call.account.Int("level") &&
                (next == 0 || row->account_level < next))
                next = row->account_level;
        if (next == 0)
            return Fail(ErrorCode::kWrongDataId);
        call.account.SetInt("level_reward", next);
        return call.Rewarded(json{{"level_reward", next}, {"rewards", GrantLevelRows<Table_Account_reward>(call, next)}});
    });
    AddAccountRoute(table, "POST", "/user/level-premium-reward/{}", [](AccountCall& call) {
        const int32_t level = call.ids[0];
        json& taken = call.account.User()["level_preward_ids"];
        if (level > call.account.Int("level") || Contains(taken, level))
            return Fail(ErrorCode::kWrongDataId);
        // A package reward is the player's only under a held unlock item (10000 to 10002)
        // whose level range holds the level.
        bool unlocked = false;
        for (int32_t item = 10000; item <= 10002 && !unlocked; ++item)
            if (const auto row = Tables().GetData<Table_Item>(item))
                unlocked = row->value1 <= level && level <= row->value2 && call.account.ItemCount(item) > 0;
        if (!unlocked)
            return Fail(ErrorCode::kWrongDataId);
        json rewards = GrantLevelRows<Table_Package_account_reward>(call, level);
        if (rewards.empty())
            return Fail(ErrorCode::kWrongDataId);
        taken.push_back(level);
        return call.Rewarded(json{{"level_preward_ids", taken}, {"rewards", rewards}});
    });
    AddAccountRoute(table, "POST", "/user/astron-reward", [](AccountCall& call) {
        if (call.account.Int("astron_progress") < AstronGaugeFull)
            return Fail(ErrorCode::kWrongDataId);
        call.account.SetInt("astron_progress", call.account.Int("astron_progress") - AstronGaugeFull);
        call.account.SetInt("cash", call.account.Int("cash") + AstronRewardCash);
        return Ok(json{{"astron_progress", call.account.Int("astron_progress")}, {"cash", call.account.Int("cash")}});
    });
    AddAccountRoute(table, "POST", "/user/veltra-pass/{}",
                    [](AccountCall& call) { return PassStep(call, "v_pass_reward_ids", "reward", false); });
    AddAccountRoute(table, "POST", "/user/veltra-pass-premium/{}",
                    [](AccountCall& call) { return PassStep(call, "v_pass_premium_reward_ids", "preward", true); });
    AddAccountRoute(table, "PUT", "/user/tutorials", [](AccountCall& call) {
        const json tutorials = IntegerList(call.Arg<json>("tutorials", json::array()));
        call.account.User()["tutorials"] = tutorials;
        return Ok(json{{"tutorials", tutorials}});
    });
    AddAccountRoute(table, "POST", "/user/team", [](AccountCall& call) {
        json& teams = call.account.User()["teams"];
        const int32_t index = call.Arg<int32_t>("index", -1);
        const json team = call.Arg<json>("team", json());
        if (!teams.is_array() || index < 0 || static_cast<size_t>(index) >= teams.size() || !team.is_object())
            return Fail(ErrorCode::kWrongDataId);
        // Every slot holds 0 or a heroine the player owns, and no heroine stands twice.
        const json heroIds = IntegerList(team.value("hero_ids", json::array()));
        std::vector<int32_t> seen;
        for (const json& id : heroIds)
        {
            const int32_t heroId = id.get<int32_t>();
            if (heroId == 0)
                continue;
            const json* hero = call.account.Hero(heroId);
            if (!hero || IntOf(*hero, "level") <= 0 || std::find(seen.begin(), seen.end(), heroId) != seen.end())
                return Fail(ErrorCode::kWrongDataId);
            seen.push_back(heroId);
        }
        json& stored = teams[static_cast<size_t>(index)];
        stored["name"] = team.value("name", json()).is_string() ? team["name"] : json("");
        stored["formation_id"] = IntOf(team, "formation_id");
        stored["hero_ids"] = heroIds;
        stored["leader_hero_id"] = IntOf(team, "leader_hero_id");
        stored["attack_power"] = 0;
        return Ok(json{{"teams", teams}});
    });
    AddAccountRoute(table, "POST", "/user/welcome-back-reward", [](AccountCall& call) {
        // The row serves the days away (row k for k days, the last for more); the stamina is
        // always given, `select` adds gold (1), arena tickets (2) or ether chips (3).
        const int32_t days = call.account.Int("welcome_back_reward");
        const int32_t select = call.Arg<int32_t>("select", -1);
        const auto rows = Tables().GetDataList<Table_Rest_reward>();
        if (days <= 0 || select < 0 || select > 3 || rows.size() == 0)
            return Fail(ErrorCode::kWrongDataId);
        const auto& row = rows[std::min<size_t>(static_cast<size_t>(days), rows.size()) - 1];
        call.account.SetInt("welcome_back_reward", 0);
        json rewards = json::array({call.account.Grant(ID_Currency::Heart, 0, row->stamina_count)});
        if (select == 1)
            rewards.push_back(call.account.Grant(ID_Currency::Gold, 0, row->gold_count));
        else if (select == 2)
            rewards.push_back(call.account.Grant(ID_Currency::PvPTicket, 0, row->pvpticket_count));
        else if (select == 3)
            rewards.push_back(call.account.Grant(ID_Currency::Item, ID_Item::EtherPiece, row->ether_chip_count));
        return call.Rewarded(json{{"rewards", rewards}, {"welcome_back_reward", 0}});
    });
    AddAccountRoute(table, "POST", "/user/stories/{}", [](AccountCall& call) {
        // The id is an episode's: its own reward is paid, once.
        json& taken = call.account.User()["story_reward_ids"];
        const auto episode = Tables().GetData<Table_Story_low>(call.ids[0]);
        if (!episode || Contains(taken, call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        taken.push_back(call.ids[0]);
        json rewards = json::array();
        if (episode->reward_count > 0)
            rewards.push_back(call.account.Grant(episode->reward_type, episode->reward_id, episode->reward_count));
        return call.Rewarded(json{{"rewards", rewards}, {"story_reward_ids", taken}});
    });
    AddAccountRoute(table, "POST", "/user/subscriptions/{}", [](AccountCall& call) {
        for (json& subscription : call.account.User()["subscriptions"])
            if (IntOf(subscription, "subscription_id") == call.ids[0] && subscription.value("has_reward", false) &&
                IntOf(subscription, "expires") > 0)
            {
                subscription["has_reward"] = false;
                subscription["reward_date"] = UtcNow("%Y-%m-%dT%H:%M:%S+00:00");
                json rewards = json::array({call.account.Grant(ID_Currency::Diamond, 0, SubscriptionRewardCash)});
                return call.Rewarded(json{{"rewards", rewards}});
            }
        return Fail(ErrorCode::kWrongDataId);
    });
    AddAccountRoute(table, "POST", "/user/advertisement", [](AccountCall& call) {
        json& activity = call.account.User()["activity"];
        activity["daily_advertisement"] = IntOf(activity, "daily_advertisement") + 1;
        return Ok(json{{"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/user/emergency", [](AccountCall& call) {
        if (!call.state.Developer())
        {
            StandinReply reply = Fail(static_cast<ErrorCode>(404));
            reply.httpStatus = 404;
            return reply;
        }
        call.account.Grant(call.Arg<int32_t>("type", 0), call.Arg<int32_t>("id", 0), call.Arg<int32_t>("amount", 0));
        return call.Rewarded(json::object());
    });
}

} // namespace standin
