/*
 * Checks the game events packet without a server: the request it builds, then replies fed in as
 * JSON text, one well formed and one not.
 */
#include "net/Packet_GameEvents.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Network
{
namespace
{

TEST(Packet_GameEventsTest, GetWithoutBody)
{
    Packet_GameEvents p;
    EXPECT_EQ(p.PacketID, PacketID::GameEvents);
    EXPECT_EQ(p.WebRequest, WebRequestMethod::Get);
    EXPECT_EQ(p.WebPath, "/game-events");
    EXPECT_EQ(p.RequestJsonText(), "{}");
    // The request object exists even though it has no members.
    EXPECT_TRUE(p.RequestData());
}

TEST(Packet_GameEventsTest, ReplyListsEventsInOrder)
{
    Packet_GameEvents p;
    // The second event leaves out both dates to show that members may be missing.
    ASSERT_TRUE(p.SetResponseJsonText(
        R"({"game_events":[{"type":1,"value":10,"from":"2026-01-01T00:00:00+09:00","until":"2026-01-08T00:00:00+09:00"},)"
        R"({"type":5,"value":20}]})"));
    auto reply = p.ResponseData();
    ASSERT_TRUE(reply);
    // Stops the test here on a wrong size, since the lines below index both entries.
    ASSERT_EQ(reply->game_events.size(), 2u);
    EXPECT_EQ(reply->game_events[0].type, 1);
    EXPECT_EQ(reply->game_events[0].value, 10);
    EXPECT_EQ(reply->game_events[0].until, "2026-01-08T00:00:00+09:00");
    EXPECT_EQ(reply->game_events[1].type, 5);
    EXPECT_EQ(reply->game_events[1].from, "") << "a missing date stays empty";
}

TEST(Packet_GameEventsTest, WrongShapeFailsTheReply)
{
    // Created before the parse so that it catches the error logged there.
    engine::testing::LogRecorder log;
    Packet_GameEvents p;
    // An object stands where the list belongs, which fails the whole reply and leaves no response
    // data.
    EXPECT_FALSE(p.SetResponseJsonText(R"({"game_events":{"type":1}})"));
    EXPECT_FALSE(p.ResponseData());
    EXPECT_EQ(log.Count("Packet_GameEvents reply: game_events: expected a list", engine::LogType::Error), 1u);
}

} // namespace
} // namespace Network
