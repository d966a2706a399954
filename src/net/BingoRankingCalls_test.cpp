// The bingo board, ranking and race calls.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "net/Packet_RankingArena.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_RankingsGroupArena.h"
#include "net/Packet_RudolfRace.h"
#include "net/Packet_RudolfRaceReward.h"
#include "net/Packet_UserRankingReward.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Compares the calls as their senders build them, with the reply column naming the members of each
// reply record. The race number 2 is a constructor argument that ends up in the path and not in a
// body, which is why that row expects "/rudolf-race/2" and an empty body.
TEST(BingoRankingCallsTest, Calls)
{
    // The select-user packet is left untouched in this table, so its unset slot_index must go out
    // as null instead of being dropped.
    const CallCase cases[] = {
        // packet as the sender makes it            id  method path                       body / reply
        {Make<Packet_Bingo>(), 147, Get, "/bingo", "", "Encrypted: bingo"},
        {Make<Packet_BingoSelectCom>(), 148, Post, "/bingo/select-com", "",
         "Encrypted: bingo_slot, rewards, bingo + reward members"},
        {Make<Packet_BingoSelectUser>(), 149, Post, "/bingo/select-user", R"({"slot_index":null})",
         "Encrypted: bingo_slot, rewards, bingo + reward members"},
        {Make<Packet_BingoReset>(), 150, Post, "/bingo/reset", "", "Encrypted: cash, bingo"},
        {Make<Packet_BingoComplete>(), 151, Post, "/bingo/complete", "",
         "Encrypted: rewards, bingo + reward members"},
        // The ranking list and its reward claim share one path: only the method tells them apart.
        {Make<Packet_RankingAttackPower>(), 152, Get, "/rankings/attack-power", "", "Encrypted: ap_rankers"},
        {Make<Packet_UserRankingReward>(), 153, Post, "/rankings/attack-power", "",
         "Encrypted: rewards, ranking + reward members"},
        {Make<Packet_RankingArena>(), 154, Get, "/rankings/arena/v1", "", "Encrypted: pvp_rankers"},
        {Make<Packet_RankingsGroupArena>(), 155, Get, "/rankings/group-arena", "",
         "Encrypted: group_pvp_rankers"},
        {Make<Packet_RudolfRace>(), 156, Get, "/rudolf-race", "", "Encrypted: rudolf_race"},
        {Make<Packet_RudolfRaceReward>(2), 157, Post, "/rudolf-race/2", "",
         "Encrypted: rewards, rudolf_race_result, rudolf_race + reward members"},
    };
    // The two numbers are the first and last id of the table, whose rows run from 147 to 157
    // without a gap.
    ExpectCalls(cases, {147, 157});

    // Complements the null in the table: once the sender picks a box, the body carries its index
    // as a plain number.
    EXPECT_EQ(RequestText<Packet_BingoSelectUser>([](auto& r) { r.slot_index = 4; }), R"({"slot_index":4})");
}

TEST(BingoRankingCallsTest, RepliesReadIntoTheirRecords)
{
    engine::testing::LogRecorder log;

    Packet_BingoSelectCom random;
    // cash belongs to the reward members that this reply carries besides its own, so this read
    // covers both groups at once.
    ASSERT_TRUE(random.SetResponseJsonText(
        R"({"bingo_slot":11,"bingo":{"completed":1,"slots":[{"state":1,"has_reward":true}]},"cash":20})"));
    EXPECT_EQ(random.ResponseData()->bingo_slot, 11) << "the server tells which box it opened";
    EXPECT_EQ(random.ResponseData()->bingo->completed, 1);
    EXPECT_EQ(random.ResponseData()->cash, 20);
    // A second read starts afresh: the 11 of the first reply must not survive in bingo_slot, which
    // is empty again and falls back to 0.
    ASSERT_TRUE(random.SetResponseJsonText(R"({"bingo":{}})"));
    EXPECT_EQ(random.ResponseData()->bingo_slot.value_or(0), 0) << "an absent box reads as 0";

    Packet_UserRankingReward claim;
    ASSERT_TRUE(
        claim.SetResponseJsonText(R"({"gold":900,"ranking":{"user_rank":3,"user_reward_avail":false}})"));
    EXPECT_EQ(claim.ResponseData()->gold, 900);
    EXPECT_EQ(claim.ResponseData()->ranking->user_rank, 3);

    Packet_RankingArena arena;
    // The single empty object in attack_teams still counts as one team, filled with defaults, so
    // the list must have size 1.
    ASSERT_TRUE(
        arena.SetResponseJsonText(R"({"pvp_rankers":[{"user_id":"u-1","rank":1,"attack_teams":[{}]}]})"));
    // Stops the test here if the list is empty, before element 0 is used.
    ASSERT_EQ(arena.ResponseData()->pvp_rankers.size(), 1u);
    EXPECT_EQ(arena.ResponseData()->pvp_rankers[0].attack_teams.size(), 1u) << "the 3v3 ranker record";

    Packet_RudolfRaceReward race(2);
    ASSERT_TRUE(
        race.SetResponseJsonText(R"({"rudolf_race_result":{"race_nid":5,"rudolf_id":2,"multiple":3}})"));
    EXPECT_EQ(race.ResponseData()->rudolf_race_result->multiple, 3);
    // The reply did not mention rudolf_race, yet the pointer must be set: an absent record member
    // is a default record, not null.
    ASSERT_TRUE(race.ResponseData()->rudolf_race);
    // Absent members are no error, so none of the partial replies above may have logged one.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
