// Golden round trips of the arena, ranking and guild records: sample replies with absent,
// null, empty and unknown members read, checked and written back in declaration order.

#include "net/GuildInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/ArenaUserInfo.h"
#include "net/GroupArenaRankerInfo.h"
#include "net/GroupArenaUserInfo.h"
#include "net/GuildHistoryInfo.h"
#include "net/PVPHistoryInfo.h"
#include "net/RecordJson.h"
#include "net/SearchGuildInfo.h"

namespace Network
{
namespace
{

using engine::LogType;
using engine::testing::LogRecorder;

// Writes the record, reads that text back as the same type and writes it again; both texts must
// match. The first text is returned so that the caller can compare it with a literal. Comparing
// texts means the record types need no equality operator.
template <typename T> std::string RoundTrip(const T& record)
{
    const std::string text = WriteRecordText(record);
    auto again = ReadRecordText<T>(text);
    EXPECT_TRUE(again);
    // A fatal assertion cannot be used in a function that returns a value, so this check keeps a
    // failed read from being dereferenced.
    if (again)
        EXPECT_EQ(WriteRecordText(*again), text);
    return text;
}

// Reads a guild with nested lists, nulls and members the records do not declare.
TEST(GuildInfoTest, GuildPushRoundTrip)
{
    LogRecorder log;
    // `online` and `chat_channel` are not declared in GuildInfo.h, so they are missing from the
    // text written below. `notice` and `waiting_members` are null and take their defaults, an
    // empty text and an empty list, just as the absent `message` does.
    auto g = ReadRecordText<GuildInfo>(R"({
        "guild_id": "g-1", "owner_id": "u-1", "name": "<color=red>Night</color>", "is_public": true,
        "managers": ["u-2", "u-3"], "user_level": 10, "total_exp": 900,
        "guild_raid_members": [{"_id": "u-1", "name": "Mira", "play_count": "3", "limited_stage_play_count": "0",
                                "point": "12000", "point_reward_ids": [1, 2]}],
        "members": [{"user_id": "u-1", "level": 30, "updated_at": "2020-05-04T10:00:00Z", "online": true}],
        "waiting_members": null, "notice": null, "chat_channel": "x"})");
    ASSERT_TRUE(g);
    // Neither the undeclared members nor the nulls may cause an error line.
    EXPECT_EQ(log.Count("", LogType::Error), 0u);
    ASSERT_EQ(g->guild_raid_members.size(), 1u);
    EXPECT_EQ(g->guild_raid_members[0].play_count, "3") << "a counter sent as text stays text";
    EXPECT_TRUE(g->waiting_members.empty());
    EXPECT_EQ(g->name, "<color=red>Night</color>") << "kept as sent; screens show it without markup";
    // The output follows the declaration order of GC_MEMBERS_GuildInfo, so the raid values come
    // first although the reply began with `guild_id`. Members at their defaults are written too,
    // such as `level` 0 for the raid record. Adding, moving or renaming a member in those lists
    // changes this text.
    EXPECT_EQ(RoundTrip(*g),
              R"({"guild_raid_season":0,"guild_raid_point":0,"guild_raid_members":[{"_id":"u-1","name":"Mira",)"
              R"("level":0,"profile_hero_id":0,"profile_hero_skin_id":0,"play_count":"3",)"
              R"("limited_stage_play_count":"0","point":"12000","point_reward_ids":[1,2],"guild_point_reward_ids":[]}],)"
              R"("guild_raid_buff_exps":[],"guild_id":"g-1","owner_id":"u-1","total_exp":900,)"
              R"("name":"<color=red>Night</color>","message":"","notice":"","managers":["u-2","u-3"],)"
              R"("is_public":true,"user_level":10,"members":[{"user_id":"u-1","name":"","level":30,)"
              R"("profile_hero_id":0,"profile_hero_skin_id":0,"attack_power":0,"guild_exp":0,)"
              R"("updated_at":"2020-05-04T10:00:00Z"}],"waiting_members":[]})");
}

// Covers the smaller guild records, chiefly how each treats a nested record that is null or
// absent.
TEST(GuildInfoTest, RaidPushHistoryAndSearchRoundTrip)
{
    auto raid = ReadRecordText<GuildRaidInfo>(R"({"guild_raid_season":4,"guild_raid_buff_exps":[10,0,5]})");
    ASSERT_TRUE(raid);
    // The 0 inside [10,0,5] is kept, so the entries after it do not move to another position.
    EXPECT_EQ(RoundTrip(*raid),
              R"({"guild_raid_season":4,"guild_raid_point":0,"guild_raid_members":[],"guild_raid_buff_exps":[10,0,5]})");

    auto h = ReadRecordText<GuildHistoryInfo>(
        R"({"_id":"h","source_user":{"user_id":"a","name":"A"},"target_user":null,"action":"chat","message":"hi"})");
    ASSERT_TRUE(h);
    // A null user holds nothing and is written back as null, not as an object full of defaults.
    EXPECT_FALSE(h->target_user);
    EXPECT_EQ(RoundTrip(*h), R"({"_id":"h","source_user":{"user_id":"a","profile_hero_id":0,"profile_hero_skin_id":0,)"
                             R"("name":"A"},"target_user":null,"action":"chat","message":"hi"})");

    // `owner` is left out here, not sent as null, and still ends up empty and is written as null.
    // An absent nested record therefore depends on its declaration: the absent `attack_team` in
    // ArenaStateRoundTrip becomes a new team instead.
    auto s = ReadRecordText<SearchGuildInfo>(R"({"guild_id":"g","member_count":12,"waiting":true})");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->owner) << "a search entry without owner holds none, unlike the lists of GuildInfo";
    EXPECT_EQ(RoundTrip(*s), R"({"user_level":0,"guild_id":"g","owner":null,"name":"","message":"",)"
                             R"("is_public":false,"member_count":12,"total_exp":0,"waiting":true})");
}

// Goes through the deepest nesting in these tests: enemies, their battle teams, the heroes in them
// and the heroes' equipment.
TEST(GuildInfoTest, ArenaStateRoundTrip)
{
    // `attack_team` is absent while `defense_team` is null, so one reply shows both cases. The
    // second hero carries only the id 0.
    auto a = ReadRecordText<ArenaUserInfo>(R"({
        "rating": 1500, "grade": 7, "defense_team": null, "token": "tok",
        "enemies": [{"user_id": "e-1", "name": "Rival", "runes": [{"rune_id": 1, "level": 2}],
                     "battle_teams": [{"formation_id": 3, "leader_hero_id": 9,
                                       "battle_heroes": [{"hero_id": 9, "skill_levels": [1, 1, 1],
                                                          "equips": [{"level": 3, "prefix": 1, "suffix": 2}]},
                                                         {"hero_id": 0}]}],
                     "battle_result": 0}],
        "season_reward_avail": true})");
    ASSERT_TRUE(a);
    // The fatal check comes first because the written text below expects a complete default team
    // here.
    ASSERT_TRUE(a->attack_team) << "absent: a new team";
    EXPECT_FALSE(a->defense_team) << "null: holds nothing";
    // The hero with id 0 stays in the list and is written in full, with empty `skill_levels` and
    // `equips`, so the team still has two entries.
    EXPECT_EQ(RoundTrip(*a),
              R"({"rating":1500,"rank":0,"grade":7,"attack_team":{"name":"","formation_id":0,"hero_ids":[],)"
              R"("leader_hero_id":0,"attack_power":0},"defense_team":null,"enemies":[{"user_id":"e-1","name":"Rival",)"
              R"("level":0,"profile_hero_id":0,"profile_hero_skin_id":0,"rank":0,"rating":0,"grade":0,)"
              R"("runes":[{"rune_id":1,"level":2}],"battle_teams":[{"formation_id":3,"formation_level":0,)"
              R"("leader_hero_id":9,"battle_heroes":[{"hero_id":9,"skin":0,"level":0,"star":0,"awake":0,"upgrade":0,)"
              R"("skill_levels":[1,1,1],"equips":[{"level":3,"prefix":1,"suffix":2}]},{"hero_id":0,"skin":0,"level":0,)"
              R"("star":0,"awake":0,"upgrade":0,"skill_levels":[],"equips":[]}],"attack_power":0}],"guild_name":"",)"
              R"("battle_result":0}],"token":"tok","season_rating":0,"season_rank":0,"season_grade":0,)"
              R"("season_reward_avail":true})");

    // An empty object in a list counts as an entry: two teams come out in the same order, the
    // first all defaults and the second with `hero_ids` [1].
    auto g = ReadRecordText<GroupArenaUserInfo>(R"({"attack_teams":[{},{"hero_ids":[1]}],"weekly_grade_reward_avail":true})");
    ASSERT_TRUE(g);
    EXPECT_EQ(RoundTrip(*g),
              R"({"rating":0,"rank":0,"grade":0,"weekly_rating":0,"weekly_rank":0,"weekly_grade":0,"best_rank":0,)"
              R"("best_grade":0,"attack_teams":[{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,)"
              R"("attack_power":0},{"name":"","formation_id":0,"hero_ids":[1],"leader_hero_id":0,"attack_power":0}],)"
              R"("defense_teams":[],"enemies":[],"token":"","daily_ticket_purchase":0,"daily_enemy_refresh":0,)"
              R"("daily_play_count":0,"daily_play_reward":0,"weekly_win":0,"weekly_rating_reward":0,)"
              R"("weekly_grade_reward_avail":true})");
}

// Covers a battle history entry and two kinds of ranking entry.
TEST(GuildInfoTest, HistoryAndRankingRoundTrip)
{
    // `custom` is a JSON string whose content happens to be JSON. Reading removes the escapes once
    // and goes no further, so the record holds {"IsWin":true} as plain text.
    auto h = ReadRecordText<PVPHistoryInfo>(R"({"_id":"f","win":true,"custom":"{\"IsWin\":true}"})");
    ASSERT_TRUE(h);
    // The reply names no enemy, yet the record holds one, as with an absent `attack_team`.
    ASSERT_TRUE(h->enemy);
    EXPECT_EQ(h->custom, R"({"IsWin":true})") << "the statistics stay one text";

    // The heroes of a ranking team sit under `heroes`, not `battle_heroes`, and are written
    // without `skill_levels` and `equips`.
    auto r = ReadRecordText<GroupArenaRankerInfo>(
        R"({"user_id":"r","rank":1,"attack_teams":[{"formation_id":1,"heroes":[{"hero_id":5,"star":2}]}]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(RoundTrip(*r),
              R"({"user_id":"r","name":"","level":0,"profile_hero_id":0,"profile_hero_skin_id":0,"guild_name":"",)"
              R"("rating":0,"rank":1,"grade":0,"attack_teams":[{"formation_id":1,"formation_level":0,)"
              R"("leader_hero_id":0,"heroes":[{"hero_id":5,"skin":0,"level":0,"star":2,"awake":0,"upgrade":0}],)"
              R"("attack_power":0}]})");

    auto ap = ReadRecordText<APRankerInfo>(R"({"attack_power":123456,"grade":3})");
    ASSERT_TRUE(ap);
    // `rank` was not sent, and its default 0 appears between the two values that were, again in
    // declaration order.
    EXPECT_EQ(RoundTrip(*ap), R"({"user_id":"","name":"","level":0,"profile_hero_id":0,"profile_hero_skin_id":0,)"
                              R"("guild_name":"","attack_power":123456,"rank":0,"grade":3})");
}

} // namespace
} // namespace Network
