// The settings, sign-in and account calls (ids 1 to 14): their wire shape and replies.

#include <gtest/gtest.h>

#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountAppleBind.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountFacebookBind.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_AccountGoogleBind.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Login.h"
#include "net/Packet_Notices.h"
#include "net/Packet_Setting.h"
#include "net/Packet_UserCheckDaily.h"
#include "net/Packet_UserLogout.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using net_testing::Make;
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// The packets are made without arguments and their requests are left untouched, so the body column
// shows the default request. An empty body column stands for a call without a body, such as the
// settings call.
TEST(SettingsAccountCallsTest, Calls)
{
    // The seven sign-in calls, ids 5 to 11, share the reply record AccountInfo, and the six token
    // calls among them share the body {"token":""}. The path is the wire contract and need not
    // match the class name: Packet_GameContens goes to "/game-contents".
    const net_testing::CallCase cases[] = {
        // packet                              id  method path                       body / reply
        {Make<Packet_Setting>(), 1, Get, "/setting", "", "ServerSetting"},
        {Make<Packet_GameEvents>(), 2, Get, "/game-events", "", "Encrypted: game_events"},
        {Make<Packet_GameContens>(), 3, Get, "/game-contents", "",
         "Encrypted: veltra_pass, bingo_coin, rudolf_race, event_stage"},
        {Make<Packet_Notices>(), 4, Get, "/notices", "", "Encrypted: notices"},
        {Make<Packet_Guest>(), 5, Post, "/accounts/guest", R"({"account_id":""})", "AccountInfo"},
        {Make<Packet_AccountGoogle>(), 6, Post, "/accounts/google", R"({"token":""})", "AccountInfo"},
        {Make<Packet_AccountGoogleBind>(), 7, Post, "/accounts/google/bind", R"({"token":""})", "AccountInfo"},
        {Make<Packet_AccountApple>(), 8, Post, "/accounts/apple", R"({"token":""})", "AccountInfo"},
        {Make<Packet_AccountAppleBind>(), 9, Post, "/accounts/apple/bind", R"({"token":""})", "AccountInfo"},
        {Make<Packet_AccountFacebook>(), 10, Post, "/accounts/facebook", R"({"token":""})", "AccountInfo"},
        {Make<Packet_AccountFacebookBind>(), 11, Post, "/accounts/facebook/bind", R"({"token":""})", "AccountInfo"},
        // Members the sender left unset go as empty texts, never as null.
        {Make<Packet_Login>(), 12, Post, "/user/login", R"({"platform":"","os":"","device":""})", "UserInfo"},
        {Make<Packet_UserLogout>(), 13, Post, "/user/logout", "", "Encrypted"},
        {Make<Packet_UserCheckDaily>(), 14, Post, "/user/check-daily", "",
         "Encrypted: heart, heart_next_regen_seconds, items, worlds, ticket, ticket2, astron_pass, daily_point, "
         "daily_play_guild_stage, daily_play_event_stage, v_pass_point, v_pass_reward_ids, "
         "v_pass_premium_reward_ids, tower_unlocked_ids, tower_levels, daily_arena_ticket_purchase, "
         "daily_arena_enemy_refresh, subscriptions, dungeon, ads_reward_ids, activity, ranking, gift_count"},
    };
    // The pair gives the first and last id of this table, whose rows hold 1 to 14 once each. A
    // call added at either end needs the pair changed as well.
    net_testing::ExpectCalls(cases, {1, 14});
}

TEST(SettingsAccountCallsTest, SignInRequestsCarryWhatTheSenderFilled)
{
    // A new packet already has its request record, so a sender can fill it at once.
    Packet_Guest guest;
    guest.RequestData()->account_id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    EXPECT_EQ(guest.RequestJsonText(), R"({"account_id":"0f8fad5b-d9cb-469f-a165-70867728950e"})");

    Packet_AccountAppleBind bind;
    // The quotes inside the token must be escaped in the body. Written raw, the first of them
    // would end the JSON string early.
    bind.RequestData()->token = "identity \"token\"";
    EXPECT_EQ(bind.RequestJsonText(), R"({"token":"identity \"token\""})");

    Packet_Login login;
    // os is left unset on purpose: it is sent as "" between the two filled members, in declaration
    // order.
    login.RequestData()->platform = "Android";
    login.RequestData()->device = "Pixel";
    EXPECT_EQ(login.RequestJsonText(), R"({"platform":"Android","os":"","device":"Pixel"})");
}

TEST(SettingsAccountCallsTest, RepliesReadIntoTheirRecords)
{
    Packet_Guest guest;
    // The unknown extra member does not make the read fail, and the order of the members differs
    // from that of the record.
    ASSERT_TRUE(guest.SetResponseJsonText(
        R"({"user_id":"u1","credential":"c1","account_id":"a1","account_type":"guest","extra":1})"));
    EXPECT_EQ(guest.ResponseData()->user_id, "u1");
    EXPECT_EQ(guest.ResponseData()->credential, "c1");
    EXPECT_EQ(guest.ResponseData()->account_id, "a1");

    Packet_Notices notices;
    // Empty objects still count as entries, so two of them give two notices.
    ASSERT_TRUE(notices.SetResponseJsonText(R"({"notices":[{},{}]})"));
    EXPECT_EQ(notices.ResponseData()->notices.size(), 2u);

    Packet_Setting setting;
    // The settings sit at the top level of this reply, whereas the notices and game events arrive
    // inside a named list.
    ASSERT_TRUE(setting.SetResponseJsonText(R"({"latest_version":61})"));
    EXPECT_EQ(setting.ResponseData()->latest_version, 61);

    // A game event without `from` keeps the empty text.
    Packet_GameEvents events;
    ASSERT_TRUE(events.SetResponseJsonText(R"({"game_events":[{"type":2,"value":50,"until":"2030-01-01"}]})"));
    // Fatal, since the checks below index into the list.
    ASSERT_EQ(events.ResponseData()->game_events.size(), 1u);
    EXPECT_EQ(events.ResponseData()->game_events[0].from, "");
    EXPECT_EQ(events.ResponseData()->game_events[0].until, "2030-01-01");
}

// Here the counters are plain integers, unlike the reward members of other replies, which can be
// without a value. A caller cannot tell a counter that was not sent from one sent as 0.
TEST(SettingsAccountCallsTest, DailyCheckCountersArePlainIntegers)
{
    Packet_UserCheckDaily p;
    // Sends a number, a list of records and a nested record, and leaves the other members out.
    ASSERT_TRUE(p.SetResponseJsonText(R"({"heart_next_regen_seconds":30,"tower_levels":[{"tower_id":2,"level":7}],)"
                                      R"("dungeon":{"level":3},"gift_count":4})"));
    const auto& reply = *p.ResponseData();
    EXPECT_EQ(reply.heart, 0) << "absent: the plain integer reads 0";
    EXPECT_EQ(reply.heart_next_regen_seconds, 30);
    ASSERT_EQ(reply.tower_levels.size(), 1u);
    EXPECT_EQ(reply.tower_levels[0].tower_id, 2);
    EXPECT_EQ(reply.tower_levels[0].level, 7);
    // The pointer alone would also be set for an absent dungeon; the level of 3 below shows that
    // the sent one was read.
    ASSERT_TRUE(reply.dungeon);
    EXPECT_EQ(reply.dungeon->level, 3);
    // Activity and ranking were not sent, yet both pointers can be followed. Non-null does not
    // mean that the server supplied them.
    EXPECT_TRUE(reply.activity) << "absent: a new record";
    EXPECT_TRUE(reply.ranking);
    EXPECT_EQ(reply.gift_count, 4);

    // One null integer rejects the whole reply. A null text or a null reward total is accepted, so
    // the member's type decides.
    EXPECT_FALSE(p.SetResponseJsonText(R"({"heart":null})")) << "null is no value for a plain integer";
    // The record from the successful read above is gone after the failed one, so a caller must
    // check the result or the pointer before reading.
    EXPECT_FALSE(p.ResponseData());
}

} // namespace
} // namespace Network
