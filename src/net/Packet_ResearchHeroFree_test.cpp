/*
 * Checks the free reset's request text and that the reply's slots keep their order.
 */
#include "net/Packet_ResearchHeroFree.h"

#include <gtest/gtest.h>

namespace Network
{
namespace
{

TEST(Packet_ResearchHeroFreeTest, ReplyListsEverySlotInOrder)
{
    Packet_ResearchHeroFree p;
    p.RequestData()->index = 1;
    EXPECT_EQ(p.RequestJsonText(), R"({"index":1})");
    // The locked slot carries no eta, so parsing must accept an entry with a member left out.
    ASSERT_TRUE(p.SetResponseJsonText(
        R"({"research_heroes":[{"locked":false,"eta":0},{"locked":false,"eta":-1},{"locked":true}],"ads_reward_ids":[7]})"));
    auto reply = p.ResponseData();
    ASSERT_TRUE(reply);
    // Stops the test here on a wrong size, since the checks below index entries 1 and 2.
    ASSERT_EQ(reply->research_heroes.size(), 3u);
    EXPECT_EQ(reply->research_heroes[1].eta, -1) << "below 0: an empty slot";
    EXPECT_TRUE(reply->research_heroes[2].locked);
    EXPECT_EQ(reply->ads_reward_ids, std::vector<int32_t>{7});
}

} // namespace
} // namespace Network
