/*
 * Fills a guild raid model from small tables, through `Set` and through raid pushes, and checks
 * what it derives: buff levels, member order, stage models, rewards. The tables mix rows of two
 * seasons, so a lookup that ignored the season would return a wrong number. Stage models are
 * compared by pointer, which tells a kept model from one rebuilt with equal contents. The tests
 * also cover missing rows, unknown members and unreadable points, and count the error lines where
 * one is due.
 */
#include "model/Data_GuildRaid.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_reward.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

// Points and play counts are texts here, as in the guild records, so a test can pass one that is
// no number.
Network::GuildRaidUser Member(std::string id, std::string point, std::string plays = "0")
{
    Network::GuildRaidUser member;
    member._id = std::move(id);
    member.point = std::move(point);
    member.play_count = std::move(plays);
    member.limited_stage_play_count = "1";
    // A recognisable entry, so that a lookup can be seen to return this member's own list.
    member.point_reward_ids = {7};
    return member;
}

// Gives the ids in the order the model holds its members, which is the order its sorting left.
std::vector<std::string> Order(const Data_GuildRaid& raid)
{
    std::vector<std::string> ids;
    for (const auto& member : raid.GuildRaid_members)
        ids.push_back(member._id);
    return ids;
}

// In the raid stage rows `stage_id` is the level and `id` the season, and the rows of both seasons
// are interleaved. Level 2 of season 1 is therefore the third row of the table but the second of
// its season.
class DataGuildRaidTest : public engine::testing::EngineTest
{
protected:
    DataGuildRaidTest()
    {
        tables.Set<Table_Enemy>("id,hp,image_key\n3,900,dragon\n");
        // Each raid stage row below names placement 40, so this one wave with enemy 3 as its boss
        // serves all five.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,boss_check,enemy_formation_info\n"
                                                "40,1,3,1,1.1\n");
        // Season 1 has three raid stages, season 2 two.
        tables.Set<Table_Guild_raid_info>("stage_id,id,condition_count,boss_battlepower,enemy_palcement_id\n"
                                          "1,1,5,1000,40\n"
                                          "1,2,8,5000,40\n"
                                          "2,1,6,2000,40\n"
                                          "3,1,7,3000,40\n"
                                          "2,2,9,6000,40\n");
        tables.Set<Table_Guild_raid_season_info>("id,season_name\n1,season_one\n2,season_two\n");
        // The highest target of season 1 stands in the middle row, so taking the last row's 200 as
        // the maximum would fail.
        tables.Set<Table_Guild_raid_reward>("id,season_id,target_pt\n"
                                            "1,1,100\n"
                                            "2,1,300\n"
                                            "3,1,200\n"
                                            "4,2,50\n");
        tables.Set<Table_Guild_raid_guild_reward>("id,season_id,target_pt\n"
                                                  "1,1,1000\n"
                                                  "2,2,4000\n");
        // Buff 1 costs 10, 20, 30, 40 and 50 in season 1, which makes running totals of 10, 30,
        // 60, 100 and 150. The cost of 999 in season 2 would show up if the seasons were mixed.
        tables.Set<Table_Guild_buff_info>("season_id,buff_id,buff_lv,buff_resource,buff_meteor\n"
                                          "1,1,1,buff1_lv1,10\n"
                                          "1,1,2,buff1_lv2,20\n"
                                          "1,2,1,buff2_lv1,5\n"
                                          "1,1,3,buff1_lv3,30\n"
                                          "1,1,4,buff1_lv4,40\n"
                                          "1,1,5,buff1_lv5,50\n"
                                          "2,1,1,season2_lv1,999\n");
        tables.Load();
    }

    model_testing::FixtureTables tables;
};

TEST_F(DataGuildRaidTest, BuffLevelsFromExperience)
{
    // Each pair sits at or next to a running total: 29 is one short of 10 + 20 and stays at level
    // 1, 30 reaches level 2, and 1000 stays at level 5 because no further row exists.
    const struct
    {
        int32_t exp, level;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {149, 4}, {150, 5}, {1000, 5}};
    Data_GuildRaid raid;
    for (const auto& c : cases)
    {
        raid.Set(1, 0, {}, {c.exp, 5});
        EXPECT_EQ(raid.GetBuffLevelToExp(0), c.level) << c.exp;
        const auto row = raid.GetBuffTable(0);
        // Level 0 has no row, so a null result counts as level 0 here.
        EXPECT_EQ(row ? row->buff_lv : 0, c.level) << c.exp;
    }
    // The second entry holds 5, exactly the cost of the one row of buff 2.
    EXPECT_EQ(raid.GetBuffLevelToExp(1), 1);
    EXPECT_EQ(raid.GetBuffLevelToExp(4), 0); // no experience entry, no rows
    EXPECT_EQ(raid.GetBuffLevelToExp(-1), 0);
}

TEST_F(DataGuildRaidTest, BuffCostsAndImages)
{
    Data_GuildRaid raid;
    raid.Set(1, 0, {}, {0});
    EXPECT_EQ(raid.BuffNextLevel_Meteor(1, 0), 10);
    // The cost asked for is that of the following level: from level 3 it is the level 4 row, 40.
    EXPECT_EQ(raid.BuffNextLevel_Meteor(1, 3), 40);
    EXPECT_EQ(raid.BuffNextLevel_Meteor(1, 7), 50); // beyond the top: the top level's cost
    EXPECT_EQ(raid.GetImageTobuff(0, 0), "");
    EXPECT_EQ(raid.GetImageTobuff(0, 3), "buff1_lv3");
    // There is no row for level 6, and the image is empty rather than the top level's, unlike the
    // cost above.
    EXPECT_EQ(raid.GetImageTobuff(0, 6), "");
}

// The points are chosen so that text order differs from number order: as texts "90" would come
// before "300" and "120", as numbers it comes last.
TEST_F(DataGuildRaidTest, MembersByPointsAsNumbers)
{
    Data_GuildRaid raid;
    raid.Set(1, 500, {Member("a", "120"), Member("b", "90", "4"), Member("c", "300")}, {});
    EXPECT_EQ(Order(raid), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(raid.IsRaidMember("b"));
    EXPECT_EQ(raid.GetPointToUserID("b"), "90");
    EXPECT_EQ(raid.GetFreeCountToID("b"), 4);
    EXPECT_EQ(raid.GetLimitTimeToID("b"), 1);
    ASSERT_NE(raid.Get_Reward_IDList("b"), nullptr);
    EXPECT_EQ(*raid.Get_Reward_IDList("b"), std::vector<int32_t>{7});

    EXPECT_FALSE(raid.IsRaidMember("z"));
    EXPECT_EQ(raid.GetPointToUserID("z"), "");
    EXPECT_EQ(raid.GetFreeCountToID("z"), 0);
    EXPECT_EQ(raid.Get_Reward_IDList("z"), nullptr);
    EXPECT_EQ(raid.Get_GuildReward_IDList("z"), nullptr);

    Network::GuildRaidInfo push;
    push.guild_raid_season = 1;
    // The push brings new points for the same ids, so the order has to be worked out again: 20,
    // 10, and 0 for the unreadable text.
    push.guild_raid_members = {Member("a", "10"), Member("b", "x"), Member("c", "20")};
    raid.RaidUpdate(push);
    EXPECT_EQ(Order(raid), (std::vector<std::string>{"c", "a", "b"})); // "x" counts as 0
    // One unreadable text gives one line, whatever number of comparisons the sorting makes.
    EXPECT_EQ(log.Count("is no number", engine::LogType::Error), 1u);
}

// Goes from season 1 to 2 and back to 1, checking that the stage rows, the season row and the
// models change together.
TEST_F(DataGuildRaidTest, TheStagesFollowTheSeason)
{
    Data_GuildRaid raid;
    raid.Set(1, 0, {}, {});
    ASSERT_EQ(raid.Stages().size(), 3u);
    const auto first = raid.GetStage(1);
    EXPECT_EQ(first->StagePower, 1000);
    // The rows of season 1 carry the counts 5, 6 and 7, so level 2 gives 6; in season 2 the counts
    // are 8 and 9.
    EXPECT_EQ(raid.StageClearPoint(2), 6);

    raid.Set(1, 10, {}, {}); // the same season keeps its stage models
    // Equal shared pointers mean the very same model object, not an equal copy.
    EXPECT_EQ(raid.GetStage(1), first);

    raid.Set(2, 0, {}, {});
    ASSERT_EQ(raid.Stages().size(), 2u);
    EXPECT_EQ(raid.GetStage(2)->StagePower, 6000);
    EXPECT_EQ(raid.GetStage(3), nullptr);
    EXPECT_EQ(raid.StageClearPoint(2), 9);
    ASSERT_NE(raid.SeasonInfo, nullptr);
    EXPECT_EQ(raid.SeasonInfo->id, 2);
    EXPECT_EQ(raid.GetMaxPointFromTable(), 50);
    EXPECT_EQ(raid.GetGuildMaxPointFromTable(), 4000);

    // A raid push of a new season rebuilds them too; one of the same season leaves them.
    Network::GuildRaidInfo push;
    push.guild_raid_season = 1;
    raid.RaidUpdate(push);
    EXPECT_EQ(raid.Stages().size(), 3u);
    EXPECT_EQ(raid.RaidInfo.size(), 3u);
    EXPECT_EQ(raid.SeasonInfo->id, 1);
    const auto rebuilt = raid.GetStage(1);
    raid.RaidUpdate(push);
    // The second push names the season already held, so the models built by the first one must
    // survive it.
    EXPECT_EQ(raid.GetStage(1), rebuilt);
}

TEST_F(DataGuildRaidTest, RewardListsAndALevelOutsideTheSeason)
{
    Data_GuildRaid raid;
    raid.Set(1, 0, {}, {});
    EXPECT_EQ(raid.PersonalRewardList().size(), 3u);
    EXPECT_EQ(raid.GetMaxPointFromTable(), 300);
    EXPECT_EQ(raid.GuildRewardList().size(), 1u);
    // Levels are 1-based and season 1 has three, so 0 and 4 are the nearest levels outside. Each
    // gives 0 and one error line.
    EXPECT_EQ(raid.StageClearPoint(0), 0);
    EXPECT_EQ(raid.StageClearPoint(4), 0);
    EXPECT_EQ(log.Count("StageClearPoint", engine::LogType::Error), 2u);

    // Moving here from a filled season shows that the old stages and season row are dropped even
    // when nothing replaces them.
    raid.Set(7, 0, {}, {}); // a season without rows
    EXPECT_TRUE(raid.Stages().empty());
    EXPECT_EQ(raid.SeasonInfo, nullptr);
    EXPECT_EQ(raid.GetMaxPointFromTable(), 0);
}

} // namespace
