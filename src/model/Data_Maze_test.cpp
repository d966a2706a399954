/*
 * Exercises the maze through one fixture that fills small in-memory tables, gives an account ten
 * heroines and keeps the maze team in the settings. Many tests build a saving maze from that
 * account, change it by slot edits or a server state, and then compare its slots, its records and
 * the stored text. Battle tests work on a copy instead and check the phases, the teams and that
 * the settings stay untouched. The clock, the log and the tables are shared state, so stored teams
 * and extra tables have to be in place before the maze that reads them is built.
 */
#include "model/Data_Maze.h"

#include <gtest/gtest.h>

#include <cmath>

#include <date/date.h>

#include "core/SaveManager.h"
#include "core/Type_Attribution.h"
#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ModelRandom.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_set_monster.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"

namespace
{

using namespace std::chrono_literals;
using Ids = std::vector<int32_t>;
using State = Data_Maze::Valkyrie::State;

// Heroines 1 to 9 are owned, 10 is known but not owned.
class DataMazeTest : public engine::testing::EngineTest
{
protected:
    // The order counts here. Rows are set before `Load` so that the heroines can be built on them,
    // the user id is set before a maze team is stored or read, and the log is cleared last.
    DataMazeTest()
    {
        tables.Set<Table_Character>("id,grade,stat_id\n1,1,1\n2,1,1\n3,1,1\n4,1,1\n5,1,1\n6,1,1\n7,1,1\n8,1,1\n"
                                    "9,1,1\n10,1,1\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n1,1,100,1000\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,0,0,0,1.1#1.2#1.3#1.4\n"
                                         "2,0,0,0,2.1#2.2#2.3#2.4\n");
        // The second column after the id names the monster set: levels 1 and 2 use set 7, level 3
        // uses set 8. Level 1 has a fractional start and step, so the rounding of monster levels
        // shows, and two backgrounds joined by "#".
        tables.Set<Table_Stage_maze>("id,need_energy,stage_phase,stage_level,stage_level_up,skill_level,"
                                     "stage_background\n"
                                     "1,6,7,10.5,1.2,3,map_a#map_b\n"
                                     "2,7,7,20,0,3,map_c\n"
                                     "3,8,8,30,0,3,map_d\n");
        tables.Set<Table_Enemy>("id,hp,image_key\n1,100,slime\n2,500,golem\n");
        // Stage 1 wave 12 and stage 11 wave 2 are different groups, of types 1 and 2.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,phase_type,phase_ai,enemy_id,boss_check,"
                                                "enemy_formation_info\n"
                                                "1,12,1,ai_one,1,0,1.1\n"
                                                "11,2,2,ai_two,2,1,1.1\n"
                                                "5,1,0,ai_none,1,0,1.1\n");
        // The last column picks the placement groups by their type. Set 7 spreads over two rows to
        // cover six phases, type 1 for phases 1 to 3 and type 2 for 4 to 6. Set 8 stops at phase
        // 5.
        tables.Set<Table_Maze_set_monster>("id,stage_phase,phase_data\n"
                                           "7,1#2#3,1\n"
                                           "7,4#5#6,2\n"
                                           "8,1#2#3#4#5,1\n");
        tables.Load();
        // The lambda reads `utcNow` at the time of the call, so a test moves the clock by changing
        // the field.
        engine::Time::SetUtcClock([this] { return utcNow; });
        SaveManager::SetString(SaveManager::Key::UserID, "1234"); // the maze team is stored per user
        ModelRandom::SetSeed(5);

        for (int32_t id = 1; id <= 10; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            // Level 0 is the one difference that makes heroine 10 known but not owned.
            hero.level = id == 10 ? 0 : 1;
            hero.max_level = 60;
            hero.skill_levels = {1, 1, 1};
            hero.equips.resize(2);
            user.SetValkyrieInfo(hero, false);
        }
        // Drops whatever the setup logged, so that the error counts in the tests start from zero.
        log.Clear();
    }

    // A maze with saving on, bound to the account and with its heroine records built. Call
    // `StoreTeam` first when a test needs its own team, because the settings are read in here.
    std::shared_ptr<Data_Maze> Stored()
    {
        auto maze = std::make_shared<Data_Maze>(true);
        maze->Set(user);
        maze->SetMazeValyrieData();
        return maze;
    }
    static std::string StoredTeam() { return SaveManager::GetString(SaveManager::Key::MazeTeam); }
    // `level` is the level already cleared, so the maze goes on to play `level` + 1. Tickets,
    // rewards and buffs keep their defaults unless the test fills them in.
    static Network::DungeonInfo Dungeon(int32_t level, Ids dead)
    {
        Network::DungeonInfo info;
        info.level = level;
        info.dead_hero_ids = std::move(dead);
        return info;
    }
    static void StoreTeam(std::string_view text) { SaveManager::SetString(SaveManager::Key::MazeTeam, text); }

    model_testing::FixtureTables tables;
    Data_User user;
    std::chrono::system_clock::time_point utcNow = date::sys_days(date::year(2021) / 3 / 1) + 3h;
};

// A battle's copy of the maze can outlive the account (a game reset drops it): it then
// reads no account instead of a freed one.
TEST_F(DataMazeTest, ACopyThatOutlivesTheAccountReadsNoAccount)
{
    // Held by a shared pointer so that the test can destroy the account while both mazes are still
    // alive.
    auto account = std::make_shared<Data_User>();
    auto maze = std::make_shared<Data_Maze>(false);
    maze->Set(*account);
    auto copy = maze->Copy();
    EXPECT_EQ(copy->UserData(), account.get());
    account.reset();
    EXPECT_EQ(maze->UserData(), nullptr);
    EXPECT_EQ(copy->UserData(), nullptr);
    // Copying still works after the account is gone and passes the expired handle on.
    EXPECT_EQ(copy->Copy()->UserData(), nullptr);
}

TEST_F(DataMazeTest, TheFirstStartStoresTheDefaultTeam)
{
    const auto maze = Stored();
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(StoredTeam(), "1#2#3#4#0#0#0#0");
    EXPECT_EQ(maze->GetValkyrie(3)->StateType, State::Placement);
    // Slots count from 0, so heroine 3 in the third slot has index 2.
    EXPECT_EQ(maze->GetValkyrie(3)->Index, 2);
    EXPECT_EQ(maze->GetValkyrie(5)->StateType, State::Default);
    EXPECT_EQ(maze->GetValkyrie(10), nullptr); // not owned: no record
    EXPECT_EQ(maze->Valkyries.size(), 9u);
}

// An entry that is not a number reads as 0, a short list is filled up with zeros, a ninth entry is
// dropped, and a repeated heroine keeps her first slot. Each of these repairs logs an error; the
// well-formed team, gaps included, logs none.
TEST_F(DataMazeTest, AStoredTeamOfAnotherShapeIsReadAsEightSlots)
{
    const struct
    {
        const char* stored;
        Ids slots;
        bool logged;
    } cases[] = {
        {"5#0#6#0#0#0#0#7", {5, 0, 6, 0, 0, 0, 0, 7}, false},
        {"1#2#x#4#0#0#0#0", {1, 2, 0, 4, 0, 0, 0, 0}, true},
        {"1#2#3", {1, 2, 3, 0, 0, 0, 0, 0}, true},
        {"1#2#3#4#5#6#7#8#9", {1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"3#3#0#0#0#0#0#0", {3, 0, 0, 0, 0, 0, 0, 0}, true}, // one heroine, one slot
    };
    for (const auto& c : cases)
    {
        // Without this, an error from an earlier case would count for the next one.
        log.Clear();
        StoreTeam(c.stored);
        const auto maze = Stored();
        EXPECT_EQ(maze->TeamValkyrieIDs, c.slots) << c.stored;
        EXPECT_EQ(log.Count("Data_Maze.Load", engine::LogType::Error) > 0, c.logged) << c.stored;
    }
}

TEST_F(DataMazeTest, PlacingSwapsWithTheSlotTheHeroineStoodIn)
{
    StoreTeam("1#2#7#4#0#6#0#0");
    const auto maze = Stored();
    maze->SetValkyrieTeamSlot(2, 6); // 6 stands in slot 5, 7 in slot 2
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{1, 2, 6, 4, 0, 7, 0, 0}));
    EXPECT_EQ(maze->GetValkyrie(6)->Index, 2);
    EXPECT_EQ(maze->GetValkyrie(7)->Index, 5);

    maze->SetValkyrieTeamSlot(4, 1); // into an empty slot: the old one empties
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{0, 2, 6, 4, 1, 7, 0, 0}));
    // Id 0 has no slot of its own to swap with, so heroine 6 leaves the team altogether and her
    // record goes back to `Default` with index -1.
    maze->SetValkyrieTeamSlot(2, 0);
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{0, 2, 0, 4, 1, 7, 0, 0}));
    EXPECT_EQ(maze->GetValkyrie(6)->StateType, State::Default);
    EXPECT_EQ(maze->GetValkyrie(6)->Index, -1);
    EXPECT_EQ(StoredTeam(), "0#2#0#4#1#7#0#0");

    // The last slot is 7. The refused call logs one error and leaves the team as it was.
    maze->SetValkyrieTeamSlot(8, 3); // no such slot
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{0, 2, 0, 4, 1, 7, 0, 0}));
    EXPECT_EQ(log.Count("SetValkyrieTeamSlot", engine::LogType::Error), 1u);

    // The list keeps slot positions instead of closing gaps: the empty slot 0 gives null and
    // heroine 2 stays at position 1.
    const auto team = maze->TeamValkyries();
    ASSERT_EQ(team.size(), 8u);
    EXPECT_EQ(team[0], nullptr);
    EXPECT_EQ(team[1]->ID(), 2);
}

TEST_F(DataMazeTest, TheServersDeadLeaveTheTeamAndComeBackAlive)
{
    const auto maze = Stored();
    // Heroine 2 stands in slot 1 of the default team. Her death empties that slot without moving 3
    // and 4 up, and the change reaches the stored text.
    Network::DungeonInfo info = Dungeon(1, {2, 10});
    info.ticket = 2;
    info.reward_ids = {4, 5};
    info.buffs.resize(3);
    info.buffs[0].buff_type = 1;
    info.buffs[0].count = 10;
    info.buffs[1].buff_type = 3;
    info.buffs[1].count = 5;
    // The same type as the first entry, so the two add up: 10 + 7 = 17 for type 1, beside 5 for
    // type 3.
    info.buffs[2].buff_type = 1;
    info.buffs[2].count = 7;
    maze->SetDungeonInfo(info);

    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{1, 0, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(StoredTeam(), "1#0#3#4#0#0#0#0");
    EXPECT_EQ(maze->GetValkyrie(2)->StateType, State::Dead);
    EXPECT_EQ(maze->GetValkyrie(2)->Index, -1);
    EXPECT_EQ(maze->Ticket, 2);
    EXPECT_EQ(maze->RewardIDs, (Ids{4, 5}));
    EXPECT_EQ(maze->Buff, (std::map<int32_t, int32_t>{{1, 17}, {3, 5}}));
    EXPECT_EQ(maze->CurrentLevel, 2);
    // Heroine 10 is dead on the server's list but not owned: she counts for neither.
    EXPECT_EQ(maze->TotalAliveValkyrieCount(), 8);
    EXPECT_EQ(maze->TotalDeadValkyrieCount(), 1);

    // Placing a dead heroine is ignored; otherwise she would stand in a slot while the team list
    // has her out.
    maze->GetValkyrie(2)->SetPlacement(true, 1);
    EXPECT_EQ(maze->GetValkyrie(2)->StateType, State::Dead);

    // An empty list of the dead revives heroine 2, but as `Default`: her slot was emptied when she
    // died and is not given back.
    maze->SetDungeonInfo(Dungeon(1, {}));
    EXPECT_EQ(maze->GetValkyrie(2)->StateType, State::Default);
    EXPECT_EQ(maze->TotalDeadValkyrieCount(), 0);
}

TEST_F(DataMazeTest, TheAutomaticTeamTakesTheStrongestLivingHeroines)
{
    const auto maze = Stored();
    // Leaves heroines 1 to 5 alive, fewer than the eight slots, so the team must end in zeros.
    maze->SetDungeonInfo(Dungeon(1, {6, 7, 8, 9}));
    // Writes to the account's own heroine objects. The maze ranks these same objects, so no reload
    // is needed before `SetAutoTeam`.
    const auto set = [&](int32_t id, int32_t power, int32_t attack, int32_t awaken) {
        auto valkyrie = user.GetValkyrie(id);
        valkyrie->Power = power;
        valkyrie->SetUIStat(Type_Attribution::Attack, attack);
        valkyrie->Awaken = awaken;
    };
    set(1, 100, 900, 9); // the weakest however strong her attack
    set(2, 300, 100, 0);
    set(3, 300, 100, 2); // awakening decides between 2, 3 and 4
    set(4, 300, 100, 0); // 2 and 4 are equal: the lower id first
    set(5, 300, 200, 0); // attack decides before awakening
    maze->SetAutoTeam();
    EXPECT_EQ(maze->TeamValkyrieIDs, (Ids{5, 3, 2, 4, 1, 0, 0, 0}));
    EXPECT_EQ(StoredTeam(), "5#3#2#4#1#0#0#0");
    EXPECT_EQ(maze->GetValkyrie(1)->Index, 4);
}

// Empty slots are skipped and the order is kept: in the first case slots 1, 3, 4 and 5 fight, and
// heroine 9 in slot 6 is a fifth and stays out. The first fighter leads. An empty maze team still
// yields a battle team, with four zeros and leader 0.
TEST_F(DataMazeTest, TheBattleTeamIsTheFirstFourFilledSlots)
{
    const struct
    {
        const char* stored;
        Ids fighters;
        int32_t leader;
    } cases[] = {
        {"0#3#0#5#6#8#9#0", {3, 5, 6, 8}, 3},
        {"0#0#0#0#0#0#0#0", {0, 0, 0, 0}, 0},
        {"0#0#0#0#0#0#0#2", {2, 0, 0, 0}, 2},
    };
    for (const auto& c : cases)
    {
        StoreTeam(c.stored);
        const auto maze = Stored();
        maze->TeamReady();
        const auto team = maze->GetCurrentValkyrieTeam();
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->ValkyrieIDs(), c.fighters) << c.stored;
        EXPECT_EQ(team->LeaderID(), c.leader) << c.stored;
        ASSERT_NE(team->Formation, nullptr);
        EXPECT_EQ(team->Formation->Level, 1);
    }
}

TEST_F(DataMazeTest, TheStageRowFollowsTheClearedLevel)
{
    const struct
    {
        int32_t cleared;
        int32_t current;
        int32_t needHeart; // 0 without a stage row
    } cases[] = {
        {0, 1, 6},
        {2, 3, 8},
        {3, 4, 8}, // the last level cleared: it stays the stage
        {7, 8, 0}, // beyond the table and no row of its own
        {-1, 0, 0},
    };
    // One maze serves all cases, so the 0 after clearing level 7 also shows that the row of the
    // case before does not linger.
    const auto maze = Stored();
    for (const auto& c : cases)
    {
        maze->SetClearLevel(c.cleared);
        EXPECT_EQ(maze->CurrentLevel, c.current) << c.cleared;
        EXPECT_EQ(maze->ClearLevel, c.cleared);
        EXPECT_EQ(maze->NeedHeart(), c.needHeart) << c.cleared;
    }
    // Back to level 1, whose row has the fractional levels.
    maze->SetClearLevel(0);
    EXPECT_EQ(maze->MonsterMinLevel(), 11); // ceil(10.5)
    EXPECT_EQ(maze->MonsterMaxLevel(), 17); // ceil(10.5 + 5 × 1.2)
}

TEST_F(DataMazeTest, StageReadyBuildsSixPhasesFromDistinctGroups)
{
    const auto maze = Stored();
    // Cleared level 0 means level 1 is played, with monster set 7 and both placement groups.
    maze->SetDungeonInfo(Dungeon(0, {}));
    const auto battle = maze->Copy();
    battle->StageReady();
    for (int32_t phase = 1; phase <= 6; ++phase)
    {
        const auto team = battle->GetPhaseMonsterTeam(phase);
        ASSERT_NE(team, nullptr) << phase;
        ASSERT_EQ(team->MonsterCount(), 1) << phase;
        const auto& monster = *team->Monsters()[0]->MonsterData;
        // Phase 1 adds no step, so the levels run 11, 12, 13, 15, 16, 17; phase 4, for example, is
        // 10.5 + 3 × 1.2 = 14.1, rounded up to 15.
        EXPECT_EQ(monster.Level, static_cast<int32_t>(std::ceil(10.5f + 1.2f * static_cast<float>(phase - 1))))
            << phase;
        EXPECT_EQ(battle->GetPhaseMonsterAIMacroFileName(phase), phase <= 3 ? "ai_one" : "ai_two") << phase;
    }
    // Phases count from 1 to 6. Outside that range the team is null and the macro name is empty,
    // with no error.
    EXPECT_EQ(battle->GetPhaseMonsterTeam(7), nullptr);
    EXPECT_EQ(battle->GetPhaseMonsterAIMacroFileName(0), std::nullopt);
    EXPECT_NE(battle->BossData(), nullptr);
    // The background is drawn from the row's list, so either name is right.
    EXPECT_TRUE(battle->MapName() == "map_a" || battle->MapName() == "map_b") << battle->MapName();
    EXPECT_EQ(log.Count("Error Phase", engine::LogType::Error), 0u);
    EXPECT_TRUE(Data_Maze::IsLastPhase(6));
    EXPECT_FALSE(Data_Maze::IsLastPhase(5));
}

TEST_F(DataMazeTest, PhasesWithoutAMonsterSetOrStageAreLogged)
{
    const auto maze = Stored();
    maze->SetDungeonInfo(Dungeon(2, {})); // level 3 uses monster set 8, which leaves phase 6 out
    const auto battle = maze->Copy();
    battle->StageReady();
    EXPECT_NE(battle->GetPhaseMonsterTeam(5), nullptr);
    EXPECT_EQ(battle->GetPhaseMonsterTeam(6), nullptr);
    EXPECT_EQ(log.Count("Error Phase:6", engine::LogType::Error), 1u);

    // Copied from `maze`, where `StageReady` has not run, so the null team below is the result of
    // the missing stage row and of nothing earlier.
    const auto lost = maze->Copy();
    lost->SetClearLevel(7);
    lost->StageReady();
    EXPECT_EQ(lost->GetPhaseMonsterTeam(1), nullptr);
    EXPECT_EQ(log.Count("PlayReady StageData:NULL", engine::LogType::Error), 1u);
}

TEST_F(DataMazeTest, ACopyNeverWritesTheStoredTeam)
{
    const auto maze = Stored();
    Network::DungeonInfo info = Dungeon(2, {3});
    info.ticket = 2;
    info.reward_ids = {9};
    maze->SetDungeonInfo(info);
    maze->SetStageToken("token");
    const std::string stored = StoredTeam();

    const auto copy = maze->Copy();
    EXPECT_EQ(copy->ClearLevel, 2);
    EXPECT_EQ(copy->CurrentLevel, 3);
    EXPECT_EQ(copy->TeamValkyrieIDs, maze->TeamValkyrieIDs);
    EXPECT_EQ(copy->DeadValkyrieIDs, (Ids{3}));
    EXPECT_EQ(copy->RewardIDs, (Ids{9}));
    // Tickets and the stage token stay behind: the copy has the defaults although the source holds
    // 2 and "token".
    EXPECT_EQ(copy->Ticket, 0);
    EXPECT_EQ(copy->StageToken, "");
    EXPECT_EQ(copy->UserData(), &user);
    EXPECT_EQ(copy->Valkyries.size(), 10u); // a record for every heroine of the list
    EXPECT_EQ(copy->GetValkyrie(3)->StateType, State::Dead);

    // On a saving maze these calls rewrite the stored team; here they change the copy alone.
    copy->SetValkyrieTeamSlot(0, 9);
    copy->SetAutoTeam();
    copy->SetDungeonInfo(Dungeon(0, {}));
    copy->AddDeadValkyrieID(1);
    EXPECT_EQ(StoredTeam(), stored);
    // The copy has its own list of the dead, so heroine 1, added there, does not show up in the
    // source.
    EXPECT_EQ(maze->DeadValkyrieIDs, (Ids{3}));
}

TEST_F(DataMazeTest, BuffsAddUpByGroup)
{
    tables.Set<Table_Maze_random_buff>("id,condition_group,condition_value\n"
                                       "1,2,30\n"
                                       "2,0,99\n" // no group: adds nothing
                                       "3,2,5\n"
                                       "4,4,1\n");
    // The fixture has loaded its tables already, so the table set here needs another load before
    // its rows can be read.
    tables.Load();
    const auto maze = Stored();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Maze_random_buff>())
        maze->AddBuff(*row);
    // Group 2 collects 30 + 5 = 35 from rows 1 and 3, and no entry for group 0 appears.
    EXPECT_EQ(maze->Buff, (std::map<int32_t, int32_t>{{2, 35}, {4, 1}}));
}

// The break is the last hour of Sunday on the server's clock, whatever the device's zone.
TEST_F(DataMazeTest, TheSundayBreak)
{
    // Puts the device five hours away from UTC, so a check made on device time instead of server
    // time would miss the expected hours.
    engine::Time::SetLocalOffset(-5h);
    const auto at = [](unsigned day, int hh, int mm, int ss = 0) {
        return date::sys_days(date::year(2021) / 3 / day) + std::chrono::hours(hh) + std::chrono::minutes(mm) +
               std::chrono::seconds(ss);
    };
    const struct
    {
        GameDefine::DateTime server; // 2021-03-07 is a Sunday
        bool maintenance;
    } cases[] = {
        {at(7, 22, 59, 59), false},
        {at(7, 23, 0), true},
        {at(7, 23, 30), true},
        {at(7, 23, 59, 59), true},
        {at(8, 0, 0, 1), false},
        {at(6, 23, 30), false}, // Saturday
        {at(3, 23, 30), false}, // Wednesday
    };
    for (const auto& c : cases)
    {
        // With the sync stamped at the current moment no time has passed since, so the server
        // clock reads exactly `c.server`.
        GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
        GameDefine::Instance().ServerDateTime_LastSync = c.server;
        EXPECT_EQ(Data_Maze::IsMaintenance(), c.maintenance) << date::format("%F %T", c.server);
    }
    // Set at Sunday 22:30 server time, the device clock carries the server clock into the break.
    GameDefine::Instance().ServerSettingUpdateTime = engine::Time::LocalNow();
    GameDefine::Instance().ServerDateTime_LastSync = at(7, 22, 30);
    EXPECT_FALSE(Data_Maze::IsMaintenance());
    // 22:30 plus 31 minutes is 23:01, inside the break, without a new sync.
    utcNow += 31min;
    EXPECT_TRUE(Data_Maze::IsMaintenance());
    // `GameDefine` is a single shared instance that outlives the test, so its sync times are put
    // back for the tests that follow.
    GameDefine::Instance().ServerSettingUpdateTime = {};
    GameDefine::Instance().ServerDateTime_LastSync = {};
}

} // namespace
