/*
 * Checks the guild model: its level from total experience, the copying of a guild record, and the
 * member lookups. `User` and `Guild` build one shared record that tests change where they need to,
 * and the fixture supplies three experience rows.
 */
#include "model/Data_Guild.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Guild_exp.h"

namespace
{

Network::GuildUser User(std::string id, int32_t exp = 0, std::string updated = "")
{
    Network::GuildUser user;
    user.user_id = std::move(id);
    user.name = "name_" + user.user_id;
    user.level = 30;
    user.profile_hero_id = 1001;
    user.profile_hero_skin_id = 2;
    user.attack_power = 12345;
    user.guild_exp = exp;
    user.updated_at = std::move(updated);
    return user;
}

Network::GuildInfo Guild()
{
    Network::GuildInfo info;
    info.guild_id = "g1";
    info.owner_id = "u1";
    info.name = "Guild";
    info.message = "hello";
    info.notice = "notice";
    info.is_public = true;
    info.user_level = 20;
    info.total_exp = 150;
    // u9 is a manager without a member entry, which the lookup test relies on.
    info.managers = {"u1", "u9"};
    info.members = {User("u1", 40), User("u2", 10)};
    info.waiting_members = {User("w1")};
    return info;
}

class DataGuildTest : public engine::testing::EngineTest
{
protected:
    DataGuildTest()
    {
        tables.Set<Table_Guild_exp>("level,guild_total_exp\n"
                                    "1,100\n"
                                    "2,300\n"
                                    "3,600\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
};

TEST_F(DataGuildTest, LevelFromTotalExperience)
{
    // A row's total is the experience at which its level is left, so the level is one more than
    // the number of totals reached: 100 gives level 2 and 300 level 3. Reaching 600 does not lead
    // past 3, the last row.
    const struct
    {
        int32_t totalExp, level;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {599, 3}, {600, 3}, {100000, 3}};
    Data_Guild guild;
    for (const auto& c : cases)
    {
        guild.SetTotalExp(c.totalExp);
        EXPECT_EQ(guild.Level(), c.level) << c.totalExp;
    }
    EXPECT_EQ(guild.MaxLevel(), 3);
}

TEST_F(DataGuildTest, SetCopiesTheRecordAndMakesNewMemberRecords)
{
    Data_Guild guild;
    guild.Set(Guild());
    EXPECT_EQ(guild.GuildID, "g1");
    EXPECT_EQ(guild.OwnerID, "u1");
    EXPECT_EQ(guild.UserLevel, 20);
    EXPECT_TRUE(guild.IsPublic);
    ASSERT_EQ(guild.Members.size(), 2u);
    const auto first = guild.GetMemberData("u1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GuildExp, 40);
    EXPECT_EQ(first->AttackPower, 12345);
    EXPECT_EQ(first->ProfileValkyrieSkin, 2);

    // The second record has no applicants, so the list must be replaced rather than added to.
    auto update = Guild();
    update.waiting_members.clear();
    guild.Set(update);
    EXPECT_TRUE(guild.WaitingMembers.empty());
    EXPECT_NE(guild.GetMemberData("u1"), first); // records are made anew
}

// A manager is found through the member list, and members and applicants are separate lists: an id
// of one is not found in the other.
TEST_F(DataGuildTest, MemberLookups)
{
    Data_Guild guild;
    guild.Set(Guild());
    EXPECT_NE(guild.GetManagerData("u1"), nullptr);
    EXPECT_EQ(guild.GetManagerData("u2"), nullptr); // a member, not a manager
    EXPECT_EQ(guild.GetManagerData("u9"), nullptr); // a manager who is not a member
    EXPECT_NE(guild.GetWaitingMemberData("w1"), nullptr);
    EXPECT_EQ(guild.GetWaitingMemberData("u1"), nullptr);
    EXPECT_EQ(guild.GetMemberData("w1"), nullptr);
}

// Setting the table again with just a header replaces the fixture's rows; level and maximum are
// then 0 rather than 1.
TEST_F(DataGuildTest, ExperienceRowsMissing)
{
    tables.Set<Table_Guild_exp>("level,guild_total_exp\n");
    tables.Load();
    Data_Guild guild;
    EXPECT_EQ(guild.Level(), 0);
    EXPECT_EQ(guild.MaxLevel(), 0);
}

} // namespace
