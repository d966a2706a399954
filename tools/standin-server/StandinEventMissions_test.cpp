// The stand-in's event missions and goal event over the content pack's tables: the records
// the calls it answers raise, the claims they allow, the goal event's day and its claims.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::Headers;
using testing_support::StandinRoutesTest;

class StandinEventMissionsTest : public StandinRoutesTest
{
protected:
    void TearDown() override
    {
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
    }
    /// The value of event mission `id` in the list reply, or -1 without a record.
    int32_t Value(int32_t id, const Headers& h)
    {
        const json reply = Must("GET", "/missions/event-missions", json::object(), h);
        for (const json& mission : reply["event_missions"])
            if (mission.value("mission_id", 0) == id)
                return mission.value("value", 0);
        return -1;
    }
    void WinStage(int32_t stage, const Headers& h, int32_t star = 1)
    {
        const std::string path = "/stage/v1/" + std::to_string(stage);
        const std::string token = Must("POST", path, {{"team_index", 0}}, h)["stage"]["token"];
        Must("POST", path + "/complete",
             {{"star", star}, {"playtime", 30}, {"token", token}, {"final_skill_id", 10011},
              {"skills", json::array({{{"skill_id", 10011}, {"count", 4}}})}},
             h);
    }
    int32_t Claim(const std::string& path, const Headers& h) { return Call("POST", path, json::object(), h).status; }
};

// The content's chains: 1 (stage 101) → 2 (stage 102) → 15; 4 (world 1 finished by skill
// 10011) → 5 (skill 10011 used 20 times); 6 (Aster in world 1) → 7 (Brielle on stage 101) → 8;
// 14 locked. The guest's first team is Aster, Brielle, Corra and an empty slot.
TEST_F(StandinEventMissionsTest, AWonStageCountsItsRowsAndClaimsNeedThemReached)
{
    const Headers h = SignIn();
    Login(h);
    WinStage(101, h, 0);
    EXPECT_EQ(Value(1, h), 0) << "a lost battle counts nothing";
    WinStage(101, h);
    EXPECT_EQ(Value(1, h), 1);
    EXPECT_EQ(Value(2, h), 0) << "another stage";
    EXPECT_EQ(Value(4, h), 1) << "finished by skill 10011";
    EXPECT_EQ(Value(5, h), 4) << "the request's skill uses";
    EXPECT_EQ(Value(6, h), 1) << "Aster in world 1";
    EXPECT_EQ(Value(7, h), 1) << "Brielle's slot on stage 101";
    EXPECT_EQ(Value(14, h), 0) << "stage 103 only";

    const struct
    {
        const char* path;
        bool ok;
        const char* why;
    } claims[] = {
        {"/missions/event-missions/2", false, "not reached"},
        {"/missions/event-missions/1", true, "reached"},
        {"/missions/event-missions/1", false, "already taken"},
        {"/missions/event-missions/14", false, "locked"},
    };
    for (const auto& c : claims)
        EXPECT_EQ(Claim(c.path, h) == 0, c.ok) << c.path << ": " << c.why;
    // Receive-all takes the reached ones only: 4 and 6, not 5 (4 of 20) nor 7 (1 of 2).
    const json all = Must("POST", "/missions/event-missions", json::object(), h);
    EXPECT_EQ(all["rewards"].size(), 2u);
    for (const json& mission : all["event_missions"])
        if (mission.value("mission_id", 0) == 5)
            EXPECT_FALSE(mission.value("completed", true));
}

TEST_F(StandinEventMissionsTest, TheGoalDayFollowsTheAccountsAgeAndClaimsNeedTheirGoal)
{
    const Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Must("GET", "/user/attendances", json::object(), h).value("goal_day", 0), 1);
    // The test account starts at level 10 with 100 goal points.
    EXPECT_NE(Claim("/user/goal/8", h), 0) << "day 2's visit on day 1";
    EXPECT_NE(Claim("/user/goal/2", h), 0) << "five won stages needed";
    EXPECT_EQ(Claim("/user/goal/7", h), 0) << "account level 2 reached";
    ASSERT_EQ(Claim("/user/goal/1", h), 0) << "day 1's visit";
    EXPECT_NE(Claim("/user/goal/1", h), 0) << "already taken";
    EXPECT_NE(Claim("/user/goal-point/180", h), 0) << "140 points of 180";
    const json point = Must("POST", "/user/goal-point/120", json::object(), h);
    EXPECT_EQ(point["goal_point_ids"], json::array({120}));
    EXPECT_NE(Claim("/user/goal-point/120", h), 0) << "already taken";

    SetClockOffset(86400 + 60);
    EXPECT_EQ(Must("GET", "/user/attendances", json::object(), h).value("goal_day", 0), 2);
    EXPECT_EQ(Claim("/user/goal/8", h), 0) << "day 2's visit on day 2";
}

} // namespace
} // namespace standin
