// The mission, gift and vault calls (ids 82 to 98): their wire shape and replies.

#include <gtest/gtest.h>

#include <string>

#include "net/Packet_Achievements.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_GuildDailyMission.h"
#include "net/Packet_StageMission.h"
#include "net/Packet_StageMissions.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "net/Packet_Vaults.h"
#include "net/testing/CallTable.h"

namespace Network
{
namespace
{

using net_testing::Make;
constexpr auto Get = WebRequestMethod::Get;
constexpr auto Post = WebRequestMethod::Post;

// Every call of this family goes without a body, the claims included: the body column is
// empty throughout.
TEST(MissionCallsTest, Calls)
{
    // Two paths occur twice: /missions/achievements and /missions/event-missions each serve a GET
    // that lists and a POST that claims, so only the method tells them apart. The last row shows
    // that letters, digits and the characters - _ . ~ enter a path unescaped.
    const net_testing::CallCase cases[] = {
        // packet                              id  method path                       body / reply
        {Make<Packet_Achievements>(), 82, Get, "/missions/achievements", "", "Encrypted: achievements"},
        {Make<Packet_UserAchievements>(), 83, Post, "/missions/achievements", "",
         "Encrypted: rewards, complete_achievements + reward members"},
        {Make<Packet_UserAchievement>(31), 84, Post, "/missions/achievements/31", "",
         "Encrypted: rewards, complete_achievements + reward members"},
        {Make<Packet_UserDailyMissions>(), 85, Post, "/missions/daily", "",
         "Encrypted: rewards, v_pass_point, activity + reward members"},
        {Make<Packet_UserDailyMission>(5), 86, Post, "/missions/daily/5", "",
         "Encrypted: rewards, v_pass_point, activity + reward members"},
        {Make<Packet_GuildDailyMission>(6), 87, Post, "/missions/daily-guild/6", "",
         "Encrypted: guild_exp, rewards, activity + reward members"},
        {Make<Packet_UserWeeklyMissions>(), 88, Post, "/missions/weekly", "",
         "Encrypted: rewards, v_pass_point, activity + reward members"},
        {Make<Packet_UserWeeklyMission>(8), 89, Post, "/missions/weekly/8", "",
         "Encrypted: rewards, v_pass_point, activity + reward members"},
        {Make<Packet_StageMissions>(), 90, Post, "/missions/stage-missions", "",
         "Encrypted: rewards, complete_stage_missions + reward members"},
        {Make<Packet_StageMission>(120), 91, Post, "/missions/stage-missions/120", "",
         "Encrypted: rewards, complete_stage_missions + reward members"},
        {Make<Packet_EventMissions>(), 92, Get, "/missions/event-missions", "", "Encrypted: event_missions"},
        {Make<Packet_EventMissionAllReceive>(), 93, Post, "/missions/event-missions", "",
         "Encrypted: rewards, event_missions + reward members"},
        {Make<Packet_EventMission>(900), 94, Post, "/missions/event-missions/900", "",
         "Encrypted: rewards, event_missions + reward members"},
        {Make<Packet_GiftList>(), 95, Get, "/gifts", "", "Encrypted: gifts"},
        {Make<Packet_GiftReceive>("64b7f0c2e1a4"), 96, Post, "/gifts/64b7f0c2e1a4", "",
         "Encrypted: deleted_gift_id, rewards + reward members"},
        {Make<Packet_GetVaults>(), 97, Get, "/vaults", "", "Encrypted: vaults"},
        {Make<Packet_Vaults>("v-1_a.b~c"), 98, Post, "/vaults/v-1_a.b~c", "", "Encrypted: rewards + reward members"},
    };
    // Seventeen rows for the ids 82 to 98, one each; a new call needs both a row and a wider
    // range.
    net_testing::ExpectCalls(cases, {82, 98});
}

// The ids are the server's text: whatever they hold, they stay one segment below their path.
TEST(MissionCallsTest, GiftAndVaultIdsAreOnePathSegment)
{
    // A slash becomes %2F and a question mark %3F, so neither can end the segment, and a percent
    // sign becomes %25, so that an id holding one is not decoded into something else. An id that
    // is exactly two dots has them written as %2E, while dots beside other text stay, as in
    // ..%2F..%2Fuser%2Femergency. An empty id leaves the path ending in its slash.
    const struct
    {
        std::string id;
        std::string gift;
        std::string vault;
    } cases[] = {
        // id               gift path                  vault path
        {"a/b", "/gifts/a%2Fb", "/vaults/a%2Fb"},
        {"x?admin=1", "/gifts/x%3Fadmin%3D1", "/vaults/x%3Fadmin%3D1"},
        {"50%", "/gifts/50%25", "/vaults/50%25"},
        {"..", "/gifts/%2E%2E", "/vaults/%2E%2E"},
        {"../../user/emergency", "/gifts/..%2F..%2Fuser%2Femergency", "/vaults/..%2F..%2Fuser%2Femergency"},
        {"", "/gifts/", "/vaults/"},
    };
    // Both calls take each id, because each class builds its own path and has to apply the same
    // escaping.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        Packet_GiftReceive gift(c.id);
        EXPECT_EQ(gift.WebPath, c.gift);
        // The escaped form lives only in the path. Compare ids through this member, since a%2Fb
        // would never match the server's a/b.
        EXPECT_EQ(gift.Id, c.id) << "the member keeps the id as the server sent it";
        Packet_Vaults vault(c.id);
        EXPECT_EQ(vault.WebPath, c.vault);
        EXPECT_EQ(vault.Id, c.id);
    }
}

TEST(MissionCallsTest, SeasonPassPointsOfTheWeeklyClaims)
{
    // The claim of every weekly mission declares a plain integer, the claim of one an optional.
    Packet_UserWeeklyMissions all;
    // The packet has no way to show that the points were missing: an absent value and a sent 0
    // both read as 0.
    ASSERT_TRUE(all.SetResponseJsonText(R"({"rewards":[]})"));
    EXPECT_EQ(all.ResponseData()->v_pass_point, 0);

    Packet_UserWeeklyMission one(8);
    ASSERT_TRUE(one.SetResponseJsonText(R"({"rewards":[]})"));
    // Here absence can be seen, so check has_value before using the number.
    EXPECT_FALSE(one.ResponseData()->v_pass_point.has_value());
    // A second reply on the same packet, now with the member present and zero, the case a plain
    // integer could not tell from absence.
    ASSERT_TRUE(one.SetResponseJsonText(R"({"v_pass_point":0})"));
    // An empty optional is not equal to 0, so this also proves that a value was stored.
    EXPECT_EQ(one.ResponseData()->v_pass_point, 0);
    EXPECT_TRUE(one.ResponseData()->activity) << "absent: a new record";
}

TEST(MissionCallsTest, GiftClaimReply)
{
    Packet_GiftReceive gift("g1");
    // The reply leaves out `deleted_gift_id` and is still accepted; a missing member is no read
    // error.
    ASSERT_TRUE(gift.SetResponseJsonText(R"({"rewards":[{"type":1,"id":0,"amount":100}],"gold":1100})"));
    EXPECT_EQ(gift.ResponseData()->deleted_gift_id, "") << "absent: the empty text, matching no gift";
    // Reward members arrive at the top level here too, beside `rewards`.
    EXPECT_EQ(gift.ResponseData()->gold, 1100);

    Packet_GiftList list;
    ASSERT_TRUE(list.SetResponseJsonText(R"({"gifts":[{"_id":"g1"},{"_id":"g2"}]})"));
    // Guards the index below: a shorter list ends the test instead of being read past its end.
    ASSERT_EQ(list.ResponseData()->gifts.size(), 2u);
    // Gifts keep the order of the reply, so the second entry is g2.
    EXPECT_EQ(list.ResponseData()->gifts[1]._id, "g2");
}

} // namespace
} // namespace Network
