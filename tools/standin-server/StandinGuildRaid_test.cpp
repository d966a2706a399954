// The guild raid's completion report over the project's server data: the client starts raid
// battles without asking, so the report is where a locked stage, an unpaid try and a paid
// try past the limit are refused, where a paid try is charged, and where the tries and the
// points are counted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::StandinRoutesTest;

class StandinGuildRaidTest : public StandinRoutesTest
{
protected:
    void SetUp() override { StartDemoAccount(); }

    /// The signed-in account as a raid member of the lobby guild with 1,350 raid points.
    testing_support::Headers JoinRaid()
    {
        testing_support::Headers h = SignIn();
        userId = Login(h).value("user_id", std::string());
        OpenContents({Type_Contents::Guild});
        const auto seat = server->Handle("POST", "/_standin/guild", {},
                                         json{{"guild_id", "guild-silver-lantern"}, {"raid", true}}.dump());
        EXPECT_EQ(seat.status, 200u) << seat.body;
        return h;
    }
    void SetAccount(const json& members)
    {
        ASSERT_EQ(server->Handle("POST", "/_standin/account", {}, members.dump()).status, 200u);
    }
    /// The member's raid entry as the lobby shows it.
    json Entry()
    {
        const auto reply = server->Handle("POST", "/_standin/lobby/as", {},
                                          json{{"user_id", userId},
                                               {"event", "guild/info"},
                                               {"args", json::array({"guild-silver-lantern"})}}
                                              .dump());
        const json answer = json::parse(reply.body, nullptr, false);
        const json guild = answer.is_array() && answer.size() > 1 ? answer[1] : json::object();
        for (const json& member : guild.value("guild_raid_members", json::array()))
            if (member.value("_id", "") == userId)
                return member;
        return json();
    }
    int32_t Count(const char* key) { return std::atoi(Entry().value(key, std::string("0")).c_str()); }
    int Complete(int level, const testing_support::Headers& h)
    {
        return Call("POST", "/guild-raid/stages/" + std::to_string(level) + "/complete",
                    json{{"playtime", 30}}, h)
            .status;
    }

    std::string userId;
};

TEST_F(StandinGuildRaidTest, FreeTriesThenPaidOnesUpToTheLimitAndNeverALockedStage)
{
    const testing_support::Headers h = JoinRaid();
    EXPECT_NE(Complete(3, h), 0) << "stage 3 opens at 5,000 guild points";
    EXPECT_NE(Complete(9, h), 0) << "no such stage";
    EXPECT_EQ(Count("play_count"), 0);

    SetAccount({{"guild_coin", 700}});
    for (int free = 1; free <= 2; ++free)
        ASSERT_EQ(Complete(1, h), 0) << "free try " << free;
    EXPECT_EQ(Count("play_count"), 2);
    EXPECT_EQ(Count("point"), 2000) << "1,000 points a clear";
    EXPECT_EQ(Count("limited_stage_play_count"), 0);

    // Past the free tries stage 1 costs 300 guild coins, three times a day at most.
    ASSERT_EQ(Complete(1, h), 0);
    ASSERT_EQ(Complete(1, h), 0);
    EXPECT_NE(Complete(1, h), 0) << "100 coins left: unpaid";
    EXPECT_EQ(Count("limited_stage_play_count"), 2);
    SetAccount({{"guild_coin", 5000}});
    ASSERT_EQ(Complete(1, h), 0);
    EXPECT_NE(Complete(1, h), 0) << "the fourth paid try";
    EXPECT_EQ(Count("limited_stage_play_count"), 3);
    EXPECT_EQ(Count("play_count"), 5);

    // A ticket stage takes one entry ticket a paid try, without a cap.
    SetAccount({{"items", json::array({json{{"item_id", 10005}, {"quantity", 1}}})}});
    ASSERT_EQ(Complete(2, h), 0);
    EXPECT_NE(Complete(2, h), 0) << "no ticket left";
    EXPECT_EQ(Count("play_count"), 6);
}

TEST_F(StandinGuildRaidTest, ASeatCanStartWithTheDaysFreeTriesSpent)
{
    testing_support::Headers h = SignIn();
    userId = Login(h).value("user_id", std::string());
    OpenContents({Type_Contents::Guild});
    const struct
    {
        json count;
        unsigned status;
    } seats[] = {{-1, 400u}, {"2", 400u}, {1001, 400u}, {2, 200u}};
    for (const auto& seat : seats)
        EXPECT_EQ(server
                      ->Handle("POST", "/_standin/guild", {},
                               json{{"guild_id", "guild-silver-lantern"}, {"raid", true}, {"raid_play_count", seat.count}}
                                   .dump())
                      .status,
                  seat.status)
            << seat.count.dump();
    EXPECT_EQ(Count("play_count"), 2);
    // With both free tries spent, the next one is paid.
    SetAccount({{"guild_coin", 300}});
    ASSERT_EQ(Complete(1, h), 0);
    EXPECT_EQ(Count("limited_stage_play_count"), 1);
    EXPECT_NE(Complete(1, h), 0) << "no coins left for a second paid try";
}

TEST_F(StandinGuildRaidTest, AGuildMemberOutsideTheRaidReportsNothing)
{
    const testing_support::Headers h = SignIn();
    userId = Login(h).value("user_id", std::string());
    OpenContents({Type_Contents::Guild}); // refused for being outside the raid, not for the lock
    ASSERT_EQ(server->Handle("POST", "/_standin/guild", {}, json{{"guild_id", "guild-silver-lantern"}}.dump())
                  .status,
              200u);
    EXPECT_NE(Complete(1, h), 0);
}

} // namespace
} // namespace standin
