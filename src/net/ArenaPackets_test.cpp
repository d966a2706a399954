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
using M = WebRequestMethod;

// Each row sets one packet against what it must send and how an empty reply reads. In the reply
// text, ticket=0 is a plain member left at its default, while ticket=null is an optional one
// without a value, so moving a member from one kind to the other fails its row.
TEST(ArenaPacketsTest, CallsTable)
{
    // Writes through r.team without creating it, so the packet has to come with a team record
    // already in place. The 0 among the hero ids must keep its position in the body, as
    // [1001,1002,0,1004], and attack_power, which is not set here, goes out as 0.
    const auto team = [](auto& r)
    {
        r.team->name = "Def";
        r.team->formation_id = 2;
        r.team->hero_ids = {1001, 1002, 0, 1004};
        r.team->leader_hero_id = 1002;
    };
    // The generic parameter lets one lambda fill three packet types that have an enemy_id member:
    // battle, revenge and quick.
    const auto enemy = [](auto& r)
    {
        r.enemy_id = "u-77";
    };
    // Ids 111 and 114 come twice, once with a filled packet and once with an untouched one, which
    // pins how unset members look in the body: an empty list, empty strings, 0 for the team's
    // numbers, null for star and playtime. AllBut names the members that the same row's reply text
    // already spells out.
    const CallRow rows[] = {
        // packet as sent; id; method; path; body; the reply record from "{}"; reward members
        {Call(std::make_shared<Packet_ArenaUser>()), 108, M::Get, "/arena/user", kNoBody, "pvp_user={}"},
        {Call(std::make_shared<Packet_ArenaHistories>()), 109, M::Get, "/arena/histories", kNoBody,
         "pvp_histories=[]"},
        {Call(std::make_shared<Packet_ArenaEnemies>()), 110, M::Post, "/arena/enemies", kNoBody,
         "gold=0 daily_arena_enemy_refresh=0 pvp_user={}"},
        // The formation editor's team slot 1 is the defence team, every other slot the attack team.
        {Call<Packet_ArenaTeams>(team, "defense"), 111, M::Post, "/arena/teams/defense",
         R"({"team":{"name":"Def","formation_id":2,"hero_ids":[1001,1002,0,1004],"leader_hero_id":1002,)"
         R"("attack_power":0}})",
         "pvp_user={}"},
        {Call<Packet_ArenaTeams>([](auto&) {}, "attack"), 111, M::Post, "/arena/teams/attack",
         R"({"team":{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0}})",
         "pvp_user={}"},
        {Call<Packet_ArenaBattle>(enemy), 112, M::Post, "/arena/battle", R"({"enemy_id":"u-77"})",
         "ticket=0 point=0 daily_point=0 pvp_user={}"},
        {Call<Packet_ArenaBattleRevenge>(enemy), 113, M::Post, "/arena/battle/revenge",
         R"({"enemy_id":"u-77"})", "ticket=0 cash=0 point=0 daily_point=0 pvp_user={}"},
        // A lost fight reports star 0, not an absent star; a sender that set nothing sends nulls.
        {Call<Packet_ArenaBattleComplete>(
             [](auto& r)
             {
                 r.star = 0;
                 r.playtime = 84;
                 r.token = "tok-1";
                 // custom is a string member that holds JSON text, so the body carries it quoted
                 // and escaped, not as a nested object.
                 r.custom = R"({"turns":7,"damage":[1200,0]})";
             }),
         114, M::Post, "/arena/battle/complete",
         R"({"star":0,"playtime":84,"token":"tok-1","custom":"{\"turns\":7,\"damage\":[1200,0]}"})",
         "rewards=[] cash=null inc_rating=null pvp_user={}", RewardMembers::AllBut({"cash"})},
        {Call<Packet_ArenaBattleComplete>([](auto&) {}), 114, M::Post, "/arena/battle/complete",
         R"({"star":null,"playtime":null,"token":"","custom":""})",
         "rewards=[] cash=null inc_rating=null pvp_user={}", RewardMembers::AllBut({"cash"})},
        {Call<Packet_ArenaBattleQuick>(enemy), 115, M::Post, "/arena/battle/quick", R"({"enemy_id":"u-77"})",
         "rewards=[] ticket=null cash=null point=null daily_point=null inc_rating=null pvp_user={}",
         RewardMembers::AllBut({"ticket", "cash"})},
        {Call(std::make_shared<Packet_ArenaTicket>()), 116, M::Post, "/arena/ticket", kNoBody,
         "ticket=0 cash=0 daily_arena_ticket_purchase=0"},
        {Call(std::make_shared<Packet_ArenaSeasonReward>()), 117, M::Post, "/arena/season-reward", kNoBody,
         "rewards=[] pvp_user={}", RewardMembers::All()},
    };
    for (const CallRow& row : rows)
        ExpectCall(row);
}

// The side may not add a segment or a query to the path: "/" becomes %2F, "?" becomes %3F and "="
// becomes %3D. Dots stay as they are inside "../user/name", but a side that is just ".." is
// encoded as %2E%2E, because a plain ".." segment would mean the parent path. The spelling is
// matched by case, so "Defense" counts as an unknown side.
TEST(ArenaPacketsTest, TeamSideIsOneEncodedPathSegment)
{
    struct Case
    {
        std::string side;
        const char* arenaPath;
        const char* groupPath;
        // Error lines of both packets together: an unknown side costs one line for each, hence 2.
        size_t errorLines;
    };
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
        // Has to exist before the two packets, since their constructors build the path and log the
        // error. A new recorder for each case keeps the counts from adding up.
        engine::testing::LogRecorder log;
        Packet_ArenaTeams single(c.side);
        Packet_GroupArenaTeams group(c.side);
        EXPECT_EQ(single.WebPath, c.arenaPath);
        EXPECT_EQ(group.WebPath, c.groupPath);
        EXPECT_EQ(single.Type, c.side) << "the member keeps the text as given";
        EXPECT_EQ(log.Count("", engine::LogType::Error), c.errorLines);
        // Half of the lines must carry the 1v1 packet's own name: 2 / 2 = 1 for an unknown side, 0
        // / 2 = 0 for a known one. The other half is left to the 3v3 packet.
        EXPECT_EQ(log.Count("Packet_ArenaTeams: team side", engine::LogType::Error), c.errorLines / 2);
    }
}

TEST(ArenaPacketsTest, RepliesKeepEachMembersOwnType)
{
    engine::testing::LogRecorder log;

    // A start reply sends the tickets as plain integers, the result and sweep replies as optional.
    Packet_ArenaBattle start;
    // Asserted rather than expected, because the checks that follow dereference the reply record.
    ASSERT_TRUE(
        start.SetResponseJsonText(R"({"ticket":4,"point":10,"daily_point":2,"pvp_user":{"token":"tok-9"}})"));
    EXPECT_EQ(start.ResponseData()->ticket, 4);
    EXPECT_EQ(start.ResponseData()->pvp_user->token, "tok-9");

    Packet_ArenaBattleComplete result;
    ASSERT_TRUE(result.SetResponseJsonText(R"({"rewards":[{"type":1,"id":0,"amount":30}],"ticket":3})"));
    // Bound to the record of the first reply only. After the second read below, the checks ask
    // ResponseData() again instead of going through this reference.
    const auto& r = *result.ResponseData();
    EXPECT_EQ(r.inc_rating.value_or(0), 0) << "no inc_rating: a change of 0";
    EXPECT_FALSE(r.inc_rating.has_value());
    EXPECT_EQ(r.ticket, 3);
    // The same packet reads a second reply. A negative rating change is valid, and cash, absent
    // from the first reply, now has a value.
    ASSERT_TRUE(result.SetResponseJsonText(R"({"inc_rating":-12,"cash":400})"));
    EXPECT_EQ(result.ResponseData()->inc_rating, -12);
    EXPECT_EQ(result.ResponseData()->cash, 400);

    // A history entry's statistics stay text; reading them is the history list's job.
    Packet_ArenaHistories histories;
    // Reading the reply undoes one level of escaping: the text {\"turns\":3} in the JSON becomes
    // {"turns":3} in the member and is not parsed any further.
    ASSERT_TRUE(histories.SetResponseJsonText(
        R"({"pvp_histories":[{"_id":"h1","win":true,"enemy":{"user_id":"u-2"},"custom":"{\"turns\":3}"}]})"));
    ASSERT_EQ(histories.ResponseData()->pvp_histories.size(), 1u);
    EXPECT_EQ(histories.ResponseData()->pvp_histories[0].custom, R"({"turns":3})");
    // One recorder spans all the reads above, so an error line from any of them fails here.
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
