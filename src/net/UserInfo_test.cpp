// The login reply: a sample of the shapes a server sends (optional totals present, absent and
// null; nested records absent and null; unknown members) read, checked and written back.

#include "net/UserInfo.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/testing/EngineFixture.h"
#include "net/RecordJson.h"

namespace Network
{
namespace
{

using engine::LogType;
using engine::testing::LogRecorder;

// The two tests that read this sample depend on what it leaves out as much as on what it holds:
// `ticket` and `dungeon` are absent, `heart` and `ranking` are null, and the second building is an
// empty object. Filling such a gap would remove the case it stands for.
constexpr const char* LoginReply = R"({
  "gold": 1500, "cash": 0, "heart": null, "pendant": 3,
  "items": [{"item_id": 2000, "quantity": 4}], "subscriptions": [],
  "user_id": "u-1", "developer": true, "name": "Mira", "level": 12, "exp": 340,
  "profile_hero_id": 1001, "profile_hero_skin_id": 100101, "profile_message": null,
  "max_heart": 60, "heart_regen_interval": 300, "heart_regen_amount": 1,
  "level_preward_ids": [5, 10], "tower_levels": [{"tower_id": 1, "level": 7}],
  "teams": [{"name": "A", "formation_id": 2, "hero_ids": [1001, 0, 0, 0], "leader_hero_id": 1001}],
  "formations": [{"formation_id": 2, "level": 3, "exp": 10}],
  "worlds": [{"world_id": 0, "progress": 5, "eta": -1}],
  "buildings": [{"level": 1, "exp": 2}, {}],
  "research_heroes": [{"locked": false, "faction": 2, "duration": 3600, "eta": 100}],
  "runes": [{"rune_id": 12, "level": 3}],
  "ranking": null,
  "group_pvp_user": {"rating": 1200, "attack_teams": [{"hero_ids": [1, 2, 3, 4]}],
                     "enemies": [{"user_id": "e", "battle_teams": [{"battle_heroes": [{"hero_id": 9, "equips": [{"level": 1}]}]}]}]},
  "activity": {"building_rewards": [1]},
  "guild_name": "", "guild_total_exp": 77,
  "server_added_this_later": {"nested": [null, 1]}
})";

TEST(UserInfoTest, LoginReplyReadsEveryShape)
{
    LogRecorder log;
    auto u = ReadRecordText<UserInfo>(LoginReply, "Packet_Login reply");
    ASSERT_TRUE(u);
    EXPECT_EQ(log.Count("", LogType::Error), 0u);

    // Reward members: present totals, present 0, null and absent.
    EXPECT_EQ(u->gold, 1500);
    // A total of 0 must stay apart from no value, because no value means unchanged. An empty
    // optional doesn't compare equal to 0, so this line checks both presence and value.
    EXPECT_EQ(u->cash, 0);
    EXPECT_FALSE(u->heart.has_value());
    EXPECT_FALSE(u->ticket.has_value());
    EXPECT_EQ(u->pendant, 3);
    ASSERT_EQ(u->items.size(), 1u);
    EXPECT_EQ(u->items[0].item_id, 2000);

    EXPECT_TRUE(u->developer);
    // Null for a plain text member reads as its initial value. That isn't so for every member: a
    // null `count` in a dungeon buff fails the read in the last test.
    EXPECT_EQ(u->profile_message, "");
    ASSERT_EQ(u->tower_levels.size(), 1u);
    EXPECT_EQ(u->tower_levels[0].level, 7);
    ASSERT_EQ(u->teams.size(), 1u);
    // The zeros are empty slots and must survive the read, since a heroine's slot is her index in
    // the list.
    EXPECT_EQ(u->teams[0].hero_ids, (std::vector<int32_t>{1001, 0, 0, 0}));
    ASSERT_EQ(u->buildings.size(), 2u);
    EXPECT_EQ(u->buildings[1].level, 0);

    ASSERT_TRUE(u->dungeon) << "absent: a new record";
    EXPECT_EQ(u->dungeon->level, 0);
    EXPECT_EQ(u->dungeon->ticket, 0);
    EXPECT_TRUE(u->dungeon->buffs.empty());
    // Null and absent part ways for record members: `dungeon` above can be dereferenced without a
    // check, `ranking` can't.
    EXPECT_FALSE(u->ranking) << "null: holds nothing";
    ASSERT_TRUE(u->activity);
    EXPECT_EQ(u->activity->building_rewards, std::vector<int32_t>{1});
    ASSERT_TRUE(u->group_pvp_user);
    ASSERT_EQ(u->group_pvp_user->enemies.size(), 1u);
    ASSERT_EQ(u->group_pvp_user->enemies[0].battle_teams.size(), 1u);
    EXPECT_EQ(u->group_pvp_user->enemies[0].battle_teams[0].battle_heroes[0].equips[0].level, 1);
    EXPECT_EQ(u->guild_total_exp, 77);

    // The login reply is usable wherever the reward members are expected.
    const UserInfoRewardRelated& reward = *u;
    EXPECT_EQ(reward.gold, 1500);
}

// Writing goes by the declared members, not by the text that was read: the base's members come
// first, then the record's own, in the order of their macro lists. Moving a line in such a list
// changes the output and fails here.
TEST(UserInfoTest, LoginReplyWritesBackInDeclarationOrder)
{
    auto u = ReadRecordText<UserInfo>(LoginReply);
    ASSERT_TRUE(u);
    const std::string text = WriteRecordText(*u);
    // The prefix runs past `pendant`, the last reward member, into `user_id`, so it also pins the
    // seam between base and derived members. Optionals without value are written as null and empty
    // lists as `[]`, not left out.
    EXPECT_TRUE(text.starts_with(R"({"gold":1500,"cash":0,"pcash":null,"heart":null,"heart_next_regen_seconds":null,)"
                                 R"("ticket":null,"ticket2":null,"updated_heroes":[],"updated_items":[],"subscriptions":[],)"
                                 R"("items":[{"item_id":2000,"quantity":4}],"enchant_ids":[],"hero_skin_ids":[],)"
                                 R"("wallpaper_ids":[],"guild_coin":null,"arena_coin":null,"arena_coin2":null,)"
                                 R"("pendant":3,"user_id":"u-1","developer":true,"name":"Mira","level":12,)"))
        << text;
    // The sample has no `dungeon`, yet the output spells one out with its initial values, as the
    // read created that record.
    EXPECT_NE(text.find(R"("ads_heart_next_regen_seconds":0,"guild_attendance":0,"gift_count":0,"vault_count":0,)"
                        R"("dungeon":{"level":0,"ticket":0,"dead_hero_ids":[],"buffs":[],"reward_ids":[]},)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("ranking":null,"group_pvp_user":{"rating":1200,"rank":0,)"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(R"("guild_name":"","guild_total_exp":77,"max_exp":0})")) << text;
    EXPECT_EQ(text.find("server_added_this_later"), std::string::npos);

    // The second pass is compared with the first output rather than with the sample, which lacks
    // members that writing adds. From then on, reading and writing must change nothing: a null
    // `ranking`, for instance, must stay null.
    auto again = ReadRecordText<UserInfo>(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(WriteRecordText(*again), text);
}

// `UserInfo::Members()` includes the inherited members, hence 18 + 59 = 77. Adding or removing a
// member in either list means changing the number here too.
TEST(UserInfoTest, DeclaresTheRewardMembersAndItsOwn)
{
    EXPECT_EQ(std::tuple_size_v<decltype(UserInfoRewardRelated::Members())>, 18u);
    EXPECT_EQ(std::tuple_size_v<decltype(UserInfo::Members())>, 18u + 59u);
}

// One wrong member deep inside the login reply fails the whole read with one line that
// points at it; the client then has no half-applied account.
TEST(UserInfoTest, AWrongMemberDeepInsideFailsWithItsPath)
{
    struct Case
    {
        const char* reply;
        // A part of the expected log line: the path, in some cases followed by the reason. List
        // positions count from 0, so the text "3" in `[1,2,"3"]` is reported at `hero_ids[2]`.
        const char* where;
    };
    for (const Case& c : {
             Case{R"({"gold":"1500"})", "gold: expected an integer, got a text"},
             Case{R"({"gold":4294967296})", "gold: expected a 32-bit integer"},
             Case{R"({"teams":{"0":{}}})", "teams: expected a list, got an object"},
             Case{R"({"teams":[{"hero_ids":[1,2,"3"]}]})", "teams[0].hero_ids[2]"},
             Case{R"({"dungeon":{"buffs":[{"count":null}]}})", "dungeon.buffs[0].count"},
             Case{R"({"group_pvp_user":{"enemies":[{"battle_teams":[{"battle_heroes":[{"equips":[[]]}]}]}]}})",
                  "group_pvp_user.enemies[0].battle_teams[0].battle_heroes[0].equips[0]: expected an object"},
             Case{R"({"activity":[]})", "activity: expected an object, got a list"},
             Case{R"({"developer":"true"})", "developer: expected a boolean"},
         })
    {
        // The recorder is made anew for each case, so the count below covers one read. Exactly one
        // line means that the enclosing records and lists add none of their own while the failure
        // passes up.
        LogRecorder log;
        EXPECT_FALSE(ReadRecordText<UserInfo>(c.reply, "Packet_Login reply")) << c.reply;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.reply;
        EXPECT_NE(lines[0].message.find("Packet_Login reply"), std::string::npos);
        EXPECT_NE(lines[0].message.find(c.where), std::string::npos) << lines[0].message;
    }
}

} // namespace
} // namespace Network
