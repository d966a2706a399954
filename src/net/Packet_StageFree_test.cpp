/*
 * Feeds reply texts straight into the packet, with no request sent, and checks the record that
 * comes out or the error that is logged.
 */
#include "net/Packet_StageFree.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Network
{
namespace
{

TEST(Packet_StageFreeTest, ReplyWithRewardsAndVideoStamina)
{
    Packet_StageFree p;
    ASSERT_TRUE(p.SetResponseJsonText(R"({"rewards":[{"type":3,"id":0,"amount":20}],"ads_heart":4,)"
                                      R"("ads_heart_next_regen_seconds":1200,"heart":55,"items":[]})"));
    auto reply = p.ResponseData();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->rewards.size(), 1u);
    EXPECT_EQ(reply->rewards[0].amount, 20);
    EXPECT_EQ(reply->ads_heart, 4);
    EXPECT_EQ(reply->ads_heart_next_regen_seconds, 1200);
    // The reward members are inherited, so they are read through the base. The reply has no gold,
    // which leaves an empty optional instead of 0.
    const UserInfoRewardRelated& reward = *reply;
    EXPECT_EQ(reward.heart, 55);
    EXPECT_FALSE(reward.gold.has_value());
}

TEST(Packet_StageFreeTest, ReplyWithoutVideoStaminaReadsZero)
{
    Packet_StageFree p;
    ASSERT_TRUE(p.SetResponseJsonText(R"({"rewards":[]})"));
    ASSERT_TRUE(p.ResponseData());
    EXPECT_EQ(p.ResponseData()->ads_heart, 0) << "a plain integer, not an optional";
}

TEST(Packet_StageFreeTest, WrongRewardTotalFailsTheReply)
{
    engine::testing::LogRecorder log;
    Packet_StageFree p;
    // The type error sits in an inherited member, yet it fails the whole reply: the valid
    // ads_heart is not kept in a partial record.
    EXPECT_FALSE(p.SetResponseJsonText(R"({"ads_heart":4,"cash":{"value":1}})"));
    EXPECT_FALSE(p.ResponseData());
    EXPECT_EQ(log.Count("Packet_StageFree reply: cash: expected an integer, got an object", engine::LogType::Error),
              1u);
}

} // namespace
} // namespace Network
