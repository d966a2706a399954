/*
 * Checks the greeting packet's id and path, then its JSON in both directions.
 */
#include "net/Packet_ProfileMessage.h"

#include <gtest/gtest.h>

namespace Network
{
namespace
{

TEST(Packet_ProfileMessageTest, RequestAndReplyCarryTheGreeting)
{
    Packet_ProfileMessage p;
    EXPECT_EQ(p.PacketID, PacketID::ProfileMessage);
    EXPECT_EQ(p.WebPath, "/user/profile/message");
    ASSERT_TRUE(p.RequestData());
    // The inner quotes must come out escaped in the body, while the Korean text stays as it is.
    p.RequestData()->profile_message = "안녕 \"hi\"";
    EXPECT_EQ(p.RequestData()->JsonText(), R"({"profile_message":"안녕 \"hi\""})");

    ASSERT_TRUE(p.SetResponseJsonText(R"({"profile_message":"hello"})"));
    EXPECT_EQ(p.ResponseData()->profile_message, "hello");
}

} // namespace
} // namespace Network
