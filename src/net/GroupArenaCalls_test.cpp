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
// Short names for the two methods keep the table rows below readable.
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Pins the wire form of each call when the sender has set no request member: its id, method, path,
// body and the members its reply record reads.
TEST(GroupArenaCallsTest, Calls)
{
    // Only the state and the histories are fetched with Get; the other rows use Post, even where
    // the body is empty. The argument "attack" becomes the last part of the teams path. Members
    // never set still appear in a body: a list as [], a text as "", and the star and play time of
    // a finished battle as null, which keeps "not set" apart from 0.
    const CallCase cases[] = {
        // packet as the sender makes it               id  method path                            body / reply
        {Make<Packet_GroupArenaUser>(), 118, Get, "/group-arena/user", "", "Encrypted: group_pvp_user"},
        {Make<Packet_GroupArenaHistories>(), 119, Get, "/group-arena/histories", "",
         "Encrypted: pvp_histories"},
        {Make<Packet_GroupArenaEnemies>(), 120, Post, "/group-arena/enemies", "",
         "Encrypted: gold, group_pvp_user"},
        {Make<Packet_GroupArenaTeams>("attack"), 121, Post, "/group-arena/teams/attack", R"({"teams":[]})",
         "Encrypted: group_pvp_user"},
        {Make<Packet_GroupArenaBattleStart>(), 122, Post, "/group-arena/battle", R"({"enemy_id":""})",
         "Encrypted: ticket2, point, daily_point, group_pvp_user"},
        {Make<Packet_GroupArenaRevenge>(), 123, Post, "/group-arena/battle/revenge", R"({"enemy_id":""})",
         "Encrypted: ticket2, cash, point, daily_point, group_pvp_user"},
        {Make<Packet_GroupArenaBattleComplete>(), 124, Post, "/group-arena/battle/complete",
         R"({"star":null,"playtime":null,"token":"","custom":""})",
         "Encrypted: rewards, highest_grade_reward_cash, inc_rating, group_pvp_user + reward members"},
        {Make<Packet_GroupArenaTicket>(), 125, Post, "/group-arena/ticket", "",
         "Encrypted: ticket2, cash, group_pvp_user"},
        {Make<Packet_GroupArenaDailyReward>(), 126, Post, "/group-arena/daily-reward", "",
         "Encrypted: rewards, group_pvp_user + reward members"},
        {Make<Packet_GroupArenaWeeklyReward>(), 127, Post, "/group-arena/weekly-reward", "",
         "Encrypted: rewards, group_pvp_user + reward members"},
        {Make<Packet_GroupArenaGradeReward>(), 128, Post, "/group-arena/grade-reward", "",
         "Encrypted: rewards, group_pvp_user + reward members"},
    };
    // The ids in the table run from 118 to 128 without a gap, and these are its first and last. A
    // call added at either end needs this pair changed as well.
    ExpectCalls(cases, {118, 128});
}

// Fills the request members and compares the exact body text, so the order of the members counts
// as well as their values. The function passed to RequestText sets the members, and arguments
// after it, such as "defense", go to the packet's constructor.
TEST(GroupArenaCallsTest, RequestsCarryWhatTheSenderSet)
{
    // Every team of the side, as an array of team objects in team order.
    EXPECT_EQ(
        RequestText<Packet_GroupArenaTeams>(
            [](auto& r)
            {
                // Three teams are made but only the first and the last are touched. The middle one
                // must still be sent with its default values, because a team is known by its
                // position: leaving it out would move the third team to index 1.
                r.teams.resize(3);
                r.teams[0].hero_ids = {1, 2, 3, 4};
                r.teams[2].formation_id = 5;
            },
            "defense"),
        R"({"teams":[{"name":"","formation_id":0,"hero_ids":[1,2,3,4],"leader_hero_id":0,"attack_power":0},)"
        R"({"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0},)"
        R"({"name":"","formation_id":5,"hero_ids":[],"leader_hero_id":0,"attack_power":0}]})");
    // Revenge names its opponent by the same single member as a normal battle start; the path
    // tells the two apart.
    EXPECT_EQ(RequestText<Packet_GroupArenaRevenge>([](auto& r) { r.enemy_id = "u-3"; }),
              R"({"enemy_id":"u-3"})");

    struct Case
    {
        // Held as a plain integer, so both rows set the star explicitly, unlike the table above,
        // where it is left unset and goes as null.
        int32_t roundsWon;
        const char* body;
    };
    const Case cases[] = {
        // The star is the rounds won, 0 included; the round statistics go as one text.
        {2,
         R"({"star":2,"playtime":300,"token":"g-tok","custom":"[{\"round\":1},{\"round\":2,\"forced\":true}]"})"},
        {0,
         R"({"star":0,"playtime":300,"token":"g-tok","custom":"[{\"round\":1},{\"round\":2,\"forced\":true}]"})"},
    };
    // The row with 0 is the one that matters most: a battle with no round won must send "star":0,
    // neither null nor a body without the member.
    for (const Case& c : cases)
    {
        EXPECT_EQ(RequestText<Packet_GroupArenaBattleComplete>(
                      [&](auto& r)
                      {
                          r.star = c.roundsWon;
                          r.playtime = 300;
                          r.token = "g-tok";
                          // This is already JSON, but the member is a text. It therefore goes out
                          // as one quoted string with its inner quotes escaped, as the expected
                          // bodies show, and not as a nested array.
                          r.custom = R"([{"round":1},{"round":2,"forced":true}])";
                      }),
                  c.body);
    }
}

// Covers the difference between a member that is absent and one that is present as 0, which the
// result reply needs and the start reply does not.
TEST(GroupArenaCallsTest, ResultReplyTellsWhetherAGradeRewardWasEarned)
{
    // Set up before any reply is read, so the error count at the end can speak for all of them.
    engine::testing::LogRecorder log;
    Packet_GroupArenaBattleComplete result;
    ASSERT_TRUE(result.SetResponseJsonText(R"({"rewards":[],"ticket2":5,"group_pvp_user":{"rating":1320}})"));
    EXPECT_FALSE(result.ResponseData()->highest_grade_reward_cash.has_value()) << "no grade reward earned";
    EXPECT_EQ(result.ResponseData()->ticket2, 5);
    EXPECT_EQ(result.ResponseData()->group_pvp_user->rating, 1320);

    // An empty optional never equals 0, so this comparison also fails if the member is lost in
    // reading.
    ASSERT_TRUE(result.SetResponseJsonText(R"({"highest_grade_reward_cash":0})"));
    EXPECT_EQ(result.ResponseData()->highest_grade_reward_cash, 0)
        << "present, even as 0: a reward was earned";

    // The start reply's tickets are plain integers.
    Packet_GroupArenaBattleStart start;
    // The reply leaves out `point`, which must then read as 0 and not as an empty optional.
    ASSERT_TRUE(start.SetResponseJsonText(R"({"ticket2":2,"group_pvp_user":{"token":"g-1"}})"));
    EXPECT_EQ(start.ResponseData()->ticket2, 2);
    EXPECT_EQ(start.ResponseData()->point, 0);
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
