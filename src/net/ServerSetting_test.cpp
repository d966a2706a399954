// Golden round trips of the settings, account, attendance and reward records: a sample reply
// with absent, null, empty and unknown members is read, checked, written in declaration order
// and read back to the same text.

#include "net/ServerSetting.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "net/AccountInfo.h"
#include "net/RecordJson.h"
#include "net/UserActivityInfo.h"
#include "net/UserAttendanceInfo.h"
#include "net/UserInfoRewardRelated.h"
#include "net/UserRankingInfo.h"

namespace Network
{
namespace
{

using engine::LogType;
using engine::testing::LogRecorder;

// Writing what was read and reading it again gives the same text: nothing is lost or invented.
template <typename T> std::string RoundTrip(const T& record)
{
    // The text is a full form of the record: members that the sample left out appear with their
    // defaults and unknown ones are gone. Callers therefore compare it with a longer text than the
    // one they read.
    const std::string text = WriteRecordText(record);
    auto again = ReadRecordText<T>(text);
    // A non-fatal check, since the fatal gtest assertions cannot be used in a function that
    // returns a value. The if below then guards the dereference.
    EXPECT_TRUE(again);
    if (again)
        EXPECT_EQ(WriteRecordText(*again), text);
    // The first text is returned even when the second read fails, so the caller's own comparison
    // still runs.
    return text;
}

// Reads a sample in scrambled order and then checks the written text at its start, middle and end,
// not as one long string.
TEST(ServerSettingTest, SettingsReplyRoundTrip)
{
    LogRecorder log;
    // hero_refund_pct comes first here although it is declared last. The unknown member holds an
    // object with a list inside, so the reader has to pass over a whole nested value and still
    // take cash_per_pcash after it.
    auto s = ReadRecordText<ServerSetting>(R"({
        "hero_refund_pct": 50, "latest_version": 61, "server_date": "2020-05-04T10:00:00+09:00",
        "android_asset_ver": "12#table_v3", "disable_iap": true, "client_custom_data": null,
        "new_switch_of_a_later_server": {"on": [1, 2]}, "cash_per_pcash": 10})");
    ASSERT_TRUE(s);
    // Taken before the round trip, so it concerns this one read: null, absent and unknown members
    // are no errors.
    EXPECT_EQ(log.Count("", LogType::Error), 0u);
    EXPECT_EQ(s->latest_version, 61);
    EXPECT_EQ(s->service_maintenance, "") << "absent: normal service";
    // Null for a text reads as the empty text, the same as an absent member.
    EXPECT_EQ(s->client_custom_data, "");
    EXPECT_TRUE(s->disable_iap);
    // An absent switch reads false, which leaves the feature enabled.
    EXPECT_FALSE(s->disable_attendance);
    EXPECT_EQ(s->android_asset_ver, "12#table_v3");

    const std::string text = RoundTrip(*s);
    // server_date and latest_version lead because they are declared first, though the sample sent
    // them third and second. The absent members that follow are written out with their defaults.
    EXPECT_TRUE(text.starts_with(
        R"({"server_date":"2020-05-04T10:00:00+09:00","latest_version":61,"service_maintenance":"","hero_awake_reward_cash":0,)"))
        << text;
    // This stretch covers the change from numbers to switches, with the one switch that was sent
    // standing true between its false neighbours.
    EXPECT_NE(text.find(R"("tower_unlock_pcash":0,"guild_raid_stage_free_try":0,"guild_raid_stage_limit":0,)"
                        R"("guild_raid_buff_costs":0,"disable_attendance":false,"disable_tower":false,"disable_iap":true,)"),
              std::string::npos)
        << text;
    // client_custom_data was null in the sample and is written as "", so a null text does not
    // survive a round trip as null. hero_refund_pct, the first member sent, closes the text.
    EXPECT_TRUE(text.ends_with(
        R"("android_asset_ver":"12#table_v3","ios_asset_ver":"","client_custom_data":"","guild_stage_free_play":0,)"
        R"("hero_refund_pcash":0,"hero_refund_pct":50})"))
        << text;
}

TEST(ServerSettingTest, AccountReplyRoundTrip)
{
    // account_id is left out and an unknown member is added at the end.
    auto a = ReadRecordText<AccountInfo>(R"({"user_id":"u1","credential":"c2","account_type":"guest","extra":1})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->account_id, "");
    // The order changes from the sample's user_id, credential, account_type to that of the
    // declaration, with the empty account_id in front and extra dropped.
    EXPECT_EQ(RoundTrip(*a), R"({"account_id":"","account_type":"guest","user_id":"u1","credential":"c2"})");
}

TEST(ServerSettingTest, AttendanceReplyRoundTrip)
{
    // The two nested attendance records take the two cases: the newbie one is null, the period one
    // is absent.
    auto a = ReadRecordText<UserAttendanceInfo>(R"({
        "attendance_day": 3, "attendance_has_reward": true, "newbie_attendance_info": null,
        "goal_point_ids": [], "goal_reward_ids": [101, 102], "goal_day": 9, "unknown": "x"})");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->newbie_attendance_info) << "null removes the newcomer tab";
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(a->period_attendance_info) << "absent: a new record";
    EXPECT_TRUE(a->period_attendance_info->rewards.empty());
    // The null has to be written out. If the writer skipped it, the second read would find the
    // member absent and create a new record, and the removed newcomer tab would come back.
    EXPECT_EQ(RoundTrip(*a),
              R"({"server_date":"","attendance_day":3,"attendance_has_reward":true,"newbie_attendance_info":null,)"
              R"("newbie_attendance_day":0,"newbie_attendance_has_reward":false,"period_attendance_info":{"from":"",)"
              R"("until":"","subject":"","subject2":"","prefab":"","image_url":"","tab_image_url":"","rewards":[]},)"
              R"("period_attendance_day":0,"period_attendance_has_reward":false,"goal_point":0,"goal_point_ids":[],)"
              R"("goal_reward_ids":[101,102],"goal_day":9})");
}

TEST(ServerSettingTest, RewardMembersRoundTrip)
{
    // gold is sent as 0, cash as null and pcash not at all, which are the three cases an optional
    // total must handle.
    auto r = ReadRecordText<UserInfoRewardRelated>(R"({
        "gold": 0, "cash": null, "ticket2": 4, "updated_items": [{"item_id": 20005, "quantity": 3, "x": 1}],
        "subscriptions": [{"subscription_id": 7, "purhcase_date": "2020-01-01", "has_reward": true, "expires": 86401}],
        "wallpaper_ids": [], "pendant": 12,
        "updated_heroes": [{"hero_id": 1001, "level": 1, "skill_levels": [1, 1, 0],
                            "equips": [{"level": 2, "prefix": 3}, {}]}]})");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->gold.has_value()) << "0 sent is a new total of 0, not unchanged";
    EXPECT_EQ(*r->gold, 0);
    EXPECT_FALSE(r->cash.has_value());
    EXPECT_FALSE(r->pcash.has_value());
    EXPECT_TRUE(r->items.empty()) << "absent inventory: an empty list, read as unchanged";
    ASSERT_EQ(r->updated_heroes.size(), 1u);
    // The empty object in equips still counts as an element and gets default values, so the list
    // keeps its length of two.
    ASSERT_EQ(r->updated_heroes[0].equips.size(), 2u);
    EXPECT_EQ(r->updated_heroes[0].equips[0].prefix, 3);
    // Null cash and absent pcash are both written as null, so the text no longer tells them apart.
    // The key "purhcase_date" is the member's own name: respelling the member would change the key
    // that is read and written.
    EXPECT_EQ(RoundTrip(*r),
              R"({"gold":0,"cash":null,"pcash":null,"heart":null,"heart_next_regen_seconds":null,"ticket":null,)"
              R"("ticket2":4,"updated_heroes":[{"hero_id":1001,"skin":0,"level":1,"star":0,"awake":0,"upgrade":0,)"
              R"("avatar":0,"soul":0,"exp":0,"awake_reward":false,"skill_levels":[1,1,0],"equips":[{"level":2,)"
              R"("upgrade_bonus":0,"prefix":3,"suffix":0},{"level":0,"upgrade_bonus":0,"prefix":0,"suffix":0}],)"
              R"("birth_date":"","max_exp":0,"max_level":0,"max_equip_level":0}],"updated_items":[{"item_id":20005,)"
              R"("quantity":3}],"subscriptions":[{"subscription_id":7,"purhcase_date":"2020-01-01","reward_date":"",)"
              R"("has_reward":true,"expires":86401}],"items":[],"enchant_ids":[],"hero_skin_ids":[],"wallpaper_ids":[],)"
              R"("guild_coin":null,"arena_coin":null,"arena_coin2":null,"pendant":12})");
}

TEST(ServerSettingTest, ActivityAndRankingRoundTrip)
{
    // Three of the members are sent; the zero in building_rewards is an entry like the 3 beside
    // it.
    auto a = ReadRecordText<UserActivityInfo>(
        R"({"shop_purchases2":[{"data_id":5,"count":2}],"building_rewards":[0,3],"daily_play_free_gacha":true})");
    ASSERT_TRUE(a);
    // The entry goes back into shop_purchases2 while the similar exchange list stays empty, so the
    // two are not mixed up.
    EXPECT_EQ(RoundTrip(*a),
              R"({"shop_double_bonus_purchases":[],"shop_purchases2":[{"data_id":5,"count":2}],)"
              R"("exchange_shop_purchases2":[],"event_shop_purchases":[],"event_shop_point":0,)"
              R"("event_shop_point_reward":0,"daily_advertisement":0,"daily_world_count":0,)"
              R"("guild_mission_reward":false,"daily_play_free_gacha":true,"daily_complete_missions":[],)"
              R"("weekly_complete_missions":[],"building_rewards":[0,3],"daily_guild_complete_missions":[],)"
              R"("guild_attendance_reward":false})");
    auto r = ReadRecordText<UserRankingInfo>(R"({"user_grade":7,"user_reward_avail":true})");
    ASSERT_TRUE(r);
    // The ranks that were not sent are written as 0.
    EXPECT_EQ(RoundTrip(*r),
              R"({"user_rank":0,"user_grade":7,"user_reward_avail":true,"best_user_rank":0,"best_user_grade":0})");
}

} // namespace
} // namespace Network
