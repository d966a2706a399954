// Replies of the wrong shape: the read fails with one error line naming the packet and the
// member, and leaves no reply record.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserWeeklyMissions.h"
#if defined(GC_DEV_TOOLS)
#include "net/Packet_UserEmergency.h"
#endif
#include "net/Packet_BingoSelectUser.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GuildToken.h"
#include "net/Packet_HouseRunes.h"
#include "net/Packet_RudolfRaceReward.h"
#include "net/Packet_ShopPCashToHeart.h"
#include "net/Packet_UserRankingReward.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;

// Every reply here is valid JSON in which one member has a type or value that its record cannot
// hold. The error line has to name the path down to that member, through nested records
// (group_pvp_user.rating) and list positions (gacha_hero_ids[1]).
TEST(CallReplyErrorsTest, WrongMemberTypeFailsWithOneLine)
{
    struct Case
    {
        MadeCall call;
        const char* reply;
        const char* line;
    };
    // The rows cover different ways to miss a type: a number for a flag or a text, null for a
    // member that is not optional, text for a number, a fraction for an integer, and an object for
    // a list. 4294967296 is 2^32, one more than 32 bits can hold, and must fail rather than wrap
    // to 0.
    const Case cases[] = {
        // packet; reply; the start of its error line
        {Make<Packet_HouseRunes>(1), R"({"is_success":1})", "Packet_HouseRunes reply: is_success"},
        {Make<Packet_GuildToken>(), R"({"lobby_server_token":5})",
         "Packet_GuildToken reply: lobby_server_token"},
        {Make<Packet_ArenaBattle>(), R"({"ticket":null})", "Packet_ArenaBattle reply: ticket"},
        {Make<Packet_GroupArenaBattleComplete>(), R"({"group_pvp_user":{"rating":"high"}})",
         "Packet_GroupArenaBattleComplete reply: group_pvp_user.rating"},
        {Make<Packet_ShopPCashToHeart>(), R"({"heart_next_regen_seconds":1.5})",
         "Packet_ShopPCashToHeart reply: heart_next_regen_seconds"},
        {Make<Packet_GachaFree2>(7), R"({"gacha_hero_ids":[1003,"1004"]})",
         "Packet_GachaFree2 reply: gacha_hero_ids[1]"},
        {Make<Packet_BingoSelectUser>(), R"({"bingo_slot":"4"})", "Packet_BingoSelectUser reply: bingo_slot"},
        {Make<Packet_UserRankingReward>(), R"({"gold":4294967296})", "Packet_UserRankingReward reply: gold"},
        {Make<Packet_RudolfRaceReward>(2), R"({"items":{}})", "Packet_RudolfRaceReward reply: items"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // Created before the good read, so the count of one error below also proves that reading
        // "{}" logs nothing.
        engine::testing::LogRecorder log;
        // Gives the packet a reply record first. Without it, the hasReply() check would pass even
        // if a failed read left the earlier record in place.
        ASSERT_TRUE(c.call.packet->SetResponseJsonText("{}"));
        EXPECT_FALSE(c.call.packet->SetResponseJsonText(c.reply));
        EXPECT_FALSE(c.call.hasReply()) << "nothing is left of the reply, nor of the one before";
        // The two counts work together: exactly one error in total, and that one is the expected
        // line, so neither a second message nor a different one gets through.
        EXPECT_EQ(log.Count("", engine::LogType::Error), 1u);
        EXPECT_EQ(log.Count(c.line, engine::LogType::Error), 1u);
    }
}

// Separates members that count something, where a value below 0 fails the read, from numbers that
// may go below 0, such as a rating change, a reward amount or a subscription's time left. Zero
// must read in both groups.
TEST(CallReplyErrorsTest, NegativeCountsAreUnreadableAndZeroIsNot)
{
    struct Case
    {
        MadeCall call;
        const char* reply;
        const char* line; // the start of its error line; null when the reply reads
    };
    // The check reaches into lists and nested records, as in updated_heroes[0].soul. The same
    // member name can follow different rules by record: expires fails at -999999 for a gift but
    // reads at -3 for a subscription. An optional count may be null, as the gold of the developer
    // grant shows, because null is no value and not a negative one.
    const Case cases[] = {
        // Counts, totals and times left of the protocol are never negative.
        {Make<Packet_ArenaBattleRevenge>(), R"({"cash":-999999})", "Packet_ArenaBattleRevenge reply: cash"},
        {Make<Packet_ArenaBattleRevenge>(), R"({"cash":0,"ticket":0})", nullptr},
#if defined(GC_DEV_TOOLS)
        // The reward members as the developer grant answers them; a subscription's time left
        // may be 0 or less: ended.
        {Make<Packet_UserEmergency>(), R"({"items":[{"item_id":30001,"quantity":-999999}]})",
         "Packet_UserEmergency reply: items[0].quantity"},
        {Make<Packet_UserEmergency>(), R"({"gold":-1})", "Packet_UserEmergency reply: gold"},
        {Make<Packet_UserEmergency>(), R"({"gold":null,"cash":7})", nullptr},
        {Make<Packet_UserEmergency>(), R"({"subscriptions":[{"subscription_id":1,"expires":-3}]})", nullptr},
#endif
        {Make<Packet_GiftList>(), R"({"gifts":[{"_id":"a","expires":-999999}]})", "Packet_GiftList reply: gifts[0].expires"},
        {Make<Packet_StageComplete>(101), R"({"stage_result":{"extra_gold":-5}})",
         "Packet_StageComplete reply: stage_result.extra_gold"},
        // Replies that carry the reward members: the base's counts, those of the records in
        // its lists, and the reply's own totals of the player's quantities.
        {Make<Packet_GiftReceive>("g"), R"({"gold":-999999})", "Packet_GiftReceive reply: gold"},
        {Make<Packet_GiftReceive>("g"), R"({"updated_items":[{"item_id":1,"quantity":-5}]})",
         "Packet_GiftReceive reply: updated_items[0].quantity"},
        {Make<Packet_GiftReceive>("g"), R"({"updated_heroes":[{"hero_id":1003,"level":1,"soul":-40}]})",
         "Packet_GiftReceive reply: updated_heroes[0].soul"},
        {Make<Packet_GiftReceive>("g"), R"({"updated_heroes":[{"hero_id":1003,"avatar":-1}]})",
         "Packet_GiftReceive reply: updated_heroes[0].avatar"},
        {Make<Packet_GiftReceive>("g"), R"({"updated_heroes":[{"hero_id":1003,"level":0,"soul":0,"exp":0}]})",
         nullptr},
        {Make<Packet_GuildRaidStagecomplete>(1), R"({"ticket2":-999999})",
         "Packet_GuildRaidStagecomplete reply: ticket2"},
        {Make<Packet_ArenaBattleQuick>(), R"({"point":-1})", "Packet_ArenaBattleQuick reply: point"},
        {Make<Packet_ArenaBattleQuick>(), R"({"daily_point":-1})",
         "Packet_ArenaBattleQuick reply: daily_point"},
        {Make<Packet_DungeonComplete>(), R"({"max_heart":-1})", "Packet_DungeonComplete reply: max_heart"},
        {Make<Packet_StageComplete>(101), R"({"exp":-1})", "Packet_StageComplete reply: exp"},
        {Make<Packet_StageComplete>(101), R"({"daily_play_event_stage":-1})",
         "Packet_StageComplete reply: daily_play_event_stage"},
        {Make<Packet_TowerStageComplete>(1), R"({"point":-1})", "Packet_TowerStageComplete reply: point"},
        {Make<Packet_EventGoal>(1), R"({"goal_point":-1})", "Packet_EventGoal reply: goal_point"},
        {Make<Packet_UserWeeklyMissions>(), R"({"v_pass_point":-1})",
         "Packet_UserWeeklyMissions reply: v_pass_point"},
        {Make<Packet_UserAttendancesDefault>(), R"({"attendance_day":-1})",
         "Packet_UserAttendancesDefault reply: attendance_day"},
        {Make<Packet_StageFree>(), R"({"ads_heart_next_regen_seconds":-1})",
         "Packet_StageFree reply: ads_heart_next_regen_seconds"},
        {Make<Packet_GroupArenaBattleComplete>(), R"({"highest_grade_reward_cash":-1})",
         "Packet_GroupArenaBattleComplete reply: highest_grade_reward_cash"},
        {Make<Packet_ArenaBattleQuick>(), R"({"point":0,"daily_point":0,"ticket":0})", nullptr},
        // A rating change is no count: a lost fight lowers it.
        {Make<Packet_GroupArenaBattleComplete>(), R"({"inc_rating":-8})", nullptr},
        // Reward amounts are not counts: the screens skip those below 1.
        {Make<Packet_StageComplete>(101), R"({"stage_result":{"rewards":[{"type":1,"id":2,"amount":-2}]}})", nullptr},
    };
    for (const Case& c : cases)
    {
        // Labelled by the reply, since line is null for the cases that read.
        SCOPED_TRACE(c.reply);
        engine::testing::LogRecorder log;
        // A null line doubles as the expected outcome: the read must succeed exactly when no error
        // line is given.
        EXPECT_EQ(c.call.packet->SetResponseJsonText(c.reply), c.line == nullptr);
        // Each packet is new here, so this shows that a failed first read creates no record; the
        // test above covers clearing an earlier one.
        EXPECT_EQ(c.call.hasReply(), c.line == nullptr);
        // A reply that reads must also be silent, so the count is 0 and not merely unchecked.
        EXPECT_EQ(log.Count("", engine::LogType::Error), c.line ? 1u : 0u);
        // There is no text to search for when the case expects success.
        if (c.line)
            EXPECT_EQ(log.Count(c.line, engine::LogType::Error), 1u);
    }
}

} // namespace
} // namespace Network
