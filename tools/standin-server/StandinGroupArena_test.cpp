// The stand-in's 3v3 arena: a new account's empty teams and counters, the teams it takes,
// the refresh price the client shows, and the daily and weekly claims in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RouteSupport.h"
#include "StandinRoutesFixture.h"

namespace standin
{
namespace
{

using nlohmann::json;
using namespace testing_support;

class StandinGroupArenaTest : public StandinRoutesTest
{
protected:
    /// A signed-in guest whose level opens the group arena.
    Headers SignInOpen()
    {
        const Headers h = SignIn();
        OpenContents({Type_Contents::PvP3vs3});
        return h;
    }
    void Account(const json& members)
    {
        ASSERT_EQ(server->Handle("POST", "/_standin/account", {}, members.dump()).status, 200u);
    }
    void Settings(const json& members)
    {
        ASSERT_EQ(server->Handle("POST", "/_standin/settings", {}, members.dump()).status, 200u);
    }
    /// One fight against the first opponent: two rounds of three won is a win.
    void Fight(const Headers& h, int32_t rounds)
    {
        const json enemies = Must("POST", "/group-arena/enemies", json::object(), h)["group_pvp_user"]["enemies"];
        ASSERT_FALSE(enemies.empty());
        Must("POST", "/group-arena/ticket", json::object(), h);
        const json start = Must("POST", "/group-arena/battle", {{"enemy_id", enemies[0]["user_id"]}}, h);
        Must("POST", "/group-arena/battle/complete",
             {{"star", rounds}, {"playtime", 60}, {"token", start["group_pvp_user"]["token"]}, {"custom", "[]"}}, h);
    }
    static json Team(std::vector<int32_t> ids)
    {
        return {{"name", ""}, {"formation_id", 1}, {"hero_ids", ids}, {"leader_hero_id", 0}};
    }
    int32_t UserInt(const Headers& h, const char* member) { return IntOf(Login(h), member); }
};

TEST_F(StandinGroupArenaTest, ANewAccountHasNoTeamsAndItsCountersAtZero)
{
    const Headers h = SignIn();
    const json state = Must("GET", "/group-arena/user", json::object(), h)["group_pvp_user"];
    EXPECT_EQ(state["attack_teams"], json::array());
    EXPECT_EQ(state["defense_teams"], json::array());
    for (const char* counter : {"daily_play_count", "daily_play_reward", "daily_enemy_refresh", "weekly_win",
                                "weekly_rating_reward"})
        EXPECT_EQ(IntOf(state, counter), 0) << counter;
}

TEST_F(StandinGroupArenaTest, TeamsAreThreeOfFourIdsEach)
{
    const Headers h = SignInOpen();
    const json four = Team({1001, 0, 0, 0});
    const struct
    {
        const char* what;
        json teams;
        int32_t status;
    } cases[] = {
        {"three teams of four", json::array({four, four, four}), 0},
        {"three ids", json::array({four, four, Team({1001, 0, 0})}), -2},
        {"five ids", json::array({four, Team({1001, 0, 0, 0, 0}), four}), -2},
        {"two teams", json::array({four, four}), -2},
        {"an id that is no number", json::array({four, four, json{{"hero_ids", {1, "2", 3, 4}}}}), -2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const char* side : {"attack", "defense"})
            EXPECT_EQ(Call("POST", std::string("/group-arena/teams/") + side, {{"teams", c.teams}}, h).status, c.status);
    }
    const json state = Must("GET", "/group-arena/user", json::object(), h)["group_pvp_user"];
    EXPECT_EQ(state["attack_teams"].size(), 3u) << "refusals leave the saved teams";
}

TEST_F(StandinGroupArenaTest, TheRefreshCostsWhatTheClientShows)
{
    const Headers h = SignInOpen();
    Settings({{"arena_matching_gold", 100}});
    Account({{"gold", 1000}});
    // The day's lists so far 0, 1, 2, 3: free, free, 100, 200.
    const int32_t prices[] = {0, 0, 100, 200};
    int32_t gold = UserInt(h, "gold");
    for (const int32_t price : prices)
    {
        Must("POST", "/group-arena/enemies", json::object(), h);
        const int32_t now = UserInt(h, "gold");
        EXPECT_EQ(gold - now, price);
        gold = now;
    }
}

TEST_F(StandinGroupArenaTest, ClaimsComeOneStepAfterAnotherAsThePlaysAndWinsReachThem)
{
    const Headers h = SignInOpen();
    EXPECT_EQ(Call("POST", "/group-arena/daily-reward", json::object(), h).status, -2) << "no match played";
    Fight(h, 2);
    const json daily = Must("POST", "/group-arena/daily-reward", json::object(), h);
    EXPECT_EQ(IntOf(daily["group_pvp_user"], "daily_play_reward"), 1);
    EXPECT_EQ(Call("POST", "/group-arena/daily-reward", json::object(), h).status, -2) << "the next step needs more";
    // The weekly chests of the content pack: the first at no win, the next past one win.
    const json weekly = Must("POST", "/group-arena/weekly-reward", json::object(), h);
    EXPECT_EQ(IntOf(weekly["group_pvp_user"], "weekly_rating_reward"), 1);
    EXPECT_EQ(IntOf(weekly["group_pvp_user"], "weekly_win"), 1);
    EXPECT_EQ(Call("POST", "/group-arena/weekly-reward", json::object(), h).status, -2);
}

} // namespace
} // namespace standin

namespace standin
{
namespace
{

// A match: its start spends a 3v3 ticket and issues a token; a result of more rounds won than
// a match has is refused with the token kept; the three round records stay in the history as
// sent; the weekly grade reward is claimed once.
TEST_F(StandinGroupArenaTest, AMatchSpendsATicketAndSettlesOnceWithItsRoundRecords)
{
    const Headers h = SignInOpen();
    const json enemies = Must("POST", "/group-arena/enemies", json::object(), h)["group_pvp_user"]["enemies"];
    ASSERT_FALSE(enemies.empty());
    Account({{"ticket2", 2}});
    const json start = Must("POST", "/group-arena/battle", {{"enemy_id", enemies[0]["user_id"]}}, h);
    EXPECT_EQ(IntOf(start, "ticket2"), 1);
    const std::string token = start["group_pvp_user"]["token"];
    ASSERT_FALSE(token.empty());
    const std::string custom = R"([{"Time":40,"IsWin":true},{"Time":35,"IsWin":false},{"Time":0,"IsWin":false}])";
    for (const int32_t star : {4, -1})
        EXPECT_NE(Call("POST", "/group-arena/battle/complete",
                       {{"star", star}, {"playtime", 75}, {"token", token}, {"custom", custom}}, h)
                      .status,
                  0)
            << star;
    const json done = Must("POST", "/group-arena/battle/complete",
                           {{"star", 1}, {"playtime", 75}, {"token", token}, {"custom", custom}}, h);
    EXPECT_EQ(IntOf(done, "inc_rating"), -10);
    const json history = Must("GET", "/group-arena/histories", json::object(), h)["pvp_histories"];
    ASSERT_FALSE(history.empty());
    const json rounds = json::parse(history[0]["custom"].get<std::string>());
    ASSERT_TRUE(rounds.is_array());
    EXPECT_EQ(rounds.size(), 3u);
    EXPECT_EQ(history[0]["win"], false);
    const auto first = Call("POST", "/group-arena/grade-reward", json::object(), h);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.record["rewards"].is_array());
    EXPECT_NE(Call("POST", "/group-arena/grade-reward", json::object(), h).status, 0) << "claimed once";
}

} // namespace
} // namespace standin
