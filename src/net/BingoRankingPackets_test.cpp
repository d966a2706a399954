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
using M = WebRequestMethod;

// Spells out the reply record that "{}" leaves behind, which separates optional members (null)
// from plain ones (0) and shows lists as [] and nested records as {}. For example, the board reset
// has cash=0, whereas the ranking claim has gold=null.
TEST(BingoRankingPacketsTest, CallsTable)
{
    // Shared by the random and the chosen box call, whose replies must have the same shape. It
    // lists items itself, and therefore both rows leave items out of the reward members with
    // AllBut.
    constexpr std::string_view kBoxReply = "bingo_slot=null rewards=[] items=[] bingo={}";
    // A packet whose reply text names no reward member besides the rewards list uses All(), as the
    // board completion does. Rows without that last value belong to replies that are not checked
    // for reward members.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_Bingo>()), 147, M::Get, "/bingo", kNoBody, "bingo={}"},
        {Call(std::make_shared<Packet_BingoSelectCom>()), 148, M::Post, "/bingo/select-com", kNoBody,
         kBoxReply, RewardMembers::AllBut({"items"})},
        {Call<Packet_BingoSelectUser>([](auto& r) { r.slot_index = 4; }), 149, M::Post, "/bingo/select-user",
         R"({"slot_index":4})", kBoxReply, RewardMembers::AllBut({"items"})},
        {Call(std::make_shared<Packet_BingoReset>()), 150, M::Post, "/bingo/reset", kNoBody,
         "cash=0 bingo={}"},
        {Call(std::make_shared<Packet_BingoComplete>()), 151, M::Post, "/bingo/complete", kNoBody,
         "rewards=[] bingo={}", RewardMembers::All()},
        // The ranking list and its reward claim share one path: only the method tells them apart.
        {Call(std::make_shared<Packet_RankingAttackPower>()), 152, M::Get, "/rankings/attack-power", kNoBody,
         "ap_rankers=[]"},
        {Call(std::make_shared<Packet_UserRankingReward>()), 153, M::Post, "/rankings/attack-power", kNoBody,
         "gold=null rewards=[] ranking={}", RewardMembers::AllBut({"gold"})},
        {Call(std::make_shared<Packet_RankingArena>()), 154, M::Get, "/rankings/arena/v1", kNoBody,
         "pvp_rankers=[]"},
        {Call(std::make_shared<Packet_RankingsGroupArena>()), 155, M::Get, "/rankings/group-arena", kNoBody,
         "group_pvp_rankers=[]"},
        {Call(std::make_shared<Packet_RudolfRace>()), 156, M::Get, "/rudolf-race", kNoBody, "rudolf_race={}"},
        {Call(std::make_shared<Packet_RudolfRaceReward>(2)), 157, M::Post, "/rudolf-race/2", kNoBody,
         "rewards=[] items=[] rudolf_race_result={} rudolf_race={}", RewardMembers::AllBut({"items"})},
    };
    // The rows do not depend on one another; each brings its own packet.
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// Feeds partial replies to four packets and checks that given members arrive with their values
// while missing ones take their defaults.
TEST(BingoRankingPacketsTest, RepliesReadIntoTheirRecords)
{
    engine::testing::LogRecorder log;

    Packet_BingoSelectCom random;
    // The nested board is read along with the box number. ASSERT ends the test on a failed read,
    // as there would be no record to look into.
    ASSERT_TRUE(random.SetResponseJsonText(
        R"({"bingo_slot":11,"bingo":{"completed":1,"slots":[{"state":1,"has_reward":true}]},"cash":20})"));
    EXPECT_EQ(random.ResponseData()->bingo_slot, 11) << "the server tells which box it opened";
    EXPECT_EQ(random.ResponseData()->bingo->completed, 1);
    EXPECT_EQ(random.ResponseData()->cash, 20);
    // Reuses the packet on purpose: bingo_slot held 11 a moment ago, so a value left over from the
    // earlier reply would show up in the check below.
    ASSERT_TRUE(random.SetResponseJsonText(R"({"bingo":{}})"));
    EXPECT_EQ(random.ResponseData()->bingo_slot.value_or(0), 0) << "an absent box reads as 0";

    Packet_UserRankingReward claim;
    // gold is a reward member and ranking a nested record; both come from the same flat reply
    // object.
    ASSERT_TRUE(
        claim.SetResponseJsonText(R"({"gold":900,"ranking":{"user_rank":3,"user_reward_avail":false}})"));
    EXPECT_EQ(claim.ResponseData()->gold, 900);
    EXPECT_EQ(claim.ResponseData()->ranking->user_rank, 3);

    Packet_RankingArena arena;
    ASSERT_TRUE(
        arena.SetResponseJsonText(R"({"pvp_rankers":[{"user_id":"u-1","rank":1,"attack_teams":[{}]}]})"));
    // The size has to be settled before element 0 is read, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(arena.ResponseData()->pvp_rankers.size(), 1u);
    EXPECT_EQ(arena.ResponseData()->pvp_rankers[0].attack_teams.size(), 1u) << "the 3v3 ranker record";

    Packet_RudolfRaceReward race(2);
    // Only the race result is sent. The race record itself is left out and must still be there
    // afterwards, built from defaults, so that readers can follow the pointer.
    ASSERT_TRUE(
        race.SetResponseJsonText(R"({"rudolf_race_result":{"race_nid":5,"rudolf_id":2,"multiple":3}})"));
    EXPECT_EQ(race.ResponseData()->rudolf_race_result->multiple, 3);
    ASSERT_TRUE(race.ResponseData()->rudolf_race);
    // Covers the whole test: the recorder was created before the first read.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
