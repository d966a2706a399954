// The guild raid fight's report: its wire shape and reply.

#include <gtest/gtest.h>

#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

TEST(GuildRaidStagecompleteTest, Call)
{
    const net_testing::CallCase cases[] = {
        // A sender that set no play time writes it as null.
        {net_testing::Make<Packet_GuildRaidStagecomplete>(3), 105, WebRequestMethod::Post,
         "/guild-raid/stages/3/complete", R"({"playtime":null})", "Encrypted: rewards + reward members"},
    };
    net_testing::ExpectCalls(cases, {105, 105});

    Packet_GuildRaidStagecomplete report(3);
    report.RequestData()->playtime = 41;
    EXPECT_EQ(report.RequestJsonText(), R"({"playtime":41})");
    ASSERT_TRUE(report.SetResponseJsonText(R"({"guild_coin": 7, "rewards": [{"type": 4, "id": 1, "amount": 2}]})"));
    EXPECT_EQ(report.ResponseData()->guild_coin, 7);
    ASSERT_EQ(report.ResponseData()->rewards.size(), 1u);
    EXPECT_EQ(report.ResponseData()->rewards[0].amount, 2);
}

} // namespace
} // namespace Network
