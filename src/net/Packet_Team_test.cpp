/*
 * Checks both directions of the team save without a server: the exact JSON text written from the
 * request, and the record read from reply texts, including ones that fail or are empty.
 */
#include "net/Packet_Team.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Network
{
namespace
{

TEST(Packet_TeamTest, RequestCarriesTheTeamInDeclarationOrder)
{
    Packet_Team p;
    auto request = p.RequestData();
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->team) << "the constructor creates an empty team";
    request->index = 2;
    request->team->name = "Team \"3\"";
    request->team->formation_id = 4;
    // The zeros must come out in place, since the expected text keeps all four positions.
    request->team->hero_ids = {1001, 0, 0, 1004};
    request->team->leader_hero_id = 1004;
    // The whole text is compared, so member order matters. attack_power was not set and is still
    // written, as 0.
    EXPECT_EQ(p.RequestJsonText(), R"({"index":2,"team":{"name":"Team \"3\"","formation_id":4,)"
                                   R"("hero_ids":[1001,0,0,1004],"leader_hero_id":1004,"attack_power":0}})");

    request->team = nullptr;
    EXPECT_EQ(p.RequestJsonText(), R"({"index":2,"team":null})") << "a record holding nothing is written as null";
}

TEST(Packet_TeamTest, ReplyListsEveryTeam)
{
    Packet_Team p;
    EXPECT_FALSE(p.ResponseData());
    // gold and unknown are not members of the reply record and do not fail the read. The last team
    // is an empty object and still counts, with default members.
    ASSERT_TRUE(p.SetResponseJsonText(
        R"({"teams":[{"name":"A","hero_ids":[1,2,3,4]},{"name":"B"},{}],"gold":5,"unknown":[{}]})"));
    ASSERT_TRUE(p.ResponseData());
    const auto& teams = p.ResponseData()->teams;
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].hero_ids, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(teams[1].name, "B");
    EXPECT_TRUE(teams[2].hero_ids.empty());
}

TEST(Packet_TeamTest, UnreadableReplyLeavesNoRecord)
{
    engine::testing::LogRecorder log;
    Packet_Team p;
    // A good reply comes first so that the failed read below has something to discard.
    ASSERT_TRUE(p.SetResponseJsonText(R"({"teams":[]})"));
    EXPECT_FALSE(p.SetResponseJsonText(R"({"teams":[{"hero_ids":"1,2"}]})"));
    EXPECT_FALSE(p.ResponseData()) << "a failed read does not keep the previous reply either";
    EXPECT_EQ(log.Count("Packet_Team reply: teams[0].hero_ids", engine::LogType::Error), 1u);
    // Empty text is a successful read without a record, so a true result alone does not mean that
    // ResponseData holds something.
    EXPECT_TRUE(p.SetResponseJsonText(""));
    EXPECT_FALSE(p.ResponseData()) << "an empty reply text yields no record";
}

} // namespace
} // namespace Network
