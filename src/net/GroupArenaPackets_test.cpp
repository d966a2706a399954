// The 3v3 arena calls: state, history, opponents, teams, fights, tickets and the rewards.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaHistories.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaTicket.h"
#include "net/Packet_GroupArenaUser.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
using M = WebRequestMethod;

// Checks each call in the form a sender really uses, with its request filled in, and also what its
// reply record holds after reading an empty object. Calls whose body or path varies have more than
// one row.
TEST(GroupArenaPacketsTest, CallsTable)
{
    // Generic because each packet has its own request type; the function fits any that has a
    // `teams` list. Index 1 is left alone on purpose, to show that an untouched team is still sent
    // in its place.
    const auto threeTeams = [](auto& r)
    {
        r.teams.resize(3);
        r.teams[0].hero_ids = {1, 2, 3, 4};
        r.teams[2].formation_id = 5;
    };
    // Shared by the battle start and the revenge, whose requests both carry `enemy_id`.
    const auto enemy = [](auto& r)
    {
        r.enemy_id = "u-3";
    };
    // Makes a filling function for a given star, so that a won and a lost battle differ in nothing
    // else.
    const auto complete = [](int star)
    {
        // The star is captured by value because the returned function runs after this call has
        // ended; a reference to the parameter would dangle by then.
        return [star](auto& r)
        {
            r.star = star;
            r.playtime = 300;
            r.token = "g-tok";
            r.custom = R"([{"round":1},{"round":2},{"round":3,"forced":true}])";
        };
    };
    // The first team is the only one with heroines. It is kept apart so that its four ids stand
    // out from the default teams in the body below.
    constexpr std::string_view kTeam0 =
        R"({"name":"","formation_id":0,"hero_ids":[1,2,3,4],"leader_hero_id":0,)"
        R"("attack_power":0})";
    // Both operands are turned into std::string first, since a string view cannot simply be added
    // to a literal with +. Each piece that follows another team starts with or follows a comma, so
    // the joined text is one valid array of three objects.
    const std::string threeTeamsBody =
        std::string(R"({"teams":[)") + std::string(kTeam0) +
        R"(,{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0},)"
        R"({"name":"","formation_id":5,"hero_ids":[],"leader_hero_id":0,"attack_power":0}]})";
    // The reply column shows how an absent member reads: a plain number as 0, a list as [], a
    // nested record as {} and an optional as null. The same name can differ between calls: `cash`
    // is 0 in the revenge and ticket replies but null in the battle result. The result rows
    // already spell out `cash`, so it is taken out of their set of reward members. The teams call
    // appears with three teams and with none, and the result with star 2 and star 0, which must
    // both be sent as numbers.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_GroupArenaUser>()), 118, M::Get, "/group-arena/user", kNoBody,
         "group_pvp_user={}"},
        {Call(std::make_shared<Packet_GroupArenaHistories>()), 119, M::Get, "/group-arena/histories", kNoBody,
         "pvp_histories=[]"},
        {Call(std::make_shared<Packet_GroupArenaEnemies>()), 120, M::Post, "/group-arena/enemies", kNoBody,
         "gold=0 group_pvp_user={}"},
        {Call<Packet_GroupArenaTeams>(threeTeams, "attack"), 121, M::Post, "/group-arena/teams/attack",
         threeTeamsBody, "group_pvp_user={}"},
        {Call<Packet_GroupArenaTeams>([](auto&) {}, "defense"), 121, M::Post, "/group-arena/teams/defense",
         R"({"teams":[]})", "group_pvp_user={}"},
        {Call<Packet_GroupArenaBattleStart>(enemy), 122, M::Post, "/group-arena/battle",
         R"({"enemy_id":"u-3"})", "ticket2=0 point=0 daily_point=0 group_pvp_user={}"},
        {Call<Packet_GroupArenaRevenge>(enemy), 123, M::Post, "/group-arena/battle/revenge",
         R"({"enemy_id":"u-3"})", "ticket2=0 cash=0 point=0 daily_point=0 group_pvp_user={}"},
        {Call<Packet_GroupArenaBattleComplete>(complete(2)), 124, M::Post, "/group-arena/battle/complete",
         R"({"star":2,"playtime":300,"token":"g-tok",)"
         R"("custom":"[{\"round\":1},{\"round\":2},{\"round\":3,\"forced\":true}]"})",
         "rewards=[] cash=null highest_grade_reward_cash=null inc_rating=null group_pvp_user={}",
         RewardMembers::AllBut({"cash"})},
        {Call<Packet_GroupArenaBattleComplete>(complete(0)), 124, M::Post, "/group-arena/battle/complete",
         R"({"star":0,"playtime":300,"token":"g-tok",)"
         R"("custom":"[{\"round\":1},{\"round\":2},{\"round\":3,\"forced\":true}]"})",
         "rewards=[] cash=null highest_grade_reward_cash=null inc_rating=null group_pvp_user={}",
         RewardMembers::AllBut({"cash"})},
        {Call(std::make_shared<Packet_GroupArenaTicket>()), 125, M::Post, "/group-arena/ticket", kNoBody,
         "ticket2=0 cash=0 group_pvp_user={}"},
        {Call(std::make_shared<Packet_GroupArenaDailyReward>()), 126, M::Post, "/group-arena/daily-reward",
         kNoBody, "rewards=[] group_pvp_user={}", RewardMembers::All()},
        {Call(std::make_shared<Packet_GroupArenaWeeklyReward>()), 127, M::Post, "/group-arena/weekly-reward",
         kNoBody, "rewards=[] group_pvp_user={}", RewardMembers::All()},
        {Call(std::make_shared<Packet_GroupArenaGradeReward>()), 128, M::Post, "/group-arena/grade-reward",
         kNoBody, "rewards=[] group_pvp_user={}", RewardMembers::All()},
    };
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// Reads two result replies into the same packet, one without the grade reward member and one with
// it, then a start reply for contrast.
TEST(GroupArenaPacketsTest, ResultReplyTellsWhetherAGradeRewardWasEarned)
{
    // Declared ahead of the packets so that the closing check can cover each reply read here.
    engine::testing::LogRecorder log;
    Packet_GroupArenaBattleComplete result;
    ASSERT_TRUE(result.SetResponseJsonText(R"({"rewards":[],"ticket2":5,"group_pvp_user":{"rating":1320}})"));
    // Tests for presence rather than value: code that treated none as 0 could not tell a missing
    // reward from one of 0 cash.
    EXPECT_FALSE(result.ResponseData()->highest_grade_reward_cash.has_value()) << "no grade reward earned";
    EXPECT_EQ(result.ResponseData()->ticket2, 5);
    EXPECT_EQ(result.ResponseData()->group_pvp_user->rating, 1320);

    // Carries nothing but the one member, so it also shows that the others may be left out.
    ASSERT_TRUE(result.SetResponseJsonText(R"({"highest_grade_reward_cash":0})"));
    EXPECT_EQ(result.ResponseData()->highest_grade_reward_cash, 0)
        << "present, even as 0: a reward was earned";

    // The start reply's tickets are plain integers.
    Packet_GroupArenaBattleStart start;
    // No `point` is given; as a plain integer it falls back to 0, so a reader needs no presence
    // check.
    ASSERT_TRUE(start.SetResponseJsonText(R"({"ticket2":2,"group_pvp_user":{"token":"g-1"}})"));
    EXPECT_EQ(start.ResponseData()->ticket2, 2);
    EXPECT_EQ(start.ResponseData()->point, 0);
    // The checks above look at single members; this one also rules out errors that were logged
    // while the reading still reported success.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
