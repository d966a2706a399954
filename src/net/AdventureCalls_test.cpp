// The world, maze, stage, tower and building calls (ids 51 to 69): their wire shape and replies.

#include <gtest/gtest.h>

#include "net/Packet_BuildingReward.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_DungeonBuffReset.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonRewards.h"
#include "net/Packet_DungeonStart.h"
#include "net/Packet_DungeonTicket.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_StageInfo.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerOpen.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using net_testing::Make;
// Checks the packets at three levels. A table compares each call's id, method, path, unset request
// body and reply members; further tests fill in request records and compare the exact JSON text;
// the last ones feed reply text to SetResponseJsonText and read the typed result through
// ResponseData. Much of it turns on absent values, which are null, empty or 0 depending on how the
// member is declared.
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Shared by the stage completion and quick battle rows, whose replies have the same members. The
// closing "+ reward members" stands for a common group that is not spelled out; cash and items,
// read in the last test, belong to it.
constexpr const char* StageCompletion =
    "Encrypted: stage, stage_result, level, exp, max_heart, astron_pass, astron_progress, point, daily_point, "
    "daily_play_guild_stage, daily_play_event_stage, formations, research_heroes + reward members";

TEST(AdventureCallsTest, Calls)
{
    // A number given to Make ends up in the path, so Packet_TowerStage(3005) posts to
    // /tower/stages/3005. The bodies are those of untouched packets and so pin each member's
    // default: team_index is 0 for a stage start but null for a quick battle, because only the
    // second can be absent.
    const net_testing::CallCase cases[] = {
        // packet                              id  method path                       body / reply
        {Make<Packet_WorldSearchStart>(2), 51, Post, "/game/worlds/2", R"({"hero_ids":[]})",
         "Encrypted: world, activity"},
        // A sender that set nothing writes `use_cash` as null.
        {Make<Packet_WorldSearchComplete>(2), 52, Post, "/game/worlds/2/complete", R"({"use_cash":null})",
         "Encrypted: tutorial_perks, world, buildings, rewards, search_result + reward members"},
        {Make<Packet_WorldReward>(2), 53, Post, "/game/worlds/2/reward", "", "Encrypted: world, reward + reward members"},
        {Make<Packet_DungeonStart>(), 54, Post, "/dungeon/start", R"({"hero_ids":[]})", "Encrypted: dungeon_token"},
        {Make<Packet_DungeonComplete>(), 55, Post, "/dungeon/complete",
         R"({"star":null,"playtime":null,"token":"","dead_hero_ids":[],"buffs":[]})",
         "Encrypted: dungeon, max_heart, point, daily_point, rewards + reward members"},
        {Make<Packet_DungeonBuffReset>(), 56, Post, "/dungeon/buff-reset", "", "Encrypted: cash"},
        {Make<Packet_DungeonTicket>(), 57, Post, "/dungeon/ticket", "", "Encrypted: dungeon, cash"},
        {Make<Packet_DungeonReset>(), 58, Post, "/dungeon/reset", "", "Encrypted: dungeon, items"},
        {Make<Packet_DungeonRewards>(4), 59, Post, "/dungeon/rewards/4", "", "Encrypted: dungeon, rewards + reward members"},
        {Make<Packet_StageInfo>(), 60, Get, "/stage/v1", "", "Encrypted: stages"},
        {Make<Packet_StageFree>(), 61, Post, "/stage/v1/free", "",
         "Encrypted: rewards, ads_heart, ads_heart_next_regen_seconds + reward members"},
        {Make<Packet_StageStart>(1022), 62, Post, "/stage/v1/1022", R"({"team_index":0})",
         "Encrypted: heart, heart_next_regen_seconds, team_index, stage"},
        // The token starts empty: the request queue fills it as the request leaves.
        {Make<Packet_StageComplete>(1022), 63, Post, "/stage/v1/1022/complete",
         R"({"star":null,"playtime":null,"token":"","skills":[],"final_skill_id":null})", StageCompletion},
        {Make<Packet_StageQuick>(1022), 64, Post, "/stage/v1/1022/quick", R"({"team_index":null})", StageCompletion},
        {Make<Packet_TowerOpen>(3), 65, Post, "/tower/towers/3", "", "Encrypted: pcash, tower_unlocked_ids"},
        {Make<Packet_TowerStage>(3005), 66, Post, "/tower/stages/3005", R"({"team_index":0})", "Encrypted: token"},
        {Make<Packet_TowerStageComplete>(3005), 67, Post, "/tower/stages/3005/complete",
         R"({"star":null,"playtime":null,"token":""})",
         "Encrypted: rewards, tower_result, level, exp, max_heart, point, formations, tower_levels, research_heroes + "
         "reward members"},
        {Make<Packet_BuildingReward>(0), 68, Post, "/buildings/0", "", "Encrypted: activity, rewards + reward members"},
        {Make<Packet_BuildingsFree>(3), 69, Post, "/buildings/3/free", "",
         "Encrypted: ads_reward_ids, rewards + reward members"},
    };
    // The pair is the first and last id of the table, which holds 19 rows without a gap.
    net_testing::ExpectCalls(cases, {51, 69});
}

TEST(AdventureCallsTest, BattleReportsCarryTheResult)
{
    // A maze defeat sends star 0 with both lists empty.
    Packet_DungeonComplete defeat;
    // Star can be absent, so a defeat has to set 0 explicitly; left alone it would go out as null,
    // as playtime does in the victory below.
    defeat.RequestData()->star = 0;
    defeat.RequestData()->playtime = 41;
    defeat.RequestData()->token = "run-1";
    EXPECT_EQ(defeat.RequestJsonText(), R"({"star":0,"playtime":41,"token":"run-1","dead_hero_ids":[],"buffs":[]})");

    Packet_DungeonComplete victory;
    victory.RequestData()->star = 1;
    victory.RequestData()->dead_hero_ids = {1004};
    // Adds one buff record with its defaults, which the next two lines fill in.
    victory.RequestData()->buffs.resize(1);
    victory.RequestData()->buffs[0].buff_type = 2;
    victory.RequestData()->buffs[0].count = 3;
    EXPECT_EQ(victory.RequestJsonText(),
              R"({"star":1,"playtime":null,"token":"","dead_hero_ids":[1004],"buffs":[{"buff_type":2,"count":3}]})");

    Packet_StageComplete stage(1022);
    // This is a handle to the packet's own request record, not a copy: what is written through it
    // shows up in RequestJsonText below.
    auto request = stage.RequestData();
    request->star = 1;
    request->playtime = 95;
    request->skills.resize(2);
    request->skills[0].skill_id = 10011;
    request->skills[0].count = 4;
    // The count of the second skill is left unset on purpose, to show that null is also written
    // inside a nested record.
    request->skills[1].skill_id = 10012;
    request->final_skill_id = 10011;
    EXPECT_EQ(stage.RequestJsonText(),
              R"({"star":1,"playtime":95,"token":"","skills":[{"skill_id":10011,"count":4},)"
              R"({"skill_id":10012,"count":null}],"final_skill_id":10011})");
    // The constructor's id stays readable on the packet; it is part of the path and does not
    // appear in the body.
    EXPECT_EQ(stage.StageId, 1022);
}

// The token sits in a different place in each reply: inside the stage record for a stage, at the
// top level for a tower, and under dungeon_token for the maze.
TEST(AdventureCallsTest, StartRepliesCarryThePlayTokens)
{
    Packet_StageStart start(1022);
    // The heart members are left out here, yet the reply is accepted. The assertion stops the test
    // before a reply that failed to parse is read.
    ASSERT_TRUE(start.SetResponseJsonText(R"({"team_index":2,"stage":{"stage_id":1022,"token":"tok-9"}})"));
    const auto& started = *start.ResponseData();
    EXPECT_EQ(started.heart, 0) << "absent: the plain integer reads 0";
    EXPECT_EQ(started.team_index, 2);
    ASSERT_TRUE(started.stage);
    EXPECT_EQ(started.stage->token, "tok-9");

    Packet_TowerStage tower(3005);
    ASSERT_TRUE(tower.SetResponseJsonText(R"({"token":"tower-tok"})"));
    EXPECT_EQ(tower.ResponseData()->token, "tower-tok");

    Packet_DungeonStart maze;
    // An empty object is still a valid reply, and the missing token reads as empty text rather
    // than as an error.
    ASSERT_TRUE(maze.SetResponseJsonText(R"({})"));
    EXPECT_EQ(maze.ResponseData()->dungeon_token, "");
}

TEST(AdventureCallsTest, CompletionRepliesReadTheirNestedRecords)
{
    Packet_WorldSearchComplete search(2);
    // The empty object in buildings counts as an entry: it yields one record with default values,
    // hence the size of 1 below.
    ASSERT_TRUE(search.SetResponseJsonText(R"({"cash":80,"search_result":{"box_rarity":3},"buildings":[{}]})"));
    const auto& found = *search.ResponseData();
    EXPECT_EQ(found.cash, 80) << "one of the reward members";
    ASSERT_TRUE(found.search_result);
    EXPECT_EQ(found.search_result->box_rarity, 3);
    // A nested optional that was not sent stays without a value, so a reader can tell it from a
    // progress of 0.
    EXPECT_FALSE(found.search_result->progress.has_value());
    EXPECT_EQ(found.buildings.size(), 1u);
    // The reply has no world, but the pointer is set all the same; a non-null world therefore does
    // not prove that the server sent one.
    EXPECT_TRUE(found.world) << "absent: a new record";

    Packet_TowerStageComplete tower(3005);
    // Each entry lacks the member the other one has, so a value carried over from one record to
    // the next would show. The outer level of 12 is likewise kept apart from the nested 5.
    ASSERT_TRUE(tower.SetResponseJsonText(R"({"tower_levels":[{"tower_id":3},{"level":5}],"level":12})"));
    const auto& done = *tower.ResponseData();
    ASSERT_EQ(done.tower_levels.size(), 2u);
    EXPECT_EQ(done.tower_levels[0].tower_id, 3);
    EXPECT_FALSE(done.tower_levels[0].level.has_value()) << "optional integers here";
    EXPECT_EQ(done.tower_levels[1].level, 5);
    EXPECT_EQ(done.level, 12);
    EXPECT_FALSE(done.exp.has_value());

    Packet_StageQuick quick(1022);
    // Mixes the three sources of a completion reply: items from the reward members, exp from the
    // reply's own members and stage_id from the nested stage record.
    ASSERT_TRUE(quick.SetResponseJsonText(R"({"items":[{"item_id":1,"quantity":2}],"exp":40,"stage":{"stage_id":1022}})"));
    EXPECT_EQ(quick.ResponseData()->items.size(), 1u);
    EXPECT_EQ(quick.ResponseData()->exp, 40);
    EXPECT_EQ(quick.ResponseData()->stage->stage_id, 1022);
}

} // namespace
} // namespace Network
