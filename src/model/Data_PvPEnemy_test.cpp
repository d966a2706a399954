/*
 * Builds opponents from hand-made server records and checks what Data_PvPEnemy shows of them:
 * plain values, teams with their heroines, profile and leader lookups, and error lines. Hero and
 * Team make the records, and the fixture loads the arena tables before a test builds its opponent,
 * since heroines are found there by id. The records run from a full one, through one without
 * teams, to one with an unknown hero and a short skill list.
 */
#include "model/Data_PvPEnemy.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/testing/ArenaTables.h"

namespace
{

// Gives the three skills different levels so that a mix-up shows: 2, 3 and 4 are expected on
// Active1, Active2 and Awaken.
Network::BattleHeroInfo Hero(int32_t id, int32_t level)
{
    Network::BattleHeroInfo hero;
    hero.hero_id = id;
    hero.level = level;
    hero.skin = 3;
    hero.star = 1;
    hero.skill_levels = {2, 3, 4};
    // Slot 0 keeps its defaults and slot 1 is filled, so reading the wrong slot fails the test.
    // The suffix is expected back as Enchant2.
    hero.equips.resize(2);
    hero.equips[1].level = 5;
    hero.equips[1].prefix = 1;
    hero.equips[1].suffix = 2;
    return hero;
}

Network::BattleTeamInfo Team(int32_t leader, std::vector<Network::BattleHeroInfo> heroes, int32_t power)
{
    Network::BattleTeamInfo team;
    team.formation_id = 2;
    team.formation_level = 6;
    team.leader_hero_id = leader;
    team.battle_heroes = std::move(heroes);
    team.attack_power = power;
    return team;
}

class DataPvPEnemyTest : public engine::testing::EngineTest
{
protected:
    DataPvPEnemyTest()
    {
        model_testing::SetArenaTables(tables);
        tables.Load();
    }

    model_testing::FixtureTables tables;
};

TEST_F(DataPvPEnemyTest, OpponentWithTeamsOfHerOwnHeroines)
{
    Network::PVPEnemyInfo info;
    info.user_id = "u-77";
    info.name = "Rival";
    info.guild_name = "Dusk";
    info.level = 30;
    info.rank = 4;
    info.rating = 1800;
    info.grade = 6;
    info.profile_hero_id = 2;
    // Differs from skin 3 of the team records, so ProfileSkin and LeaderSkin cannot be swapped
    // unnoticed although both concern hero 2.
    info.profile_hero_skin_id = 9;
    Network::RuneInfo rune;
    rune.rune_id = 21;
    rune.level = 3;
    info.runes = {rune};
    // The blank record in the middle has hero id 0 and must keep its place: hero 2 is expected at
    // index 2, not 1. The team powers add up to 700 + 300 = 1000.
    info.battle_teams = {Team(2, {Hero(1, 10), Network::BattleHeroInfo{}, Hero(2, 12)}, 700), Team(3, {Hero(3, 5)}, 300)};

    const Data_PvPEnemy enemy(info);
    EXPECT_EQ(enemy.UserID, "u-77");
    EXPECT_EQ(enemy.Name, "Rival");
    EXPECT_EQ(enemy.GuildName, "Dusk");
    EXPECT_EQ(enemy.Level, 30);
    EXPECT_EQ(enemy.Rank, 4);
    EXPECT_EQ(enemy.Rating, 1800);
    EXPECT_EQ(enemy.Grade, 6);
    EXPECT_TRUE(enemy.IsEnable());
    EXPECT_EQ(enemy.ProfileSkin(), 9);
    EXPECT_EQ(enemy.ProfileResourceKey(), "hero_bell");
    EXPECT_EQ(enemy.Power(), 1000) << "the server's team powers";

    ASSERT_EQ(enemy.Teams().size(), 2u);
    const auto main = enemy.MainTeam();
    EXPECT_EQ(main, enemy.Teams()[0]);
    EXPECT_EQ(main->FormationID, 2);
    EXPECT_EQ(main->FormationLevel, 6);
    ASSERT_EQ(main->Valkyries.size(), 3u);
    EXPECT_FALSE(main->Valkyries[1]) << "hero id 0 is an empty slot";
    const auto bell = main->Valkyries[2];
    EXPECT_EQ(bell->Level, 12);
    EXPECT_EQ(bell->Rebirth, 1);
    EXPECT_EQ(bell->Skin, 3);
    EXPECT_EQ(bell->Active2Skill->Level, 3);
    EXPECT_EQ(bell->AwakenSkill->Level, 4);
    EXPECT_EQ(bell->GetEquipment(1)->Level, 5);
    EXPECT_EQ(bell->GetEquipment(1)->Enchant2, 2);
    ASSERT_TRUE(bell->AffiliationData) << "her faction's board of the opponent";
    EXPECT_EQ(bell->AffiliationData->GetRune(21)->Level, 3);
    // Rune 11 is not in the record, yet the board answers it, with level 0 instead of null.
    EXPECT_EQ(main->Valkyries[0]->AffiliationData->GetRune(11)->Level, 0);

    EXPECT_EQ(enemy.LeaderResourceKey(), "hero_bell");
    EXPECT_EQ(enemy.LeaderSkin(), 3);
    // The arguments are the hero id and the team index. Hero 3 fights in team 1, so team 0 gives
    // null, as do the indices 2 and -1 outside the two teams.
    EXPECT_EQ(enemy.GetEnemyData(3, 1), enemy.Teams()[1]->Valkyries[0]);
    EXPECT_FALSE(enemy.GetEnemyData(3, 0));
    EXPECT_FALSE(enemy.GetEnemyData(3, 2));
    EXPECT_FALSE(enemy.GetEnemyData(3, -1));
}

TEST_F(DataPvPEnemyTest, OpponentsWithoutTeamsOrLeaders)
{
    Network::PVPEnemyInfo info;
    info.profile_hero_id = 99;
    info.battle_result = 1;
    const Data_PvPEnemy empty(info);
    EXPECT_FALSE(empty.MainTeam());
    EXPECT_EQ(empty.Power(), 0);
    EXPECT_EQ(empty.LeaderResourceKey(), "");
    EXPECT_EQ(empty.LeaderSkin(), 0);
    EXPECT_EQ(empty.ProfileResourceKey(), "");
    EXPECT_FALSE(empty.IsEnable()) << "already fought";

    // The leader id is 3 while the team holds hero 1 alone, so the leader lookup must not fall
    // back to the first heroine.
    info.battle_teams = {Team(3, {Hero(1, 1)}, 0)};
    const Data_PvPEnemy leaderless(info);
    EXPECT_EQ(leaderless.LeaderResourceKey(), "") << "no heroine of the leader's id in the team";
    EXPECT_EQ(leaderless.LeaderSkin(), 0);
}

TEST_F(DataPvPEnemyTest, HeroinesTheTablesLackOrWithShortRecordsAreSafe)
{
    // The recorder has to be in place before the opponent is built, or the error lines of that
    // step would be missed.
    engine::testing::LogRecorder log;
    Network::PVPEnemyInfo info;
    auto shortHero = Hero(3, 2);
    shortHero.skill_levels = {2};
    info.battle_teams = {Team(0, {Hero(40, 1), shortHero}, 0)};
    const Data_PvPEnemy enemy(info);
    ASSERT_EQ(enemy.MainTeam()->Valkyries.size(), 2u);
    // An unknown hero leaves null in her slot, so the list still has 2 entries and the next
    // heroine stays at index 1.
    EXPECT_FALSE(enemy.MainTeam()->Valkyries[0]);
    EXPECT_EQ(log.Count("Data_PvPEnemy: no character row for hero 40", engine::LogType::Error), 1u);
    const auto cora = enemy.MainTeam()->Valkyries[1];
    ASSERT_TRUE(cora);
    EXPECT_EQ(cora->Active1Skill->Level, 2);
    EXPECT_EQ(cora->AwakenSkill->Level, 1);
    // One level was sent for three skills: it goes to Active1, and the two missing entries give
    // the two lines.
    EXPECT_EQ(log.Count("Data_PvPEnemy: hero 3 has no skill level at", engine::LogType::Error), 2u);
}

} // namespace
