// The arena ticket purchases and the logout: their calls and replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Packet_ArenaTicket.h"
#include "net/Packet_GroupArenaTicket.h"
#include "net/Packet_UserLogout.h"

namespace Network
{
namespace
{

// The table holds each packet as its base type, so one set of checks covers the three calls. The
// trace line adds the path to a failure, which tells the cases of the loop apart.
TEST(TicketAndLogoutPacketsTest, CallsArePostsWithoutBody)
{
    struct Case
    {
        std::shared_ptr<Packet_Base> packet;
        PacketID id;
        const char* path;
    };
    const Case cases[] = {
        {std::make_shared<Packet_UserLogout>(), PacketID::UserLogout, "/user/logout"},
        {std::make_shared<Packet_ArenaTicket>(), PacketID::ArenaTicket, "/arena/ticket"},
        {std::make_shared<Packet_GroupArenaTicket>(), PacketID::GroupArenaTicket, "/group-arena/ticket"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.packet->PacketID, c.id);
        EXPECT_EQ(c.packet->WebRequest, WebRequestMethod::Post);
        EXPECT_EQ(c.packet->WebPath, c.path);
        // A call without members still writes an empty JSON object, not an empty text.
        EXPECT_EQ(c.packet->RequestJsonText(), "{}");
    }
    // The numbers are pinned apart from the names: an enumerator inserted before one of these
    // would shift it, and the table above would still pass.
    EXPECT_EQ(static_cast<int>(PacketID::UserLogout), 13);
    EXPECT_EQ(static_cast<int>(PacketID::ArenaTicket), 116);
    EXPECT_EQ(static_cast<int>(PacketID::GroupArenaTicket), 125);
}

TEST(TicketAndLogoutPacketsTest, RepliesCarryTheCountsAfterThePurchase)
{
    Packet_ArenaTicket single;
    ASSERT_TRUE(single.SetResponseJsonText(R"({"ticket":6,"cash":250,"daily_arena_ticket_purchase":2})"));
    ASSERT_TRUE(single.ResponseData());
    EXPECT_EQ(single.ResponseData()->ticket, 6);
    EXPECT_EQ(single.ResponseData()->cash, 250);
    EXPECT_EQ(single.ResponseData()->daily_arena_ticket_purchase, 2);

    Packet_GroupArenaTicket group;
    ASSERT_TRUE(group.SetResponseJsonText(R"({"ticket2":3,"cash":90})"));
    ASSERT_TRUE(group.ResponseData());
    EXPECT_EQ(group.ResponseData()->ticket2, 3);
    EXPECT_EQ(group.ResponseData()->cash, 90);
    EXPECT_TRUE(group.ResponseData()->group_pvp_user) << "absent: a new record";

    // The same packet held a record with `ticket2` 3 until here. A reply that fails to read must
    // drop it, so old counts can't pass for new ones.
    EXPECT_FALSE(group.SetResponseJsonText(R"({"ticket2":"many"})"));
    EXPECT_FALSE(group.ResponseData());

    Packet_UserLogout logout;
    EXPECT_TRUE(logout.SetResponseJsonText("{}"));
    EXPECT_TRUE(logout.ResponseData());
    // An empty text also succeeds, but leaves no record, unlike `{}`. Success alone therefore
    // doesn't allow `ResponseData()` to be dereferenced.
    EXPECT_TRUE(logout.SetResponseJsonText(""));
    EXPECT_FALSE(logout.ResponseData());
}

} // namespace
} // namespace Network
