// The stand-in's mission counters: raised by the calls it answers, reset by its clock's day
// and week, and the claims they allow.

#include <gtest/gtest.h>

#include <string>

#include "RouteSupport.h"
#include "tables/Table_Daily_mission.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using testing_support::Headers;
using testing_support::StandinRoutesTest;

class StandinMissionsTest : public StandinRoutesTest
{
protected:
    void TearDown() override
    {
        SetClockOffset(0);
        StandinRoutesTest::TearDown();
    }
    /// The counters of `kind` in the achievements reply: lifetime, daily, weekly (0s without a record).
    std::array<int32_t, 3> Counters(int32_t kind, const Headers& h)
    {
        const json reply = Must("GET", "/missions/achievements", json::object(), h);
        for (const json& record : reply["achievements"])
            if (record.value("achievement_type", 0) == kind)
                return {record.value("lifetime", 0), record.value("daily", 0), record.value("weekly", 0)};
        return {0, 0, 0};
    }
    void WinStage(int32_t stage, const Headers& h, int32_t star = 1)
    {
        const std::string path = "/stage/v1/" + std::to_string(stage);
        const std::string token = Must("POST", path, {{"team_index", 0}}, h)["stage"]["token"];
        Must("POST", path + "/complete", {{"star", star}, {"playtime", 30}, {"token", token}}, h);
    }
    int32_t Claim(const std::string& path, const Headers& h) { return Call("POST", path, json::object(), h).status; }
    void MoveClock(int64_t days) { SetClockOffset(ClockOffset() + days * 86400); }
};

// Kinds: 28 a visit (each sign-in), 29 a won stage. Content: daily 1 (one visit), daily 2 (ten
// wins), weekly 102 (fifty wins), achievements 4 and 5 (one and ten wins), stage missions 1
// (one win of 101) and 2 (one of 102).
TEST_F(StandinMissionsTest, CallsRaiseTheCountersAndClaimsNeedThemReached)
{
    const Headers h = SignIn();
    Login(h);
    EXPECT_EQ(Counters(28, h), (std::array<int32_t, 3>{1, 1, 1}));
    WinStage(101, h, 0);
    EXPECT_EQ(Counters(29, h), (std::array<int32_t, 3>{0, 0, 0})) << "a lost battle counts nothing";
    WinStage(101, h);
    EXPECT_EQ(Counters(29, h), (std::array<int32_t, 3>{1, 1, 1}));

    struct Case
    {
        const char* path;
        bool granted;
        const char* why;
    };
    const Case cases[] = {
        {"/missions/daily/1", true, "one visit today"},
        {"/missions/daily/1", false, "already taken"},
        {"/missions/daily/2", false, "one win of ten"},
        {"/missions/weekly/102", false, "one win of fifty"},
        {"/missions/achievements/4", true, "one win"},
        {"/missions/achievements/5", false, "ten wins needed"},
        {"/missions/stage-missions/1", true, "stage 101 won once"},
        {"/missions/stage-missions/2", false, "stage 102 never won"},
        {"/missions/stage-missions/1", false, "already taken"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Claim(c.path, h) == 0, c.granted) << c.path << ": " << c.why;

    // A claim-all takes every reached entry: ten wins reach achievement 5, the three starting
    // heroines achievement 1, and nothing more.
    for (int i = 0; i < 9; ++i)
        WinStage(101, h);
    const json taken = Must("POST", "/missions/achievements", json::object(), h);
    EXPECT_EQ(taken["complete_achievements"], json::array({4, 1, 5}));
}

TEST_F(StandinMissionsTest, TheClocksDayAndWeekResetTheirCountersAndClaims)
{
    const Headers h = SignIn();
    Login(h);
    ASSERT_EQ(Claim("/missions/daily/1", h), 0);
    for (int i = 0; i < 4; ++i)
        Login(h);
    ASSERT_EQ(Counters(28, h), (std::array<int32_t, 3>{5, 5, 5}));
    ASSERT_EQ(Claim("/missions/weekly/101", h), 0) << "one visit this week";

    // A day later: the daily counter and claims start again; the week's stay unless it turned.
    const std::string week = UtcNow("%G-W%V");
    MoveClock(1);
    const bool newWeek = UtcNow("%G-W%V") != week;
    EXPECT_EQ(Counters(28, h), (std::array<int32_t, 3>{5, 0, newWeek ? 0 : 5}));
    EXPECT_NE(Claim("/missions/daily/1", h), 0) << "no visit yet today";
    Login(h);
    EXPECT_EQ(Claim("/missions/daily/1", h), 0) << "claimable again on the new day";
    if (!newWeek)
        EXPECT_NE(Claim("/missions/weekly/101", h), 0) << "taken this week";

    // A week later: the weekly counter and claims too.
    MoveClock(7);
    EXPECT_EQ(Counters(28, h), (std::array<int32_t, 3>{6, 0, 0}));
    EXPECT_NE(Claim("/missions/weekly/101", h), 0) << "no visit yet this week";
    Login(h);
    EXPECT_EQ(Claim("/missions/weekly/101", h), 0) << "the week's claims start again";
    EXPECT_EQ(Counters(28, h)[0], 7) << "the lifetime counter never resets";
}

// The season pass over the test season (steps 10 and 500): a daily claim adds its row's points;
// a free step needs the points, a premium one the pass (item 10003) as well; a step is taken
// once, and an unknown one is refused.
TEST_F(StandinMissionsTest, SeasonPassStepsNeedThePointsAndPremiumOnesThePass)
{
    const Headers h = SignIn();
    Login(h);
    // The test account owns the pass: this one starts without it and without points.
    server->Handle("POST", "/_standin/account", {}, json{{"v_pass_point", 0}, {"items", json::array()}}.dump());
    EXPECT_NE(Claim("/user/veltra-pass/10", h), 0) << "no points yet";
    const json daily = Must("POST", "/missions/daily/1", json::object(), h);
    const int32_t points = Tables().GetData<Table_Daily_mission>(1)->veltra_path_reward_pt;
    ASSERT_GE(points, 10);
    ASSERT_LT(points, 500);
    EXPECT_EQ(daily.value("v_pass_point", 0), points) << "daily 1 adds its row's season points";
    struct Case
    {
        const char* path;
        bool granted;
        const char* why;
    };
    const Case beforePass[] = {
        {"/user/veltra-pass/500", false, "not reached"},
        {"/user/veltra-pass-premium/10", false, "reached, but no pass"},
        {"/user/veltra-pass/10", true, "reached"},
        {"/user/veltra-pass/10", false, "already taken"},
        {"/user/veltra-pass/11", false, "no such step"},
    };
    for (const Case& c : beforePass)
        EXPECT_EQ(Claim(c.path, h) == 0, c.granted) << c.path << ": " << c.why;
    server->Handle("POST", "/_standin/store/deliver", {}, json{{"product_id", "dev.season.pass"}}.dump());
    const json vaults = Must("GET", "/vaults", json::object(), h)["vaults"];
    ASSERT_FALSE(vaults.empty());
    Must("POST", "/vaults/" + vaults.back().value("_id", ""), json::object(), h);
    const Case withPass[] = {
        {"/user/veltra-pass-premium/500", false, "not reached"},
        {"/user/veltra-pass-premium/10", true, "reached, with the pass"},
        {"/user/veltra-pass-premium/10", false, "already taken"},
    };
    for (const Case& c : withPass)
        EXPECT_EQ(Claim(c.path, h) == 0, c.granted) << c.path << ": " << c.why;
    const json login = Login(h);
    EXPECT_EQ(login["v_pass_reward_ids"], json::array({10}));
    EXPECT_EQ(login["v_pass_premium_reward_ids"], json::array({10}));
}

} // namespace
} // namespace standin
