/*
 * Checks the 3v3 arena state with a fixture player: applying a record, battle readiness, moving
 * teams, replacing a team from the editor's data and adding up power. Each test applies a record
 * first, because the edit methods accept only positions that already exist. Refused edits are
 * checked both by the state of the lists and by the number of error lines.
 */
#include "model/Data_PvP3vs3.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/testing/ArenaTables.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"

namespace
{

class DataPvP3vs3Test : public engine::testing::EngineTest
{
protected:
    // The tables are loaded before a test applies a record, because opponents look up table rows
    // while they are constructed.
    DataPvP3vs3Test()
    {
        model_testing::SetArenaTables(tables);
        tables.Load();
        user = model_testing::ArenaPlayer();
    }

    // A record with the given attack teams and one defence team that holds only heroine 3. Fields
    // not set here keep their defaults, and tests fill in what they need.
    Network::GroupArenaUserInfo Record(std::vector<Network::TeamInfo> attackTeams) const
    {
        Network::GroupArenaUserInfo record;
        record.rating = 1200;
        record.grade = 3;
        record.attack_teams = std::move(attackTeams);
        record.defense_teams = {model_testing::TeamRecord(1, {3, 0, 0, 0})};
        return record;
    }

    // Declared before `user`, so the player is destroyed while the tables still exist.
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> user;
};

TEST_F(DataPvP3vs3Test, RecordSetsValuesAndTeamsByPosition)
{
    // Fields set next to each other get different values, so an assignment that reads the
    // neighbouring field fails a check below.
    auto record = Record({model_testing::TeamRecord(1, {1, 0, 0, 0}), model_testing::TeamRecord(2, {2, 3, 0, 0})});
    record.daily_enemy_refresh = 1;
    record.best_rank = 7;
    record.best_grade = 5;
    record.weekly_rank = 9;
    record.weekly_grade = 4;
    record.weekly_rating = 1100;
    record.rank = 30;
    record.daily_ticket_purchase = 2;
    record.daily_play_count = 6;
    record.daily_play_reward = 1;
    record.weekly_rating_reward = 2;
    record.weekly_win = 4;
    record.weekly_grade_reward_avail = true;
    record.token = "t3";
    // Default opponents are enough, as only the length of the list is checked.
    record.enemies.resize(3);

    Data_PvP3vs3 arena;
    arena.Set(record, *user);
    EXPECT_EQ(arena.Rating, 1200);
    EXPECT_EQ(arena.PvPRating, 1200);
    EXPECT_EQ(arena.Grade, 3);
    EXPECT_EQ(arena.PvPGarde, 3);
    EXPECT_EQ(arena.DailyEnemyRefreshCount, 1);
    EXPECT_EQ(arena.BestRank, 7);
    EXPECT_EQ(arena.BestGrade, 5);
    EXPECT_EQ(arena.WeeklyRank, 9);
    EXPECT_EQ(arena.WeeklyGrade, 4);
    EXPECT_EQ(arena.WeeklyRating, 1100);
    EXPECT_EQ(arena.Rank, 30);
    EXPECT_EQ(arena.PvPDailyTicketPurchaseCount, 2);
    EXPECT_EQ(arena.PvPDailyPlayCount, 6);
    EXPECT_EQ(arena.PvPDailyPlayReward, 1);
    EXPECT_EQ(arena.PvPWeeklyPlayReward, 2);
    EXPECT_EQ(arena.PvPWeeklyWinCount, 4);
    EXPECT_TRUE(arena.IsEnablePvPWeeklyGradeReward);
    EXPECT_EQ(arena.Token, "t3");
    EXPECT_EQ(arena.Enemies.size(), 3u);
    // A fatal check, because the next lines index the list and would read past its end if a team
    // were missing.
    ASSERT_EQ(arena.AttackTeams.size(), 2u);
    EXPECT_EQ(arena.AttackTeams[1]->Index, 1);
    // The ids {2, 3, 0, 0} put heroine 3 at slot 1. Comparing pointers shows that the team hands
    // out the player's own model and not a copy.
    EXPECT_EQ(arena.AttackTeams[1]->GetValkyrieByIndex(1), user->GetValkyrie(3));
    ASSERT_EQ(arena.DefenseTeams.size(), 1u);

    arena.SetRating(1250);
    EXPECT_EQ(arena.Rating, 1250);
    EXPECT_EQ(arena.PvPRating, 1200) << "the pushed rating leaves the record's copy";
}

TEST_F(DataPvP3vs3Test, ReadyWithThreeTeamsThatEachHoldAHeroine)
{
    using model_testing::TeamRecord;
    struct Case
    {
        std::vector<Network::TeamInfo> teams;
        bool ready;
        const char* why;
    };
    // The second case has three teams, but the one of zeros does not count and leaves 2. The third
    // case has a heroine in the second slot only, so a team need not fill its first slot to count.
    const Case cases[] = {
        {{TeamRecord(1, {1, 0, 0, 0}), TeamRecord(1, {2, 0, 0, 0})}, false, "two teams"},
        {{TeamRecord(1, {1, 0, 0, 0}), TeamRecord(1, {0, 0, 0, 0}), TeamRecord(1, {3, 0, 0, 0})}, false,
         "one team of empty slots"},
        {{TeamRecord(1, {1, 0, 0, 0}), TeamRecord(1, {0, 2, 0, 0}), TeamRecord(1, {3, 0, 0, 0})}, true,
         "each holds one"},
    };
    for (const Case& c : cases)
    {
        Data_PvP3vs3 arena;
        arena.Set(Record(c.teams), *user);
        EXPECT_EQ(arena.IsBattleReady(), c.ready) << c.why;
    }
}

TEST_F(DataPvP3vs3Test, TeamsMoveAndKeepTheirIndex)
{
    using model_testing::TeamRecord;
    Data_PvP3vs3 arena;
    arena.Set(Record({TeamRecord(1, {1}), TeamRecord(1, {2}), TeamRecord(1, {3})}), *user);
    // The pointers are kept so that the checks below follow the team objects themselves, whatever
    // position they move to.
    const auto a = arena.AttackTeams[0];
    const auto b = arena.AttackTeams[1];
    const auto c = arena.AttackTeams[2];
    arena.ChangeAttackTeamPosition(0, 2);
    EXPECT_EQ(arena.AttackTeams, (std::vector<std::shared_ptr<Data_Team_Valkyrie>>{b, c, a}));
    // Place and index part here: the team stands last but keeps the 0 it was built with.
    EXPECT_EQ(arena.AttackTeams[2]->Index, 0);
    // The opposite direction: inserting at the front shifts the other two up again and restores
    // the first order.
    arena.ChangeAttackTeamPosition(2, 0);
    EXPECT_EQ(arena.AttackTeams, (std::vector<std::shared_ptr<Data_Team_Valkyrie>>{a, b, c}));

    // Created after the valid moves, so the three expected lines belong to the refused ones: from
    // 3 and to 3 in a list of three, and to 1 in a list of one.
    engine::testing::LogRecorder log;
    arena.ChangeAttackTeamPosition(3, 0);
    arena.ChangeAttackTeamPosition(0, 3);
    arena.ChangeDefenceTeamPosition(0, 1);
    EXPECT_EQ(arena.AttackTeams, (std::vector<std::shared_ptr<Data_Team_Valkyrie>>{a, b, c}));
    EXPECT_EQ(arena.DefenseTeams.size(), 1u);
    EXPECT_EQ(log.Count("no team move", engine::LogType::Error), 3u);
}

TEST_F(DataPvP3vs3Test, EditedTeamReplacesATeam)
{
    using model_testing::TeamRecord;
    Data_PvP3vs3 arena;
    arena.Set(Record({TeamRecord(1, {1}), TeamRecord(1, {2}), TeamRecord(1, {3})}), *user);

    UITeamWindowRecords::TeamInfo edited;
    // Makes an editor slot. With a null heroine the slot exists but has no character, which is a
    // different empty case from the null slot in the list below.
    auto slot = [](std::shared_ptr<Data_Character_Valkyrie> valkyrie, bool leader) {
        auto info = std::make_shared<UITeamWindowRecords::SlotInfo>();
        if (valkyrie)
            info->CharacterInfo = std::make_shared<UITeamWindowRecords::CharacterInfo>(valkyrie, leader);
        return info;
    };
    // Covers a filled slot, a slot without a character and a null slot. Two heroines are marked,
    // so the leader is first 2 and then 3 as the builder walks the list.
    edited.SlotList = {slot(user->GetValkyrie(2), true), slot(nullptr, false), slot(user->GetValkyrie(3), true),
                       nullptr};
    // The editor's formation pairs the table row with a formation object of level 5; both the id 2
    // and the level have to reach the new team.
    const auto row = Table_Manager::Instance().GetData<Table_Formation_Info>(2);
    edited.Formation = std::make_shared<UITeamWindowRecords::FormationInfo>(row, std::make_shared<Data_Formation>(row, 5, 0));
    // Position 1 and number 7 differ, so the check on `Index` tells which of them the team
    // received.
    arena.SetAttackBattleTeam(1, 7, edited);

    const auto team = arena.AttackTeams[1];
    EXPECT_EQ(team->Index, 7);
    // Both kinds of empty slot read as id 0 and keep their place, so heroine 3 stays at slot 2.
    EXPECT_EQ(team->ValkyrieIDs(), (std::vector<int32_t>{2, 0, 3, 0}));
    EXPECT_EQ(team->LeaderID(), 3) << "the last marked slot";
    ASSERT_TRUE(team->Formation);
    EXPECT_EQ(team->Formation->ID(), 2);
    EXPECT_EQ(team->Formation->Level, 5);
    EXPECT_EQ(team->GetValkyrieByIndex(2), user->GetValkyrie(3));

    edited.SlotList = {slot(user->GetValkyrie(1), false)};
    arena.SetDefenseBattleTeam(0, 0, edited);
    EXPECT_EQ(arena.DefenseTeams[0]->LeaderID(), 1) << "none marked: the team leads with its first heroine";

    engine::testing::LogRecorder log;
    // 3 is one past the last attack team, and -1 in the next call lies before the first defence
    // team.
    arena.SetAttackBattleTeam(3, 3, edited);
    arena.SetDefenseBattleTeam(-1, 0, edited);
    EXPECT_EQ(arena.AttackTeams.size(), 3u);
    // The text starts with the part that both operation names share, so one count finds both
    // lines.
    EXPECT_EQ(log.Count("BattleTeam: no team at", engine::LogType::Error), 2u);
}

TEST_F(DataPvP3vs3Test, TeamPowersAddUp)
{
    using model_testing::TeamRecord;
    Data_PvP3vs3 arena;
    arena.Set(Record({TeamRecord(1, {1}), TeamRecord(1, {2, 3})}), *user);
    int32_t expected = 0;
    for (int32_t id = 1; id <= 3; ++id)
    {
        // The stats are refreshed before the power is read, so the expected sum does not rest on
        // an older value.
        user->GetValkyrie(id)->UpdateStat();
        expected += user->GetValkyrie(id)->Power;
    }
    // With a sum of 0 the equality below could hold without showing that anything was added.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(arena.AttackTeamPower(), expected);
    EXPECT_EQ(arena.DefenseTeamPower(), user->GetValkyrie(3)->Power);
    // Put in directly through the public list, since applying a record creates no null teams.
    arena.AttackTeams.push_back(nullptr);
    EXPECT_EQ(arena.AttackTeamPower(), expected) << "a missing team adds nothing";
}

} // namespace
