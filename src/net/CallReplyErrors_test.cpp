// Replies of the wrong shape: the read fails with one error line naming the packet and the
// member, and leaves no reply record.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_ArenaBattle.h"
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

TEST(CallReplyErrorsTest, WrongMemberTypeFailsWithOneLine)
{
    struct Case
    {
        MadeCall call;
        const char* reply;
        const char* line;
    };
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
        engine::testing::LogRecorder log;
        ASSERT_TRUE(c.call.packet->SetResponseJsonText("{}"));
        EXPECT_FALSE(c.call.packet->SetResponseJsonText(c.reply));
        EXPECT_FALSE(c.call.hasReply()) << "nothing is left of the reply, nor of the one before";
        EXPECT_EQ(log.Count("", engine::LogType::Error), 1u);
        EXPECT_EQ(log.Count(c.line, engine::LogType::Error), 1u);
    }
}

} // namespace
} // namespace Network
