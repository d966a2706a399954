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
// Every guild call in this table is a Post, even those that only ask for something, such as the
// lobby token.
constexpr auto Post = WebRequestMethod::Post;

// Pins id, method, path, default body and reply members for the nine calls, then the bodies of the
// two that have request members.
TEST(GuildCallsTest, Calls)
{
    // A number given to the constructor goes into the path and not into the body: 2 gives
    // /guild/donations/2. Most calls therefore have an empty body.
    const CallCase cases[] = {
        // packet as the sender makes it          id  method path                           body / reply
        {Make<Packet_GuildToken>(), 99, Post, "/guild/token", "", "Encrypted: lobby_server_token"},
        {Make<Packet_GuildAttendance>(), 100, Post, "/guild/attendance", "",
         "Encrypted: activity, rewards + reward members"},
        {Make<Packet_GuildMissionReward>(), 101, Post, "/guild/mission-reward", "",
         "Encrypted: activity, rewards + reward members"},
        {Make<Packet_GuildDonation>(2), 102, Post, "/guild/donations/2", "",
         "Encrypted: rewards, cash, gold, guild_exp, guild_coin, updated_achievements"},
        {Make<Packet_GuildRaidBuffs>(6), 103, Post, "/guild-raid/buffs/6", "", "Encrypted: guild_coin"},
        {Make<Packet_GuildRaidDonation>(), 104, Post, "/guild-raid/donation", R"({"items":[]})",
         "Encrypted: items"},
        // The one path with its argument in the middle; a play time never set goes as null.
        {Make<Packet_GuildRaidStagecomplete>(3), 105, Post, "/guild-raid/stages/3/complete",
         R"({"playtime":null})", "Encrypted: rewards + reward members"},
        {Make<Packet_GuildRaidPointRewards>(3000), 106, Post, "/guild-raid/point-rewards/3000", "",
         "Encrypted: rewards + reward members"},
        {Make<Packet_GuildRaidGuildPointRewards>(50000), 107, Post, "/guild-raid/guild-point-rewards/50000",
         "", "Encrypted: rewards + reward members"},
    };
    // First and last id of the table, which runs from 99 to 107 without a gap; both must follow
    // when calls are added at the ends.
    ExpectCalls(cases, {99, 107});

    // The trailing 3 is the stage for the constructor. It shows up in the path only, so the body
    // holds just the play time, now a number where the unset one was null.
    EXPECT_EQ(RequestText<Packet_GuildRaidStagecomplete>([](auto& r) { r.playtime = 95; }, 3),
              R"({"playtime":95})");
    // An item is sent as its id and quantity, in that order, inside the `items` array.
    EXPECT_EQ(
        RequestText<Packet_GuildRaidDonation>([](auto& r) { r.items = {{.item_id = 501, .quantity = 4}}; }),
        R"({"items":[{"item_id":501,"quantity":4}]})");
}

// Reads sample replies into three packets and checks the values given, the defaults for absent
// members and that no error is logged.
TEST(GuildCallsTest, RepliesReadIntoTheirRecords)
{
    engine::testing::LogRecorder log;

    Packet_GuildToken token;
    ASSERT_TRUE(token.SetResponseJsonText("{}"));
    EXPECT_EQ(token.ResponseData()->lobby_server_token, "") << "absent: the empty text";
    ASSERT_TRUE(token.SetResponseJsonText(R"({"lobby_server_token":"t-81f"})"));
    EXPECT_EQ(token.ResponseData()->lobby_server_token, "t-81f");

    // The reply leaves out `rewards` and adds `pendant`, which is not among the members listed for
    // this call in the table. Reading must succeed all the same.
    Packet_GuildDonation donation(1);
    ASSERT_TRUE(donation.SetResponseJsonText(
        R"({"cash":90,"gold":1200,"guild_exp":340,"guild_coin":15,)"
        R"("updated_achievements":[{"achievement_type":31,"daily":4}],"pendant":3})"));
    const auto& d = *donation.ResponseData();
    EXPECT_EQ(d.guild_exp, 340);
    EXPECT_EQ(d.guild_coin, 15);
    // Stops the test on a wrong size, because the next line would otherwise index an empty list.
    ASSERT_EQ(d.updated_achievements.size(), 1u);
    EXPECT_EQ(d.updated_achievements[0].achievement_type, 31);

    Packet_GuildRaidStagecomplete raid(3);
    ASSERT_TRUE(
        raid.SetResponseJsonText(R"({"guild_coin":40,"ticket":2,"items":[{"item_id":501,"quantity":1}]})"));
    EXPECT_EQ(raid.ResponseData()->guild_coin, 40);
    EXPECT_EQ(raid.ResponseData()->ticket, 2);
    // Reward members are optional here, so a reply that does not mention gold is told apart from
    // one that sets it to 0.
    EXPECT_FALSE(raid.ResponseData()->gold.has_value());
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
