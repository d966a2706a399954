/*
 * Feeds a sample reply to the packet and reads it back through the typed record, including members
 * inherited from the reward base.
 */
#include "net/Packet_BuildingsFree.h"

#include <gtest/gtest.h>

namespace Network
{
namespace
{

TEST(Packet_BuildingsFreeTest, ReplyWithVideoRewardIdsAndRewardMembers)
{
    Packet_BuildingsFree p(1);
    ASSERT_TRUE(p.SetResponseJsonText(
        R"({"ads_reward_ids":[3,5],"rewards":[{"type":1,"id":1,"amount":300}],"gold":9300,"items":null})"));
    auto reply = p.ResponseData();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ads_reward_ids, (std::vector<int32_t>{3, 5}));
    ASSERT_EQ(reply->rewards.size(), 1u);
    EXPECT_EQ(reply->gold, 9300);
    // A null list in the reply reads as an empty one.
    EXPECT_TRUE(reply->items.empty());
}

} // namespace
} // namespace Network
