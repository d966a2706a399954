// The guild calls that go over HTTP: the lobby token, attendance, donations and the guild raid.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDonation.h"
#include "net/Packet_GuildMissionReward.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "net/Packet_GuildRaidDonation.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_GuildToken.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
using M = WebRequestMethod;

// Each row fixes one packet's wire form: id, method, path and body, along with the reply record as
// it stands after reading an empty JSON object.
TEST(GuildHttpPacketsTest, CallsTable)
{
    // Constructor arguments end up in the path (2 gives "/guild/donations/2"), while the fields
    // set by a lambda form the JSON body. The stage completion appears twice because its
    // `playtime` is optional: 95 is sent as 95, and an unset one is still sent, as null. Its
    // `guild_coin` also reads as null when absent, where the donation reply reads 0.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_GuildToken>()), 99, M::Post, "/guild/token", kNoBody,
         R"(lobby_server_token="")"},
        {Call(std::make_shared<Packet_GuildAttendance>()), 100, M::Post, "/guild/attendance", kNoBody,
         "activity={} rewards=[]", RewardMembers::All()},
        {Call(std::make_shared<Packet_GuildMissionReward>()), 101, M::Post, "/guild/mission-reward", kNoBody,
         "activity={} rewards=[]", RewardMembers::All()},
        {Call(std::make_shared<Packet_GuildDonation>(2)), 102, M::Post, "/guild/donations/2", kNoBody,
         "rewards=[] cash=0 gold=0 guild_exp=0 guild_coin=0 updated_achievements=[]"},
        {Call(std::make_shared<Packet_GuildRaidBuffs>(6)), 103, M::Post, "/guild-raid/buffs/6", kNoBody,
         "guild_coin=0"},
        {Call<Packet_GuildRaidDonation>([](auto& r) { r.items = {{.item_id = 501, .quantity = 4}}; }), 104,
         M::Post, "/guild-raid/donation", R"({"items":[{"item_id":501,"quantity":4}]})", "items=[]"},
        {Call<Packet_GuildRaidStagecomplete>([](auto& r) { r.playtime = 95; }, 3), 105, M::Post,
         "/guild-raid/stages/3/complete", R"({"playtime":95})", "guild_coin=null items=[] rewards=[]",
         RewardMembers::AllBut({"guild_coin", "items"})},
        {Call<Packet_GuildRaidStagecomplete>([](auto&) {}, 3), 105, M::Post, "/guild-raid/stages/3/complete",
         R"({"playtime":null})", "guild_coin=null items=[] rewards=[]",
         RewardMembers::AllBut({"guild_coin", "items"})},
        {Call(std::make_shared<Packet_GuildRaidPointRewards>(3000)), 106, M::Post,
         "/guild-raid/point-rewards/3000", kNoBody, "rewards=[]", RewardMembers::All()},
        {Call(std::make_shared<Packet_GuildRaidGuildPointRewards>(50000)), 107, M::Post,
         "/guild-raid/guild-point-rewards/50000", kNoBody, "rewards=[]", RewardMembers::All()},
    };
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// Feeds filled replies to three packets and checks the values that arrive in their records.
TEST(GuildHttpPacketsTest, RepliesReadIntoTheirRecords)
{
    // Made before the first reply is read, so the count at the end covers all three reads.
    engine::testing::LogRecorder log;

    Packet_GuildToken token;
    ASSERT_TRUE(token.SetResponseJsonText(R"({"lobby_server_token":"t-81f"})"));
    EXPECT_EQ(token.ResponseData()->lobby_server_token, "t-81f");

    Packet_GuildDonation donation(1);
    // `pendant` is not among the members listed for the donation reply in CallsTable, yet the read
    // must succeed.
    ASSERT_TRUE(donation.SetResponseJsonText(
        R"({"cash":90,"gold":1200,"guild_exp":340,"guild_coin":15,)"
        R"("updated_achievements":[{"achievement_type":31,"daily":4}],"pendant":3})"));
    const auto& d = *donation.ResponseData();
    EXPECT_EQ(d.guild_exp, 340);
    EXPECT_EQ(d.guild_coin, 15);
    // Stops the test on a wrong size, since the next line indexes the first element.
    ASSERT_EQ(d.updated_achievements.size(), 1u);
    EXPECT_EQ(d.updated_achievements[0].achievement_type, 31);

    Packet_GuildRaidStagecomplete raid(3);
    ASSERT_TRUE(
        raid.SetResponseJsonText(R"({"guild_coin":40,"ticket":2,"items":[{"item_id":501,"quantity":1}]})"));
    // `guild_coin` belongs to the reply itself, while `ticket` is not in its row in CallsTable and
    // still has to be filled.
    EXPECT_EQ(raid.ResponseData()->guild_coin, 40);
    EXPECT_EQ(raid.ResponseData()->ticket, 2);
    // A reward that the reply leaves out stays without a value, which keeps "not sent" apart from
    // a sent 0.
    EXPECT_FALSE(raid.ResponseData()->gold.has_value());
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
