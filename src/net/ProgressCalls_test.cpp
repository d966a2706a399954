// The progress and reward calls (ids 32 to 48 and 50): their wire shape and replies.

#include <gtest/gtest.h>

#include <vector>

#include "net/Packet_AstronReward.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_GoalPoint.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_Team.h"
#include "net/Packet_UserAdvertisement.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "net/Packet_UserEmergency.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "net/Packet_UserStories.h"
#include "net/Packet_UserSubscriptions.h"
#include "net/Packet_UserTutorials.h"
#include "net/Packet_UserWalcomBackReward.h"
#include "net/Packet_VeltraPass.h"
#include "net/Packet_VeltraPassPremium.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using net_testing::Make;
// Short names keep the method column of the table below narrow.
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;
constexpr auto Put = WebRequestMethod::Put;

// Pins the wire shape of packets as they are right after construction. No row sets a request
// member, so a body in the table shows initial values: an empty list, zeros or null. Packets
// without request members expect an empty body, not "{}". A constructor argument shows up in the
// path, as 12 does in "/user/goal/12".
TEST(ProgressCallsTest, Calls)
{
    // Not const, because builds with the developer tools append one more row below.
    std::vector<net_testing::CallCase> cases = {
        // packet                              id  method path                       body / reply
        {Make<Packet_UserAttendances>(), 32, Get, "/user/attendances", "", "UserAttendanceInfo"},
        {Make<Packet_UserAttendancesDefault>(), 33, Post, "/user/attendances/default", "",
         "Encrypted: attendance_day, attendance_has_reward, rewards + reward members"},
        {Make<Packet_UserAttendancesNewbie>(), 34, Post, "/user/attendances/newbie", "",
         "Encrypted: newbie_attendance_day, newbie_attendance_has_reward, rewards + reward members"},
        {Make<Packet_UserAttendancesPeriod>(), 35, Post, "/user/attendances/period", "",
         "Encrypted: period_attendance_day, period_attendance_has_reward, rewards + reward members"},
        {Make<Packet_EventGoal>(12), 36, Post, "/user/goal/12", "",
         "Encrypted: goal_point, goal_reward_ids, rewards + reward members"},
        {Make<Packet_GoalPoint>(300), 37, Post, "/user/goal-point/300", "",
         "Encrypted: goal_point_ids, rewards + reward members"},
        {Make<Packet_LevelReward>(), 38, Post, "/user/level-reward", "", "Encrypted: level_reward, rewards + reward members"},
        {Make<Packet_UserLevelPremiumReward>(20), 39, Post, "/user/level-premium-reward/20", "",
         "Encrypted: level_preward_ids, rewards + reward members"},
        {Make<Packet_AstronReward>(), 40, Post, "/user/astron-reward", "", "Encrypted: astron_progress, cash"},
        {Make<Packet_VeltraPass>(7), 41, Post, "/user/veltra-pass/7", "",
         "Encrypted: v_pass_reward_ids, rewards + reward members"},
        {Make<Packet_VeltraPassPremium>(7), 42, Post, "/user/veltra-pass-premium/7", "",
         "Encrypted: v_pass_premium_reward_ids, rewards + reward members"},
        // After a tutorial reset the list goes as an empty array.
        {Make<Packet_UserTutorials>(), 43, Put, "/user/tutorials", R"({"tutorials":[]})", "Encrypted: tutorials"},
        // `attack_power` goes as 0 whatever the team's strength.
        {Make<Packet_Team>(), 44, Post, "/user/team",
         R"({"index":0,"team":{"name":"","formation_id":0,"hero_ids":[],"leader_hero_id":0,"attack_power":0}})",
         "Encrypted: teams"},
        // A sender that set nothing writes `select` as null.
        {Make<Packet_UserWalcomBackReward>(), 45, Post, "/user/welcome-back-reward", R"({"select":null})",
         "Encrypted: rewards, welcome_back_reward + reward members"},
        {Make<Packet_UserStories>(3), 46, Post, "/user/stories/3", "",
         "Encrypted: rewards, story_reward_ids + reward members"},
        {Make<Packet_UserSubscriptions>(501), 47, Post, "/user/subscriptions/501", "", "Encrypted: rewards + reward members"},
        {Make<Packet_UserAdvertisement>(), 48, Post, "/user/advertisement", "", "Encrypted: activity"},
    };
#if defined(GC_DEV_TOOLS)
    // This reply is the shared reward record itself, so the column names that type and lists no
    // members of its own. All three request members are expected even at zero.
    cases.push_back({Make<Packet_UserEmergency>(), 50, Post, "/user/emergency", R"({"type":0,"id":0,"amount":0})",
                     "UserInfoRewardRelated"});
    // Both builds pass the same bounds; the other branch also names 50, the id whose row it does
    // not have.
    net_testing::ExpectCalls(cases, {32, 50});
#else
    // The developer grant exists in development builds only.
    net_testing::ExpectCalls(cases, {32, 50}, {50});
#endif
}

// Members are set after construction and must show up in the text, so the body has to reflect the
// request's current values. The comparison is on exact text: member order, quoting and the lack of
// spaces all count.
TEST(ProgressCallsTest, RequestsCarryTheChoices)
{
    // The ids must come out in the order they were assigned, as plain numbers.
    Packet_UserTutorials tutorials;
    tutorials.RequestData()->tutorials = {1, 2, 10};
    EXPECT_EQ(tutorials.RequestJsonText(), R"({"tutorials":[1,2,10]})");

    // Once set, the optional is written as a bare 2, where the table above expects null for the
    // untouched request.
    Packet_UserWalcomBackReward welcome;
    welcome.RequestData()->select = 2;
    EXPECT_EQ(welcome.RequestJsonText(), R"({"select":2})");

#if defined(GC_DEV_TOOLS)
    // `id` is assigned 0, its initial value, and must still be written: a zero is not left out of
    // the body.
    Packet_UserEmergency grant;
    grant.RequestData()->type = 3;
    grant.RequestData()->id = 0;
    grant.RequestData()->amount = 1000;
    EXPECT_EQ(grant.RequestJsonText(), R"({"type":3,"id":0,"amount":1000})");
#endif
}

// Reads replies through the packets and checks three kinds of member: the reply's own, those
// inherited from the reward record, and those the text lacks. Each read is asserted first, since
// the checks after it mean nothing if the read failed.
TEST(ProgressCallsTest, RewardRepliesCarryTheirOwnAndTheRewardMembers)
{
    // The two literals join into one flat object: the reply's own members and the inherited `cash`
    // and `items` sit side by side, not nested.
    Packet_UserAttendancesNewbie newbie;
    ASSERT_TRUE(newbie.SetResponseJsonText(R"({"newbie_attendance_day":3,"newbie_attendance_has_reward":false,)"
                                           R"("rewards":[{"type":2,"id":0,"amount":50}],"cash":150,"items":[]})"));
    // `items` arrived as an empty list and `gold` did not arrive at all, so their values alone
    // would not tell a list to apply from a member to leave alone; `Has` does. It accepts pointers
    // to base members here because the base's members are part of the extending record's table.
    const auto& reply = *newbie.ResponseData();
    EXPECT_EQ(reply.newbie_attendance_day, 3);
    EXPECT_FALSE(reply.newbie_attendance_has_reward);
    ASSERT_EQ(reply.rewards.size(), 1u);
    EXPECT_EQ(reply.cash, 150);
    EXPECT_TRUE(reply.Has(&UserInfoRewardRelated::items)) << "present, though empty";
    EXPECT_FALSE(reply.Has(&UserInfoRewardRelated::gold));

    // Leaving out a declared member does not fail the read. The optional then has no value, which
    // stays distinct from a 0 sent by the server.
    Packet_UserWalcomBackReward welcome;
    ASSERT_TRUE(welcome.SetResponseJsonText(R"({"rewards":[]})"));
    EXPECT_FALSE(welcome.ResponseData()->welcome_back_reward.has_value()) << "an optional stays without value";

    // Here `cash` is not sent. Its value of 0 looks the same as a 0 from the server, so code that
    // must tell them apart needs `Has`.
    Packet_AstronReward astron;
    ASSERT_TRUE(astron.SetResponseJsonText(R"({"astron_progress":0})"));
    EXPECT_EQ(astron.ResponseData()->cash, 0) << "plain integers: absent reads 0";

#if defined(GC_DEV_TOOLS)
    // With no extending record, the reward members are read straight from the reply. The list
    // holds nested records, and the one object in it must become one element.
    Packet_UserEmergency grant;
    ASSERT_TRUE(grant.SetResponseJsonText(R"({"gold":123456,"updated_items":[{"item_id":9,"quantity":2}]})"));
    EXPECT_EQ(grant.ResponseData()->gold, 123456);
    EXPECT_EQ(grant.ResponseData()->updated_items.size(), 1u);
#endif
}

} // namespace
} // namespace Network
