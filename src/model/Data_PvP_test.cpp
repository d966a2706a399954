/*
 * Checks how a server's arena record is taken over, first by calling Data_PvP::Set with a player
 * who supplies heroines and formations, then through the player's own SetPvPInfo. The record's
 * numbers differ from field to field, so a value that lands in the wrong place shows. A second Set
 * on the same object checks that earlier opponents and teams are replaced.
 */
#include "model/Data_PvP.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/testing/ArenaTables.h"

namespace
{

class DataPvPTest : public engine::testing::EngineTest
{
protected:
    DataPvPTest()
    {
        model_testing::SetArenaTables(tables);
        tables.Load();
        user = model_testing::ArenaPlayer();
    }

    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
};

TEST_F(DataPvPTest, ArenaRecordReplacesValuesTeamsAndOpponents)
{
    // A new record already holds both team records, which is why they are filled through their
    // pointers below.
    Network::ArenaUserInfo record;
    record.rating = 1500;
    record.grade = 4;
    record.rank = 12;
    // The season_ values are expected in the Before fields, while the plain rating and grade each
    // arrive in two fields.
    record.season_rating = 1400;
    record.season_grade = 3;
    record.season_rank = 20;
    record.season_reward_avail = true;
    record.token = "battle-token";
    *record.attack_team = model_testing::TeamRecord(1, {1, 2, 0, 0}, 2);
    record.attack_team->name = "Spear";
    *record.defense_team = model_testing::TeamRecord(2, {3, 0, 0, 0}, 3);
    record.enemies.resize(2);
    record.enemies[0].name = "Rival";
    record.enemies[1].name = "Other";

    Data_PvP pvp;
    pvp.Set(record, *user);
    EXPECT_EQ(pvp.Rating, 1500);
    EXPECT_EQ(pvp.PvPRating, 1500);
    EXPECT_EQ(pvp.Grade, 4);
    EXPECT_EQ(pvp.PvPGarde, 4);
    EXPECT_EQ(pvp.Rank, 12);
    EXPECT_EQ(pvp.BeforeRating, 1400);
    EXPECT_EQ(pvp.BeforeGrade, 3);
    EXPECT_EQ(pvp.BeforeRank, 20);
    EXPECT_TRUE(pvp.IsRewardAvail);
    EXPECT_FALSE(user->IsEnablePvPWeeklyGradeReward()) << "the player model holds an arena model of its own";
    EXPECT_EQ(pvp.Token, "battle-token");

    ASSERT_TRUE(pvp.AttackTeam && pvp.DefenseTeam);
    EXPECT_EQ(pvp.AttackTeam->Index, 0);
    EXPECT_EQ(pvp.AttackTeam->Name(), "Spear");
    // The leader is the last argument given to TeamRecord, not the team's first heroine, who is 1.
    EXPECT_EQ(pvp.AttackTeam->LeaderID(), 2);
    EXPECT_EQ(pvp.AttackTeam->Formation, user->GetFormationByID(1));
    EXPECT_EQ(pvp.AttackTeam->GetValkyrieByIndex(1), user->GetValkyrie(2)) << "the player's own heroines";
    EXPECT_EQ(pvp.DefenseTeam->Index, 1);
    EXPECT_FALSE(pvp.DefenseTeam->Formation) << "formation 2 is not owned";
    ASSERT_EQ(pvp.Enemies.size(), 2u);
    EXPECT_EQ(pvp.Enemies[0]->Name, "Rival");

    // One opponent after two tells replacing from appending, which would give 3.
    record.enemies.resize(1);
    record.attack_team = nullptr;
    pvp.Set(record, *user);
    EXPECT_EQ(pvp.Enemies.size(), 1u) << "rebuilt, not appended";
    ASSERT_TRUE(pvp.AttackTeam) << "a record sent as null gives an empty team";
    EXPECT_EQ(pvp.AttackTeam->EnableValkyrieCount(), 0);
}

TEST_F(DataPvPTest, ThePlayerModelPassesTheRecordOn)
{
    auto record = std::make_shared<Network::ArenaUserInfo>();
    record->season_reward_avail = true;
    record->rating = 900;
    // This fills the arena model the player holds, so the reward flag now shows on the player,
    // unlike in the test above.
    user->SetPvPInfo(record);
    EXPECT_EQ(user->PvPData()->Rating, 900);
    EXPECT_TRUE(user->IsEnablePvPWeeklyGradeReward());
}

} // namespace
