// The 1v1 arena calls: state, history, opponents, teams, fights, sweep, tickets and season.

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaHistories.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_ArenaUser.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using namespace net_testing;
// Covers the arena packets from both ends. The table fixes the wire shape of untouched packets,
// RequestText shows what a filled request record turns into, and SetResponseJsonText with
// ResponseData shows how replies are read. The team side gets a test of its own because it is text
// placed in the path; that test also builds the 3v3 packet, which has to treat the side the same
// way.
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

TEST(ArenaCallsTest, Calls)
{
    // Ten rows in id order, 108 to 117. For the teams call the constructor argument becomes the
    // last part of the path, while the team itself travels in the body, written out with its
    // defaults even when the sender set nothing.
    const CallCase cases[] = {
        // packet as the sender makes it          id  method path                      body / reply
        {Make<Packet_ArenaUser>(), 108, Get, "/arena/user", "", "Encrypted: pvp_user"},
        {Make<Packet_ArenaHistories>(), 109, Get, "/arena/histories", "", "Encrypted: pvp_histories"},
        {Make<Packet_ArenaEnemies>(), 110, Post, "/arena/enemies", "",
         "Encrypted: gold, daily_arena_enemy_refresh, pvp_user"},
        // The formation editor's team slot 1 is the defence team (both sides: the next test).
        {Make<Packet_ArenaTeams>("defense"), 111, Post, "/arena/teams/defense",
         R"({"team":{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0}})",
         "Encrypted: pvp_user"},
        {Make<Packet_ArenaBattle>(), 112, Post, "/arena/battle", R"({"enemy_id":""})",
         "Encrypted: ticket, point, daily_point, pvp_user"},
        {Make<Packet_ArenaBattleRevenge>(), 113, Post, "/arena/battle/revenge", R"({"enemy_id":""})",
         "Encrypted: ticket, cash, point, daily_point, pvp_user"},
        // A sender that set nothing sends null star and play time and empty texts.
        {Make<Packet_ArenaBattleComplete>(), 114, Post, "/arena/battle/complete",
         R"({"star":null,"playtime":null,"token":"","custom":""})",
         "Encrypted: rewards, inc_rating, pvp_user + reward members"},
        {Make<Packet_ArenaBattleQuick>(), 115, Post, "/arena/battle/quick", R"({"enemy_id":""})",
         "Encrypted: rewards, point, daily_point, inc_rating, pvp_user + reward members"},
        {Make<Packet_ArenaTicket>(), 116, Post, "/arena/ticket", "",
         "Encrypted: ticket, cash, daily_arena_ticket_purchase"},
        {Make<Packet_ArenaSeasonReward>(), 117, Post, "/arena/season-reward", "",
         "Encrypted: rewards, pvp_user + reward members"},
    };
    ExpectCalls(cases, {108, 117});
}

TEST(ArenaCallsTest, RequestsCarryWhatTheSenderSet)
{
    // The lambda fills the request record, and what follows it, here "defense", goes to the
    // packet's constructor. The 0 among the hero ids is an empty slot and must stay in the list,
    // or 1004 would move from the fourth place to the third. The power was not set and goes out as
    // 0.
    EXPECT_EQ(RequestText<Packet_ArenaTeams>(
                  [](auto& r)
                  {
                      r.team->name = "Def";
                      r.team->formation_id = 2;
                      r.team->hero_ids = {1001, 1002, 0, 1004};
                      r.team->leader_hero_id = 1002;
                  },
                  "defense"),
              R"({"team":{"name":"Def","formation_id":2,"hero_ids":[1001,1002,0,1004],"leader_hero_id":1002,)"
              R"("attack_power":0}})");
    EXPECT_EQ(RequestText<Packet_ArenaBattleQuick>([](auto& r) { r.enemy_id = "u-77"; }),
              R"({"enemy_id":"u-77"})");
    // A lost fight is reported with star 0, not an absent star; the statistics text goes as it is.
    EXPECT_EQ(RequestText<Packet_ArenaBattleComplete>(
                  [](auto& r)
                  {
                      r.star = 0;
                      r.playtime = 84;
                      r.token = "tok-1";
                      // The statistics are JSON held in a text member, so the body carries them as
                      // one quoted string with its inner quotes escaped, not as a nested object.
                      r.custom = R"({"turns":7,"damage":[1200,0]})";
                  }),
              R"({"star":0,"playtime":84,"token":"tok-1","custom":"{\"turns\":7,\"damage\":[1200,0]}"})");
}

TEST(ArenaCallsTest, TeamSideIsOneEncodedPathSegment)
{
    struct Case
    {
        std::string side;
        const char* arenaPath;
        const char* groupPath;
        // Error lines from both packets together: 2 means one from each.
        size_t errorLines;
    };
    // Only the exact lower-case words pass without an error; "Defense" is reported too. A reported
    // side still gets a path, with its special characters encoded: "/" becomes %2F, "?" becomes
    // %3F and "=" becomes %3D, so the text cannot add a segment or a query. The dots are encoded
    // when ".." is the whole side, but stay as they are in "../user/name".
    const Case cases[] = {
        // side             1v1 path                          3v3 path                                errors
        {"attack", "/arena/teams/attack", "/group-arena/teams/attack", 0},
        {"defense", "/arena/teams/defense", "/group-arena/teams/defense", 0},
        {"Defense", "/arena/teams/Defense", "/group-arena/teams/Defense", 2},
        {"", "/arena/teams/", "/group-arena/teams/", 2},
        {"../user/name", "/arena/teams/..%2Fuser%2Fname", "/group-arena/teams/..%2Fuser%2Fname", 2},
        {"..", "/arena/teams/%2E%2E", "/group-arena/teams/%2E%2E", 2},
        {"attack?x=1", "/arena/teams/attack%3Fx%3D1", "/group-arena/teams/attack%3Fx%3D1", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.side);
        // A new recorder for each case starts the counts at zero. It has to exist before the two
        // packets, since building them is what logs the errors.
        engine::testing::LogRecorder log;
        Packet_ArenaTeams single(c.side);
        Packet_GroupArenaTeams group(c.side);
        EXPECT_EQ(single.WebPath, c.arenaPath);
        EXPECT_EQ(group.WebPath, c.groupPath);
        EXPECT_EQ(single.Type, c.side) << "the member keeps the text as given";
        EXPECT_EQ(log.Count("", engine::LogType::Error), c.errorLines);
        // Half of the total must name the 1v1 packet: 1 of 2 for a reported side, 0 of 0 for an
        // accepted one. The other half is left for the 3v3 packet.
        EXPECT_EQ(log.Count("Packet_ArenaTeams: team side", engine::LogType::Error), c.errorLines / 2);
    }
}

TEST(ArenaCallsTest, RepliesKeepEachMembersOwnType)
{
    // Records through the whole test, so the check at the end covers each reply parsed here.
    engine::testing::LogRecorder log;

    // A start reply sends the tickets as plain integers, the result and sweep replies as optional.
    Packet_ArenaBattle start;
    ASSERT_TRUE(
        start.SetResponseJsonText(R"({"ticket":4,"point":10,"daily_point":2,"pvp_user":{"token":"tok-9"}})"));
    EXPECT_EQ(start.ResponseData()->ticket, 4);
    EXPECT_EQ(start.ResponseData()->pvp_user->token, "tok-9");

    Packet_ArenaBattleComplete result;
    ASSERT_TRUE(result.SetResponseJsonText(R"({"rewards":[{"type":1,"id":0,"amount":30}],"ticket":3})"));
    const auto& r = *result.ResponseData();
    // Absent and 0 are different states: the rating change has no value here, and the reader
    // chooses 0 as the fallback.
    EXPECT_EQ(r.inc_rating.value_or(0), 0) << "no inc_rating: a change of 0";
    EXPECT_FALSE(r.inc_rating.has_value());
    EXPECT_EQ(r.ticket, 3);
    // Parses a second reply into the same packet. The checks after it call ResponseData again
    // instead of using the reference taken from the first reply. The negative number shows that a
    // rating loss keeps its sign.
    ASSERT_TRUE(result.SetResponseJsonText(R"({"inc_rating":-12,"cash":400})"));
    EXPECT_EQ(result.ResponseData()->inc_rating, -12);
    EXPECT_EQ(result.ResponseData()->cash, 400);

    // A history entry's statistics stay text; reading them is the history list's job.
    Packet_ArenaHistories histories;
    // Reading the reply removes one level of escaping: {\"turns\":3} on the wire becomes
    // {"turns":3} in the member, still text and not parsed any further.
    ASSERT_TRUE(histories.SetResponseJsonText(
        R"({"pvp_histories":[{"_id":"h1","win":true,"enemy":{"user_id":"u-2"},"custom":"{\"turns\":3}"}]})"));
    ASSERT_EQ(histories.ResponseData()->pvp_histories.size(), 1u);
    EXPECT_EQ(histories.ResponseData()->pvp_histories[0].custom, R"({"turns":3})");
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
