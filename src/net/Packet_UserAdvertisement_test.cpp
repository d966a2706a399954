/*
 * Checks how the advert reply's activity record reads when it is present, absent or null.
 */
#include "net/Packet_UserAdvertisement.h"

#include <gtest/gtest.h>

namespace Network
{
namespace
{

TEST(Packet_UserAdvertisementTest, ReplyCarriesTheActivity)
{
    Packet_UserAdvertisement p;
    ASSERT_TRUE(p.SetResponseJsonText(R"({"activity":{"daily_play_free_gacha":true,"daily_advertisement":2}})"));
    ASSERT_TRUE(p.ResponseData());
    ASSERT_TRUE(p.ResponseData()->activity);
    EXPECT_TRUE(p.ResponseData()->activity->daily_play_free_gacha);

    // The same packet parses a second reply, so the true left by the first must give way to the
    // default false.
    ASSERT_TRUE(p.SetResponseJsonText("{}"));
    ASSERT_TRUE(p.ResponseData()->activity) << "absent: a new record";
    EXPECT_FALSE(p.ResponseData()->activity->daily_play_free_gacha);

    // An explicit null overrides the New default, so code reading activity must check the pointer
    // first.
    ASSERT_TRUE(p.SetResponseJsonText(R"({"activity":null})"));
    EXPECT_FALSE(p.ResponseData()->activity) << "null: holds nothing";
}

} // namespace
} // namespace Network
