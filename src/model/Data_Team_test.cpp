/*
 * Tests the heroine, opponent and monster teams against small tables written as text. The fixture
 * loads the tables and builds one list of heroine models, which the helper Team binds to each team
 * it makes. Teams in one test therefore act on the same heroine objects, and stats left by one
 * team are still there for the next. Expected numbers follow from the table rows in the fixture,
 * so a changed row means recalculating the assertions. Error lines are counted through the log
 * recorder.
 */
#include "model/Data_Team.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/ModelRandom.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Team.h"
#include "tables/Table_Attack_power.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Skill_info.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using Stat = Type_Attribution;
using Ids = std::vector<int32_t>;

// Holds what the tests share. GoogleTest builds a new fixture for each test, so changes to
// heroines do not carry over from one test to another.
class DataTeamTest : public ::testing::Test
{
protected:
    DataTeamTest()
    {
        // Every heroine: attack 100, HP 1000 at level 1.
        tables.Set<Table_Character>("id,grade,stat_id\n3,1,1\n5,1,1\n6,1,1\n7,1,1\n9,1,1\n12,1,1\n");
        // The round base values keep the percentages easy to read: +50 % attack gives 150, −50 %
        // gives 50.
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n1,1,100,1000\n");
        tables.Set<Table_Attack_power>("attribution_type,attribution_value\n1,100\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,level_up_value,slot1_aggro_value,"
                                         "slot2_aggro_value,slot3_aggro_value,slot4_aggro_value,"
                                         "character_formation_info\n"
                                         "1,1,1,5000,0,10,20,30,40,1.1#1.2#1.3#1.4\n"   // +50 % attack
                                         "2,2,1,-5000,0,25,25,25,25,1.1#1.2#1.3#1.4\n"  // −50 % attack to the other side
                                         "3,0,0,0,0,1,2,3,4,1.1#1.2#1.3#1.4\n");
        // Enemy 1 gains 10 attack and 100 HP per level above 1, so its attack at level 7 is 50 + 6
        // * 10 = 110.
        tables.Set<Table_Enemy>("id,attack,hp,attack_up,hp_up,skill_id\n"
                                "1,50,500,10,100,0\n"
                                "2,80,900,0,0,0\n");
        tables.Set<Table_Skill_info>("id\n501\n502\n");
        // Stage 10 mixes a full row, a row whose enemy 99 does not exist and a boss row with two
        // passives. Stage 20 has a single plain row, and tests use the absent stage 30 for an
        // empty phase.
        tables.Set<Table_Stage_enemy_placement>(
            "stage_id,wave,enemy_id,passive_id,pattern_char_macro,pattern_team_macro,boss_check,level,"
            "enemy_formation_info,appear_direction_macro\n"
            "10,1,1,,char_a,team_a,0,2,1.1,appear\n"
            "10,1,99,,,,0,0,1.2,\n"   // no enemy row
            "10,1,2,501#502,,,2,0,2.3,\n"
            "20,1,1,,,,0,0,1.1,\n");
        tables.Load();
        // The text behind the default name of the team with index 2: the key's number is the index
        // plus one.
        tables.UseTexts("ui_common_3\tTeam 3\n");
        // The list is filled through a non-const pointer and only then stored as the const list
        // the teams bind. It follows table order: 3, 5, 6, 7, 9, 12.
        auto list = std::make_shared<Data_Team_Heroine::ValkyrieList>();
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Character>())
            list->push_back(std::make_shared<Data_Character_Valkyrie>(row, 1, 60, 0, 10, 0, 0, 0, 1, 1, 1, 0, 0,
                                                                      false, 0));
        heroines = list;
        // Comes last, so that tests count only the error lines they cause themselves.
        log.Clear();
    }

    static std::shared_ptr<Data_Formation> Formation(int32_t id)
    {
        return std::make_shared<Data_Formation>(Table_Manager::Instance().GetData<Table_Formation_Info>(id), 1, 0);
    }
    // With the default leader 0 the first filled slot leads. The list is bound here because this
    // constructor does not bind one.
    std::shared_ptr<Data_Team_Valkyrie> Team(const Ids& ids, int32_t formation = 1, int32_t leader = 0) const
    {
        auto team = std::make_shared<Data_Team_Valkyrie>(0, "", leader, Formation(formation), ids);
        team->SetValkyrieList(heroines);
        return team;
    }
    // Keeps table order, which decides the records' order and which row receives the gold
    // remainder.
    static std::vector<std::shared_ptr<const Table_Stage_enemy_placement>> Placement(int32_t stageID)
    {
        std::vector<std::shared_ptr<const Table_Stage_enemy_placement>> rows;
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_enemy_placement>())
            if (row->stage_id == stageID)
                rows.push_back(row);
        return rows;
    }

    // Members are built in this order and destroyed in reverse, so the recorder exists before the
    // tables and outlives them.
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
    std::shared_ptr<const Data_Team_Heroine::ValkyrieList> heroines;
};

TEST_F(DataTeamTest, LeaderDefaults)
{
    const struct
    {
        // Picks the class under test: true builds a Data_Team_Enemy, false a Data_Team_Valkyrie.
        bool opponent;
        Ids ids;
        int32_t leader;
        int32_t expected;
        // Kept apart from the expected id, because a leader id can be set without leading to a
        // heroine, as with 44 below.
        bool hasLeader;
    } cases[] = {
        {false, {0, 12, 0, 7}, 0, 12, true}, // the first filled slot leads
        {false, {0, 0, 0, 0}, 0, 0, false},
        {false, {3, 5, 6, 7}, 6, 6, true},
        {false, {3, 5, 6, 7}, 44, 44, false}, // a leader in no slot
        {true, {0, 5, 6, 7}, 0, 0, false},   // the opponent's form takes slot 0, empty or not
        {true, {5, 6, 0, 0}, 0, 5, true},
        {true, {}, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        // The base pointer lets both classes run through the same checks.
        std::shared_ptr<Data_Team_Heroine> team;
        if (c.opponent)
            team = std::make_shared<Data_Team_Enemy>(0, "", c.leader, Formation(1), false, c.ids, 0);
        else
            team = std::make_shared<Data_Team_Valkyrie>(0, "", c.leader, Formation(1), c.ids);
        // Bound only after construction, which shows that the default leader is chosen from the
        // ids alone, without heroine models.
        team->SetValkyrieList(heroines);
        EXPECT_EQ(team->LeaderID(), c.expected) << c.opponent << " " << c.ids.size();
        EXPECT_EQ(team->Leader() != nullptr, c.hasLeader) << c.opponent << " " << c.ids.size();
    }
}

TEST_F(DataTeamTest, RemovingTheLeaderPassesTheLead)
{
    auto team = Team({3, 0, 9, 0}, 1, 3);
    // The lead skips the empty slot 1 and goes to 9 in slot 2.
    team->RemoveValkyrie(3);
    EXPECT_EQ(team->ValkyrieIDs(), (Ids{0, 0, 9, 0}));
    EXPECT_EQ(team->LeaderID(), 9);
    // Nobody is left to take over: the id 9 remains as leader, but no slot holds it, so Leader()
    // gives none.
    team->RemoveValkyrie(9);
    EXPECT_EQ(team->LeaderID(), 9);
    EXPECT_EQ(team->Leader(), nullptr);
    EXPECT_EQ(team->EnableValkyrieCount(), 0);

    // With the same id in two slots, one call empties only the first of them.
    auto twice = Team({5, 5, 0, 0});
    twice->RemoveValkyrie(5);
    EXPECT_EQ(twice->ValkyrieIDs(), (Ids{0, 5, 0, 0}));
}

TEST_F(DataTeamTest, SlotLookups)
{
    auto team = Team({0, 12, 0, 7});
    EXPECT_EQ(team->GetCharacterSlotIndexByID(7), 3);
    // 0 is the mark of an empty slot, so this asks for the first free slot and does not fail like
    // the unknown id 8.
    EXPECT_EQ(team->GetCharacterSlotIndexByID(0), 0);
    EXPECT_EQ(team->GetCharacterSlotIndexByID(8), -1);
    EXPECT_EQ(team->GetCharacterIDByIndex(4), 0);
    EXPECT_EQ(team->GetCharacterDataByIndex(0), nullptr);
    EXPECT_EQ(team->GetCharacterDataByIndex(4), nullptr);
    EXPECT_EQ(team->GetCharacterDataByIndex(-1), nullptr);
    EXPECT_EQ(team->GetCharacterDataByID(12)->ID(), 12);
    // Empty slots stay in the result as null entries, so an index into it equals the slot number.
    auto valkyries = team->Valkyries();
    ASSERT_EQ(valkyries.size(), 4u);
    EXPECT_EQ(valkyries[0], nullptr);
    EXPECT_EQ(valkyries[3]->ID(), 7);
    team->SetSlot(0, 3);
    // The four slots end at index 3, so this call must leave the ids alone and write one error
    // line.
    team->SetSlot(4, 5);
    EXPECT_EQ(team->ValkyrieIDs(), (Ids{3, 12, 0, 7}));
    EXPECT_EQ(log.Count("no slot 4", engine::LogType::Error), 1u);
    // Without a bound list nothing resolves.
    Data_Team_Valkyrie unbound(0, "", 0, Formation(1), {3, 5});
    // The slot does hold id 3; it is the missing list that makes the lookup give none.
    EXPECT_EQ(unbound.GetCharacterDataByIndex(0), nullptr);
}

TEST_F(DataTeamTest, ReadyAppliesTheFormationOnlyToAFullTeam)
{
    const struct
    {
        Ids ids;
        int32_t formation;
        int32_t attack; // of heroine 3 after the stage ready
    } cases[] = {
        {{3, 5, 6, 7}, 1, 150}, // +50 %
        {{3, 5, 6, 0}, 1, 100}, // a slot is empty: no buff
        {{3, 5, 6, 7}, 2, 100}, // a debuff formation gives the own team nothing
        {{3, 5, 6, 7}, 3, 100},
    };
    // The cases act on the same heroine objects. Heroine 3 leaves the first case with attack 150,
    // so the second case reaches 100 only if PlayReady drops the old buff.
    for (const auto& c : cases)
    {
        auto team = Team(c.ids, c.formation);
        team->PlayReady();
        auto heroine = team->GetCharacterDataByID(3);
        EXPECT_EQ(heroine->GetCurrentStat(Stat::Attack), c.attack) << c.ids.back() << "/" << c.formation;
        // Formation 1 raises attack only, so hit points stay at the base 1000 in all cases.
        EXPECT_EQ(heroine->CurrentHp, 1000);
    }
    // A buff from an earlier ready is dropped by the next one.
    auto team = Team({3, 5, 6, 7});
    team->PlayReady();
    // Emptying a slot does not touch the models: heroine 3 still has attack 150 until the second
    // ready recomputes it.
    team->SetSlot(3, 0);
    team->PlayReady();
    EXPECT_EQ(team->GetCharacterDataByID(3)->GetCurrentStat(Stat::Attack), 100);
}

TEST_F(DataTeamTest, ArenaReadyAndDebuffsRefillTheSameWay)
{
    // Formation 3 has no effect, so the attack changes below come from the opponent's formation
    // alone. The two teams share no heroine, which keeps the opponent's ready from altering this
    // team.
    auto own = Team({3, 5, 6, 7}, 3);
    auto opponent = std::make_shared<Data_Team_Enemy>(0, "", 0, Formation(2), false, Ids{9, 12, 0, 0}, 4321);
    opponent->SetValkyrieList(heroines);
    own->PlayPvPReady();
    opponent->PlayPvP3vs3Ready();
    // An arena ready gives each heroine 1700 hit points, not the 1000 of a stage ready, and the
    // team sums its four: 6800.
    EXPECT_EQ(own->MaxHp(), 4 * 1700);
    EXPECT_EQ(own->CurrentHp(), 4 * 1700);
    // This is the number handed to the constructor, not a sum over the heroines.
    EXPECT_EQ(opponent->Power(), 4321);

    // The formation's −50 % takes attack from 100 to 50. The refill must repeat the arena kind:
    // 1700 hit points, where a normal refill would give 1000.
    own->SetEnemyFormationDebuff(opponent->Formation);
    auto heroine = own->GetCharacterDataByID(5);
    EXPECT_EQ(heroine->GetCurrentStat(Stat::Attack), 50);
    EXPECT_EQ(heroine->CurrentHp, 1700);
    EXPECT_EQ(own->LastHPType(), Data_Team_Heroine::HPType::PvP);
    // Removing the debuff restores attack to 100 and again leaves the heroine with the arena's
    // 1700 hit points.
    own->ResetEnemyFormationDebuff();
    EXPECT_EQ(heroine->GetCurrentStat(Stat::Attack), 100);
    EXPECT_EQ(heroine->CurrentHp, 1700);

    // A formation without an enemy effect changes nothing.
    heroine->SetCurrentHp(5);
    // The 5 hit points reveal a refill: they would jump up if the call did more than return.
    own->SetEnemyFormationDebuff(Formation(1));
    EXPECT_EQ(heroine->CurrentHp, 5);
}

TEST_F(DataTeamTest, AggroNamePacketPowerAndCopies)
{
    auto team = Team({12, 5, 0, 7});
    // Aggro belongs to the place, not the heroine: 12 stands in slot 0 and gets 10, 7 stands in
    // slot 3 and gets 40.
    EXPECT_EQ(team->GetAggroValueByID(12), 10);
    EXPECT_EQ(team->GetAggroValueByID(7), 40);
    EXPECT_EQ(team->GetAggroValueByID(99), 0);
    Data_Team_Enemy opponent(0, "", 0, Formation(1), false, Ids{12, 5}, 0);
    EXPECT_EQ(opponent.GetAggroValueByID(12), 10);

    // The team has no name of its own, so the displayed one comes from the index: 2 gives "Team
    // 3".
    team->Index = 2;
    EXPECT_EQ(team->Name(), "Team 3");
    auto packet = team->GetPacket();
    auto request = packet->RequestData();
    EXPECT_EQ(request->index, 2);
    EXPECT_EQ(request->team->formation_id, 1);
    EXPECT_EQ(request->team->hero_ids, (Ids{12, 5, 0, 7}));
    EXPECT_EQ(request->team->leader_hero_id, 12);
    EXPECT_EQ(request->team->name, "Team 3");
    // The request leaves attack power at 0, although the team's heroines have power.
    EXPECT_EQ(request->team->attack_power, 0);

    auto copy = team->Copy();
    // Clearing the name here shows that the copy stored the displayed text itself.
    team->SetTeamName("");
    EXPECT_EQ(copy->Name(), "Team 3");
    EXPECT_EQ(copy->Formation, team->Formation);
    // ValkyrieIDs() gives the list itself, so this edits the team, which now holds 3, 5, 0, 7. The
    // copy has its own ids and keeps 12.
    team->ValkyrieIDs()[0] = 3;
    EXPECT_EQ(copy->ValkyrieIDs()[0], 12);
    EXPECT_EQ(copy->GetCharacterDataByIndex(0), nullptr); // no list bound

    // Three heroines of attack 100, each power 100; the team recomputes them.
    EXPECT_EQ(team->Power(), 300);
    // Spoils heroine 5's stored power on purpose. The total is still 300 because the team's
    // Power() recomputes stats before adding.
    team->GetCharacterDataByID(5)->SetUIStat(Stat::Attack, 1);
    team->GetCharacterDataByID(5)->UpdatePower();
    EXPECT_EQ(team->Power(), 300);

    // Leader 0 falls back to the first heroine, 3, and the team takes six slots from six models:
    // the slot count is not fixed at four.
    auto fromModels = std::make_shared<Data_Team_Valkyrie>(1, 0, 3, 2, heroines);
    EXPECT_EQ(fromModels->ValkyrieIDs(), (Ids{3, 5, 6, 7, 9, 12}));
    EXPECT_EQ(fromModels->LeaderID(), 3);
    EXPECT_EQ(fromModels->Formation->Level, 2);
    EXPECT_EQ(fromModels->GetCharacterDataByIndex(5)->ID(), 12);
    Data_Team_Valkyrie empty(0, 3);
    EXPECT_EQ(empty.ValkyrieIDs(), (Ids{0, 0, 0, 0}));
    // With no slots there is no empty one, so the check holds, even without a formation.
    EXPECT_TRUE(Data_Team_Valkyrie(0, "", 0, nullptr, {}).FormationApplyEffect());
}

TEST_F(DataTeamTest, MonsterTeamFromPlacementRows)
{
    // A fixed seed makes the draws repeatable; the assertions do not depend on which row gets
    // which grade.
    ModelRandom::SetSeed(7);
    std::vector<int32_t> boxes = {3, 2};
    Data_Team_Monster team(900, Placement(10), 100, boxes, 5, 2, false);
    // The first two rows take both boxes. The second row has no enemy, so its box is gone from the
    // list without reaching a monster.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(log.Count("ENEMY ID:99", engine::LogType::Error), 1u);
    ASSERT_EQ(team.MonsterCount(), 2);
    const auto first = team.GetMonsterInfo(0);
    // Named after its table row: the skipped second row moves the third row's monster to index 1.
    const auto third = team.GetMonsterInfo(1);
    // 100 gold over three rows: 33, 33 and 34; the missing monster's share is lost.
    EXPECT_EQ(first->RewardGold, 33);
    EXPECT_EQ(third->RewardGold, 34);
    EXPECT_EQ(first->X, 0);
    // From "2.3" in the table, each number lowered by one.
    EXPECT_EQ(third->X, 1);
    EXPECT_EQ(third->Z, 2);
    EXPECT_EQ(first->MonsterData->Level, 7); // row level 2 + stage level 5
    EXPECT_EQ(first->MonsterData->GetCurrentStat(Stat::Attack), 50 + 6 * 10);
    EXPECT_EQ(first->TurnEndMacro, "char_a");
    EXPECT_EQ(first->TeamTurnEndMacro, "team_a");
    EXPECT_EQ(first->MonsterData->AppearDirectionMacroName, "appear");
    EXPECT_EQ(team.Power(), 900);
    EXPECT_EQ(team.BossInfo(), third);
    EXPECT_EQ(third->BossType, Type_Boss::Main);
    // The text "501#502" becomes two skills in the same order.
    ASSERT_EQ(third->MonsterData->SkillList().size(), 2u);
    EXPECT_EQ(third->MonsterData->SkillList()[0]->SkillIndex(), 3);
    EXPECT_EQ(third->MonsterData->SkillList()[1]->ID(), 502);
    EXPECT_EQ(team.GetCharacterDataByIndex(-1), nullptr);
    EXPECT_EQ(team.GetCharacterDataByIndex(2), nullptr);
    EXPECT_EQ(team.GetCharacterDataByIndex(1), third->MonsterData);

    std::vector<int32_t> none;
    // With onlyStageLevel set, the row's level 2 is ignored: 4, not 6. The empty box list also
    // shows that a phase without rewards can be built.
    Data_Team_Monster fixed(0, Placement(10), 0, none, 4, 1, true);
    EXPECT_EQ(fixed.GetMonsterInfo(0)->MonsterData->Level, 4);
    // Stage 30 has no rows, so the constructor must return before it divides the 10 gold by the
    // row count.
    EXPECT_FALSE(Data_Team_Monster(0, Placement(30), 10, none, 1, 1, false).HasBoss());
}

TEST_F(DataTeamTest, EveryBoxFindsOneMonster)
{
    // Two boxes over the three rows of stage 10 (one row lost): whatever the draw, no box is
    // given twice and the drawn grades leave the list.
    for (uint32_t seed = 0; seed < 20; ++seed)
    {
        ModelRandom::SetSeed(seed);
        std::vector<int32_t> boxes = {3, 2};
        Data_Team_Monster team(0, Placement(10), 0, boxes, 1, 1, false);
        EXPECT_TRUE(boxes.empty());
        int32_t carried = 0;
        // Grades 3 and 2 can only add up to 0, 2, 3 or 5 when each is given at most once. A box
        // given twice would show as 4 or 6.
        for (const auto& info : team.Monsters())
            carried += info->RewardBoxGrade;
        EXPECT_TRUE(carried == 0 || carried == 2 || carried == 3 || carried == 5) << seed;
    }
}

TEST_F(DataTeamTest, MonsterTeamTakesTheOpposingDebuff)
{
    std::vector<int32_t> none;
    Data_Team_Monster team(0, Placement(20), 0, none, 1, 1, false);
    auto monster = team.GetMonsterInfo(0)->MonsterData;
    // Lowered to 1 so that the refill to 500 after the debuff can be seen.
    monster->SetCurrentHp(1);
    team.SetEnemyFormationDebuff(Formation(2));
    EXPECT_EQ(monster->GetCurrentStat(Stat::Attack), 25);
    EXPECT_EQ(monster->CurrentHp, 500);
    // Formation 1 helps its own side only, so the call returns early and the earlier debuff stays:
    // attack remains 25, neither 50 nor lower.
    team.SetEnemyFormationDebuff(Formation(1));
    EXPECT_EQ(monster->GetCurrentStat(Stat::Attack), 25);

    // The passive text is given to the monster here, but it is the team's constructor that turns
    // it into skill 501, checked at the end.
    auto a = std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(1), 1, 1, "",
                                                      "501");
    auto b = std::make_shared<Data_Character_Monster>(Table_Manager::Instance().GetData<Table_Enemy>(2), 1, 1, "", "");
    log.Clear();
    // Two monsters but one place: a gets the truncated position, while b falls back to (0, 0) with
    // one error line.
    Data_Team_Monster test({a, b}, {engine::Vector2(2.7f, 1.2f)});
    EXPECT_EQ(test.GetMonsterInfo(0)->X, 2);
    EXPECT_EQ(test.GetMonsterInfo(0)->Z, 1);
    EXPECT_EQ(test.GetMonsterInfo(1)->X, 0);
    EXPECT_EQ(log.Count("has no place", engine::LogType::Error), 1u);
    EXPECT_EQ(a->GetSkillDataByIndex(0)->ID(), 501);
}

} // namespace
