// Achievements, daily, weekly, guild, stage and event missions, the mailbox and the vault.
//
// The account keeps one progress record per kind ("achievements": lifetime, daily and weekly
// counters), raised by the calls the stand-in answers and reset by its clock's day and week.
// A claim takes an entry of its table that is reached and not claimed yet; a stage mission is
// reached by its stage's victories.

#include <algorithm>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "core/Type_Achievement.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Achievement_terms.h"
#include "tables/Table_Character.h"
#include "tables/Table_Daily_mission.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Weekly_mission.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// What a successful call counts: the kinds it raises by one. A stage or tower battle counts
// only when won.
struct Counted
{
    // Method and pattern are compared as whole text with those of the answered call, "{}"
    // included, so an entry counts nothing unless it spells the pattern exactly as the caller
    // passes it.
    const char* method;
    const char* pattern;
    std::vector<int32_t> kinds;
    // Won means a "star" argument above 0; a call without that argument reads as 0 and is not
    // counted.
    bool onlyWon = false;
};

const std::vector<Counted>& CountedCalls()
{
    using A = Type_Achievement;
    // Progress records and mission tables hold a kind as a plain number, so the enum is converted
    // here once for the whole list.
    const auto k = [](A kind) { return static_cast<int32_t>(kind); };
    // Built on the first call and kept for the life of the process, which is why a reference to it
    // can be returned.
    static const std::vector<Counted> calls = {
        {"POST", "/stage/v1/{}/complete", {k(A::AdventureProgress), k(A::StageClear1)}, true},
        {"POST", "/stage/v1/{}/quick", {k(A::AdventureProgress), k(A::StageClear1)}},
        {"POST", "/tower/stages/{}/complete", {k(A::TowerClear)}, true},
        {"POST", "/arena/battle/quick", {k(A::ArenaChallenge)}},
        {"POST", "/heroes/{}/skill", {k(A::SkillTraining)}},
        {"POST", "/heroes/{}/awake", {k(A::Awaken)}},
        {"POST", "/heroes/{}/equipment", {k(A::Enhancement)}},
        {"POST", "/heroes/{}/equipment/enchant", {k(A::Enchantment)}},
        {"POST", "/research/hero/complete", {k(A::ValkyrieProduction)}},
        {"POST", "/user/login", {k(A::Visit)}},
    };
    return calls;
}

// The progress record of `kind`, made when missing.
json& Progress(StandinAccount& account, int32_t kind)
{
    // The returned reference points into the account's own list. A later call that appends a
    // record may move the array's elements, so finish with one record before asking for the next.
    json& records = account.List("achievements");
    for (json& record : records)
        if (IntOf(record, "achievement_type") == kind)
            return record;
    // A new record starts with all three counters at 0, so it needs no reset for the day or week
    // in which it is made.
    records.push_back({{"achievement_type", kind}, {"lifetime", 0}, {"daily", 0}, {"weekly", 0}});
    return records.back();
}

// The counter `member` of `kind`, without making a record.
int32_t Counter(StandinAccount& account, int32_t kind, const char* member)
{
    // A kind that was never counted reads as 0. Checking whether a mission is reached therefore
    // leaves no empty records behind in the account.
    for (const json& record : account.List("achievements"))
        if (IntOf(record, "achievement_type") == kind)
            return IntOf(record, member);
    return 0;
}

int32_t OwnedHeroes(StandinAccount& account)
{
    // The list can hold heroines at level 0; they are not owned yet and are left out of the count.
    const json& heroes = account.List("heroes");
    return static_cast<int32_t>(
        std::count_if(heroes.begin(), heroes.end(), [](const json& hero) { return IntOf(hero, "level") > 0; }));
}

// The claims of one mission family: the rows of table T, the list of claimed ids, and
// whether an entry may be claimed beside that.
template <class T> struct Family
{
    // A reference into the account, not a copy: ids that Claim appends here are the stored record,
    // and stay visible to a caller that puts the same list in its reply.
    json& claimed;
    // A family that sets no condition lets every row not yet claimed be taken.
    std::function<bool(const T&)> ready = [](const T&) { return true; };
    // Runs once for each row claimed, before its reward is granted; used for what a claim gives
    // beside the reward, such as points or experience.
    std::function<void(const T&)> onClaim = [](const T&) {};
};

// Claims one entry (`id`) or, with none, every entry not claimed yet; the rewards granted.
// None when a single entry cannot be claimed.
template <class T> std::optional<json> Claim(AccountCall& call, Family<T> family, std::optional<int32_t> id)
{
    json rewards = json::array();
    for (const auto& row : Tables().GetDataList<T>())
    {
        // The cheap tests come first and `ready` last, so counters are looked up just for rows
        // that could still be claimed.
        if ((id && row->id != *id) || Contains(family.claimed, row->id) || !family.ready(*row))
            continue;
        // The id is noted inside the loop, so a second row with the same id would be skipped by
        // the Contains test above.
        family.claimed.push_back(row->id);
        family.onClaim(*row);
        rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    }
    // The two ways of claiming differ when nothing was ready: asking for id 5 before it is reached
    // gives none, which callers turn into an error, while claiming all gives an empty list and
    // counts as success.
    if (id && rewards.empty())
        return std::nullopt;
    return rewards;
}

// Daily and weekly missions add their season pass points.
template <class T> StandinReply ClaimActivityMission(AccountCall& call, const char* claimedMember, const char* counter,
                                  std::optional<int32_t> id)
{
    // Held by reference, so the claimed list inside it is already up to date when the whole
    // activity goes into the reply.
    json& activity = call.account.User()["activity"];
    Family<T> family{ListOf(activity, claimedMember)};
    // `counter` names the "daily" or "weekly" member, so the same code serves both families. A
    // kind without a record counts as 0.
    family.ready = [&](const T& row) {
        return Counter(call.account, row.achievement_type, counter) >= row.achievement_count;
    };
    // Adds to the stored total row by row, so claiming several at once sums up: from 100 points,
    // rows worth 10 and 20 leave 130.
    family.onClaim = [&](const T& row) {
        call.account.SetInt("v_pass_point", call.account.Int("v_pass_point") + row.veltra_path_reward_pt);
    };
    const std::optional<json> rewards = Claim<T>(call, family, id);
    if (!rewards)
        return Fail(ErrorCode::kWrongDataId);
    // The points are read again here, after the claims, so the client gets the new total.
    return call.Rewarded(json{{"rewards", *rewards}, {"v_pass_point", call.account.Int("v_pass_point")}, {"activity", activity}});
}

StandinReply ClaimAchievements(AccountCall& call, std::optional<int32_t> id)
{
    json& claimed = ListOf(call.account.User(), "complete_achievements");
    Family<Table_Achievement> family{claimed};
    // Measured against the lifetime counter, which the day and week resets leave alone. The
    // heroine count can go down, but a claimed id stays in the list whatever the counter does
    // later.
    family.ready = [&](const Table_Achievement& row) {
        return Counter(call.account, row.achievement_type, "lifetime") >= row.achievement_count;
    };
    const std::optional<json> rewards = Claim<Table_Achievement>(call, family, id);
    if (!rewards)
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", *rewards}, {"complete_achievements", claimed}});
}

StandinReply ClaimStageMissions(AccountCall& call, std::optional<int32_t> id)
{
    json& claimed = ListOf(call.account.User(), "complete_stage_missions");
    Family<Table_Mission> family{claimed};
    // The first record of the mission's stage decides. A stage without a record is not reached,
    // whatever count the row asks for.
    family.ready = [&](const Table_Mission& row) {
        for (const json& stage : call.account.List("stages"))
            if (IntOf(stage, "stage_id") == row.mission_stage_id)
                return IntOf(stage, "victory") >= row.mission_count;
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
    // Adds what is missing and keeps what is there, so it can run on every read, count and claim.
    // A row new to the table gets a record at value 0 without touching the progress of the others.
    json& missions = call.account.List("event_missions");
    for (const auto& row : Tables().GetDataList<Table_Achievement_terms>())
        if (std::none_of(missions.begin(), missions.end(), [&](const json& m) { return IntOf(m, "mission_id") == row->id; }))
            missions.push_back({{"mission_id", row->id}, {"value", 0}, {"completed", false}});
    return missions;
}

StandinReply ClaimEventMissions(AccountCall& call, std::optional<int32_t> id)
{
    // Fetching the list this way first gives each table row a record, even if the client never
    // asked for the event missions before.
    json& missions = EventMissions(call);
    json rewards = json::array();
    for (json& mission : missions)
    {
        // A record may outlive its table row; the lookup then finds nothing and the mission is
        // skipped.
        const auto row = Tables().GetData<Table_Achievement_terms>(IntOf(mission, "mission_id"));
        // Only a mission that is open, reached and not yet taken gives its reward.
        if (!row || (id && row->id != *id) || mission.value("completed", false) || row->achievement_open != 1 ||
            IntOf(mission, "value") < row->achievement_count)
            continue;
        // Event missions keep their claim in the record itself, not in a separate list of ids as
        // the other families do.
        mission["completed"] = true;
        mission["value"] = std::max(IntOf(mission, "value"), row->achievement_count);
        rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    }
    if (id && rewards.empty())
        return Fail(ErrorCode::kWrongDataId);
    return call.Rewarded(json{{"rewards", rewards}, {"event_missions", missions}});
}

// Whether a mail's expiry (when it has one) has passed.
bool Expired(const json& gift)
{
    // A mail without a whole-number expiry does not expire. The expiry second itself counts as
    // passed: with expires_at 1000, the mail is gone when the clock reads 1000.
    const auto at = gift.find("expires_at");
    return at != gift.end() && at->is_number_integer() && at->get<int64_t>() <= Now();
}

// The mails not yet expired, each with the seconds it has left.
json GiftList(AccountCall& call)
{
    json gifts = json::array();
    // Each mail is copied, so the changes below shape the reply and leave the stored mail with its
    // absolute time.
    for (json gift : call.account.List("gifts"))
    {
        if (Expired(gift))
            continue;
        if (const auto at = gift.find("expires_at"); at != gift.end() && at->is_number_integer())
        {
            // The account stores a point in time and the client gets a duration: expires_at 5000
            // read at 4400 is sent as 600.
            gift["expires"] = at->get<int64_t>() - Now();
            gift.erase("expires_at");
        }
        gifts.push_back(std::move(gift));
    }
    return gifts;
}

// Takes the entry `_id` of a list member ("gifts", "vaults") out of the account; its rewards granted.
// An expired mail is refused like an unknown one.
std::optional<json> TakeEntry(AccountCall& call, const char* listName)
{
    json& list = call.account.List(listName);
    // The id is taken as text, so a route that calls this must be registered with PathArgs::Text.
    const std::string& id = call.texts.at(0);
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->value("_id", "") == id)
        {
            // Refused but not removed: the expired entry stays stored, and GiftList hides it.
            if (Expired(*it))
                return std::nullopt;
            // The grant must come before the erase, since the rewards are read from the entry that
            // the erase destroys.
            json rewards = call.account.GrantAll(it->value("rewards", json::array()));
            list.erase(it);
            // Leaves the loop at once, because the erase has made `it` unusable.
            return rewards;
        }
    return std::nullopt;
}

// The event mission kinds the stand-in counts, as the client's tracker counts them.
namespace event_kind
{
// The values are compared with terms_1 of the event mission table and must agree with it. What the
// row's two parameters mean depends on the kind: here the world and the skill that finished the
// stage.
constexpr int32_t World_Skill = 1;
constexpr int32_t Stage_Skill = 2;
// Parameters: the world and a heroine of the team.
constexpr int32_t World_Character = 100;
constexpr int32_t Stage = 101;
constexpr int32_t Stage_Monster = 102;
// Parameters: the stage and the heroine in a slot, with 0 standing for an empty slot.
constexpr int32_t Stage_Valkyrie = 103;
// This kind and those below it are matched by their first parameter alone: a heroine, or for
// Equipment_Level and Skill_Level the equipment or skill id. All but Character_Enchant set the
// value instead of adding to it.
constexpr int32_t Character_Level = 200;
constexpr int32_t Character_Awaken = 201;
constexpr int32_t Equipment_Level = 202;
constexpr int32_t Character_Enchant = 203;
constexpr int32_t Skill_Level = 204;
} // namespace event_kind

// Raises the event mission records of the rows of one kind whose parameters match: `add` adds
// `n`, otherwise the value becomes `n`; `p2` of nullopt matches any second parameter.
void CountEventKind(AccountCall& call, int32_t kind, int32_t p1, std::optional<int32_t> p2, int32_t n, bool add)
{
    // Makes missing records first, so each matching row below has one to raise.
    json& missions = EventMissions(call);
    for (const auto& row : Tables().GetDataList<Table_Achievement_terms>())
    {
        // The first parameter must match exactly, so a caller with nothing to give for the second
        // passes either 0, which matches rows holding 0, or nullopt, which matches all.
        if (row->terms_1 != kind || row->terms_1_param_1 != p1 || (p2 && row->terms_1_param_2 != *p2))
            continue;
        for (json& mission : missions)
            if (IntOf(mission, "mission_id") == row->id)
            {
                // With a stored value of 3, adding 1 gives 4, while setting a level of 12 gives 12
                // however often it is repeated. The completed flag is not looked at: it stops a
                // second claim, not the counting.
                mission["value"] = add ? IntOf(mission, "value") + n : n;
                break;
            }
    }
}

// A won stage: the world finished with a skill, the skills used, the team's heroines in the
// world and their levels, the stage, its monsters and each slot of the team.
void CountEventStage(AccountCall& call)
{
    using namespace event_kind;
    const auto stage = Tables().GetData<Table_Stage>(call.ids.at(0));
    // A lost battle or an unknown stage counts nothing at all, not even the skills used.
    if (!stage || call.Arg<int32_t>("star", 0) <= 0)
        return;
    CountEventKind(call, World_Skill, stage->world_id, call.Arg<int32_t>("final_skill_id", 0), 1, true);
    // The skills are a list of objects, so they are read from the request's record directly.
    // Reading a missing member of a const json is undefined, so `contains` has to be tested before
    // the index.
    const json& body = call.request.record;
    if (body.is_object() && body.contains("skills") && body["skills"].is_array())
        for (const json& use : body["skills"])
            if (use.is_object())
                CountEventKind(call, Stage_Skill, IntOf(use, "skill_id"), 0, IntOf(use, "count"), true);
    // Keeps one entry per slot, with 0 for an empty or unreadable one, because the last loop of
    // this method counts empty slots too.
    std::vector<int32_t> slots;
    const json& teams = call.account.User()["teams"];
    const int32_t team = call.account.Int("team_index");
    // The index is tested for being negative before the cast, which would otherwise turn -1 into a
    // huge number.
    if (teams.is_array() && team >= 0 && static_cast<size_t>(team) < teams.size())
        for (const json& id : teams[static_cast<size_t>(team)].value("hero_ids", json::array()))
            slots.push_back(id.is_number_integer() ? id.get<int32_t>() : 0);
    for (const int32_t heroId : slots)
    {
        if (heroId <= 0)
            continue;
        CountEventKind(call, World_Character, stage->world_id, heroId, 1, true);
        // The level is set, not added, so winning again at the same level changes nothing.
        if (json* hero = call.account.Hero(heroId))
            CountEventKind(call, Character_Level, heroId, std::nullopt, IntOf(*hero, "level"), false);
    }
    CountEventKind(call, Stage, stage->id, 0, 1, true);
    // Placements are found through the stage's stage_enemy_data, not its id. Each placement row
    // counts one, so an enemy placed three times raises its missions by 3.
    for (const auto& placement : Tables().GetDataList<Table_Stage_enemy_placement>())
        if (placement->stage_id == stage->stage_enemy_data)
            CountEventKind(call, Stage_Monster, placement->enemy_id, 0, 1, true);
    // Runs over all slots, empty ones included: a team of 11, 0, 0 adds 1 to the stage's row for
    // heroine 11 and 2 to its row for heroine 0.
    for (const int32_t heroId : slots)
        CountEventKind(call, Stage_Valkyrie, stage->id, std::max(heroId, 0), 1, true);
}

// A heroine's growth: her level, awakening, equipment levels and skill levels as they stand
// after the call, and one more enchantment when it worked.
void CountEventHeroine(AccountCall& call, std::string_view pattern, const std::optional<json>& reply)
{
    using namespace event_kind;
    const int32_t heroId = call.ids.at(0);
    json* hero = call.account.Hero(heroId);
    // The table row is needed to turn an equipment or skill index into the id that the missions
    // name.
    const auto row = Tables().GetData<Table_Character>(heroId);
    if (hero == nullptr || !row)
        return;
    // The reply is not consulted here or for awakening: the value is set to the heroine's present
    // state, so a call that changed nothing writes the same number again.
    if (pattern == "/heroes/{}/consumable")
        CountEventKind(call, Character_Level, heroId, std::nullopt, IntOf(*hero, "level"), false);
    else if (pattern == "/heroes/{}/awake")
        CountEventKind(call, Character_Awaken, heroId, std::nullopt, IntOf(*hero, "awake"), false);
    else if (pattern == "/heroes/{}/equipment")
    {
        // A missing index becomes -1 and fails the range test below, so nothing is counted.
        const int32_t index = call.Arg<int32_t>("index", -1);
        const json& equips = (*hero)["equips"];
        // The size test guards the index into the heroine's own list, which may be shorter than
        // the two pieces the table names.
        if (reply && reply->value("is_success", false) && (index == 0 || index == 1) && equips.is_array() &&
            equips.size() > static_cast<size_t>(index))
            CountEventKind(call, Equipment_Level, index == 0 ? row->item1_eqip : row->item2_eqip, std::nullopt,
                           IntOf(equips[static_cast<size_t>(index)], "level"), false);
    }
    else if (pattern == "/heroes/{}/skill")
    {
        const int32_t index = call.Arg<int32_t>("skill_index", -1);
        // The order is that of the request's skill_index and of skill_levels: index 2 is the
        // special skill in all three.
        const int32_t skills[] = {row->skill_id, row->skill2_id, row->special_skill_id};
        const json& levels = (*hero)["skill_levels"];
        if (index >= 0 && index < 3 && levels.is_array() && levels.size() > static_cast<size_t>(index))
            CountEventKind(call, Skill_Level, skills[index], std::nullopt,
                           levels[static_cast<size_t>(index)].is_number_integer()
                               ? levels[static_cast<size_t>(index)].get<int32_t>()
                               : 0,
                           false);
    }
    else if (pattern == "/heroes/{}/equipment/enchant" && reply && reply->value("is_success", false))
        CountEventKind(call, Character_Enchant, heroId, std::nullopt, 1, true);
}

} // namespace

void CountEventMissionProgress(AccountCall& call, std::string_view method, std::string_view pattern,
                               const std::optional<json>& reply)
{
    // Event missions advance by actions alone; reading calls leave them as they are.
    if (method != "POST")
        return;
    // The prefix compared in the next branch is exactly 11 characters long, so the number and the
    // text must change together. Heroine calls that CountEventHeroine does not know fall through
    // there without effect.
    if (pattern == "/stage/v1/{}/complete")
        CountEventStage(call);
    else if (pattern.substr(0, 11) == "/heroes/{}/")
        CountEventHeroine(call, pattern, reply);
}

int32_t LifetimeCount(StandinAccount& account, int32_t kind)
{
    // Gives code outside this file, such as the goal event, a read of the counters without access
    // to the records themselves.
    return Counter(account, kind, "lifetime");
}

bool MissionPeriodsAreCurrent(const StandinAccount& account)
{
    // An account without these members reads as empty text, which equals no date, so it counts as
    // out of date until StartMissionPeriods has run.
    const json& document = account.Document();
    return document.value("mission_day", "") == UtcNow("%Y-%m-%d") && document.value("mission_week", "") == UtcNow("%G-W%V");
}

void StartMissionPeriods(StandinAccount& account)
{
    json& document = account.Document();
    // Day and week are each read once, so the value compared is also the value stored, even if
    // midnight passes in between.
    const std::string today = UtcNow("%Y-%m-%d");
    // %G is the year the ISO week belongs to and goes with %V. 30 December 2024 is 2025-W01; with
    // the calendar year it would read 2024-W01 and repeat the name of a week long past.
    const std::string week = UtcNow("%G-W%V");
    // The two are judged apart: a new day in midweek clears the daily counters and keeps the
    // weekly ones, while on a Monday both start over.
    const bool newDay = document.value("mission_day", "") != today;
    const bool newWeek = document.value("mission_week", "") != week;
    if (!newDay && !newWeek)
        return;
    for (json& record : account.List("achievements"))
    {
        if (newDay)
            record["daily"] = 0;
        if (newWeek)
            record["weekly"] = 0;
    }
    // Emptying the claimed list lets the weekly missions be taken again. The test keeps this from
    // creating an activity member in an account that has none.
    if (newWeek && account.User().is_object() && account.User().contains("activity"))
        account.User()["activity"]["weekly_complete_missions"] = json::array();
    // Stored after the resets, so a second call in the same period returns early and does not wipe
    // new progress.
    document["mission_day"] = today;
    document["mission_week"] = week;
}

void CountMissionProgress(AccountCall& call, std::string_view method, std::string_view pattern)
{
    // The loop does not stop at a match, so a call may have several entries.
    for (const Counted& counted : CountedCalls())
    {
        if (method != counted.method || pattern != counted.pattern)
            continue;
        // The quick stage route has no such condition and counts without a star.
        if (counted.onlyWon && call.Arg<int32_t>("star", 0) <= 0)
            continue;
        for (const int32_t kind : counted.kinds)
        {
            json& record = Progress(call.account, kind);
            // One action raises all three counters together; they differ just in when they are
            // reset.
            for (const char* member : {"lifetime", "daily", "weekly"})
                record[member] = IntOf(record, member) + 1;
        }
    }
    // The heroine count is a level, not a tally: it follows the heroines owned.
    const int32_t heroes = OwnedHeroes(call.account);
    // No record is made while there are no heroines, but one that exists is still updated, so the
    // count can fall back to 0. Daily and weekly stay untouched for this kind.
    if (heroes > 0 || Counter(call.account, static_cast<int32_t>(Type_Achievement::Valkyries), "lifetime") > 0)
        Progress(call.account, static_cast<int32_t>(Type_Achievement::Valkyries))["lifetime"] = heroes;
}

void RegisterMissionRoutes(RouteTable& table)
{
    AddAccountRoute(table, "GET", "/missions/achievements",
                    [](AccountCall& call) { return Ok(json{{"achievements", call.account.List("achievements")}}); });
    // The empty braces mean no id, which claims everything that is ready; the route with "{}" in
    // its path passes that one id.
    AddAccountRoute(table, "POST", "/missions/achievements", [](AccountCall& call) { return ClaimAchievements(call, {}); });
    AddAccountRoute(table, "POST", "/missions/achievements/{}",
                    [](AccountCall& call) { return ClaimAchievements(call, call.ids[0]); });
    AddAccountRoute(table, "POST", "/missions/daily", [](AccountCall& call) {
        return ClaimActivityMission<Table_Daily_mission>(call, "daily_complete_missions", "daily", {});
    });
    AddAccountRoute(table, "POST", "/missions/daily/{}", [](AccountCall& call) {
        return ClaimActivityMission<Table_Daily_mission>(call, "daily_complete_missions", "daily", call.ids[0]);
    });
    AddAccountRoute(table, "POST", "/missions/daily-guild/{}", [](AccountCall& call) {
        json& activity = call.account.User()["activity"];
        // Summed by the claim callback and added to the account after a successful claim, so a
        // refused id changes no guild experience.
        int32_t guildExp = 0;
        // No `ready` condition is set, so a guild mission can be taken as soon as it is asked for,
        // once until its id leaves the list.
        Family<Table_Guild_mission> family{ListOf(activity, "daily_guild_complete_missions")};
        family.onClaim = [&](const Table_Guild_mission& row) { guildExp += row.exp; };
        const std::optional<json> rewards = Claim<Table_Guild_mission>(call, family, call.ids[0]);
        if (!rewards)
            return Fail(ErrorCode::kWrongDataId);
        call.account.SetInt("guild_exp", call.account.Int("guild_exp") + guildExp);
        return call.Rewarded(json{{"guild_exp", call.account.Int("guild_exp")}, {"rewards", *rewards}, {"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/missions/weekly", [](AccountCall& call) {
        return ClaimActivityMission<Table_Weekly_mission>(call, "weekly_complete_missions", "weekly", {});
    });
    AddAccountRoute(table, "POST", "/missions/weekly/{}", [](AccountCall& call) {
        return ClaimActivityMission<Table_Weekly_mission>(call, "weekly_complete_missions", "weekly", call.ids[0]);
    });
    AddAccountRoute(table, "POST", "/missions/stage-missions", [](AccountCall& call) { return ClaimStageMissions(call, {}); });
    AddAccountRoute(table, "POST", "/missions/stage-missions/{}",
                    [](AccountCall& call) { return ClaimStageMissions(call, call.ids[0]); });
    // Goes through EventMissions so that the client also sees missions with no progress yet.
    AddAccountRoute(table, "GET", "/missions/event-missions",
                    [](AccountCall& call) { return Ok(json{{"event_missions", EventMissions(call)}}); });
    AddAccountRoute(table, "POST", "/missions/event-missions", [](AccountCall& call) { return ClaimEventMissions(call, {}); });
    AddAccountRoute(table, "POST", "/missions/event-missions/{}",
                    [](AccountCall& call) { return ClaimEventMissions(call, call.ids[0]); });

    AddAccountRoute(table, "GET", "/gifts", [](AccountCall& call) { return Ok(json{{"gifts", GiftList(call)}}); });
    AddAccountRoute(
        table, "POST", "/gifts/{}",
        [](AccountCall& call) {
            const std::optional<json> rewards = TakeEntry(call, "gifts");
            if (!rewards)
                return Fail(ErrorCode::kWrongDataId);
            // Sends the id back so that the reply names the mail that was taken.
            return call.Rewarded(json{{"deleted_gift_id", call.texts.at(0)}, {"rewards", *rewards}});
        },
        PathArgs::Text);
    AddAccountRoute(table, "GET", "/vaults", [](AccountCall& call) { return Ok(json{{"vaults", call.account.List("vaults")}}); });
    AddAccountRoute(
        table, "POST", "/vaults/{}",
        [](AccountCall& call) {
            // A booster in the entry starts (or renews) its subscription; it is no reward.
            json started = json::array();
            // Boosters must be taken out before TakeEntry runs, as that grants whatever rewards
            // the entry still holds.
            for (json& entry : call.account.List("vaults"))
                if (entry.value("_id", "") == call.texts.at(0))
                {
                    json& rewards = entry["rewards"];
                    // Erasing returns the next element, so the iterator advances by itself only
                    // when nothing was removed.
                    for (auto it = rewards.begin(); it != rewards.end();)
                        if (IntOf(*it, "type") == ID_Currency::Booster)
                        {
                            started.push_back(IntOf(*it, "id"));
                            it = rewards.erase(it);
                        }
                        else
                            ++it;
                }
            const std::optional<json> rewards = TakeEntry(call, "vaults");
            if (!rewards)
                return Fail(ErrorCode::kWrongDataId);
            json& subscriptions = call.account.User()["subscriptions"];
            // Also covers an account with no subscriptions yet, whose member is created as null by
            // the access above.
            if (!subscriptions.is_array())
                subscriptions = json::array();
            for (const json& id : started)
            {
                const auto booster = Tables().GetData<Table_Repeat_goods>(id.get<int32_t>());
                // A booster without a row, or with a period of 0 or less, runs for 30 days.
                const int32_t days = booster && booster->period > 0 ? booster->period : 30;
                // The old subscription of the same id is dropped before the new one is added, so
                // there is one per id and a renewal starts a full period without adding the time
                // left.
                for (auto it = subscriptions.begin(); it != subscriptions.end();)
                    it = IntOf(*it, "subscription_id") == id.get<int32_t>() ? subscriptions.erase(it) : it + 1;
                // The expiry is a duration in seconds: 7 days give 604800, 30 days 2592000. With
                // has_reward set, the first subscription reward can be taken right away.
                subscriptions.push_back({{"subscription_id", id}, {"expires", days * 86400}, {"has_reward", true}});
            }
            json reply{{"rewards", *rewards}};
            // The subscriptions are sent only when a booster changed them; other vault entries
            // answer with their rewards alone.
            if (!started.empty())
                reply["subscriptions"] = subscriptions;
            return call.Rewarded(std::move(reply));
        },
        PathArgs::Text);
}

} // namespace standin
