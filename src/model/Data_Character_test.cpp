#include "model/Data_Character.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/Data_Skill.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Attack_power.h"

namespace
{

using Stat = Type_Attribution;

// A fighter whose UI stats the test sets by hand and whose in-game rule is the shared one.
class TestFighter : public Data_Character
{
public:
    void UpdateInGameStat() override { ApplyFormationRates(); }
    void AddSkill(std::shared_ptr<Data_Skill> skill) { _skillList.push_back(std::move(skill)); }
};

class DataCharacterTest : public ::testing::Test
{
protected:
    engine::testing::LogRecorder log;
    model_testing::FixtureTables tables;
};

TEST_F(DataCharacterTest, FormationRatesRoundDown)
{
    const struct
    {
        int32_t ui, buff, debuff, inGame;
    } cases[] = {
        {99, 500, 0, 103},    // 4.95 rounded down
        {99, -500, 0, 94},    // -4.95 rounded down to -5
        {99, 300, 200, 103},  // buff and debuff rates add before the share is taken
        {1000, 500, -800, 970},
        // 500 × 0.0001f lies just below 0.05 in single precision: the share is 49, not 50;
        // arithmetic in double would give 1050.
        {1000, 500, 0, 1049},
        {1000, 1000, 0, 1099},
        {0, 5000, 0, 0},
        {15, 0, 0, 15},
        // sums of layers saturate at the int range
        {2147483647, 10000, 0, 2147483647},
        {2147483647, 2147483647, 2147483647, 2147483647},
    };
    for (const auto& c : cases)
    {
        TestFighter fighter;
        fighter.SetUIStat(Stat::Attack, c.ui);
        fighter.SetFormationBuffStat(Stat::Attack, c.buff);
        fighter.SetFormationDebuffStat(Stat::Attack, c.debuff);
        fighter.UpdateInGameStat();
        EXPECT_EQ(fighter.GetInGameStat(Stat::Attack), c.inGame) << c.ui << " " << c.buff << " " << c.debuff;
    }
}

TEST_F(DataCharacterTest, FormationRatesAddUpAndResetsDropThem)
{
    TestFighter fighter;
    fighter.SetUIStat(Stat::Attack, 1000);
    fighter.SetFormationBuffStat(Stat::Attack, 300);
    fighter.SetFormationBuffStat(Stat::Attack, 200);
    fighter.SetFormationDebuffStat(Stat::Attack, -100);
    EXPECT_EQ(fighter.GetFormationBuffStat(Stat::Attack), 500);
    fighter.ResetFormationDebuffStat();
    EXPECT_EQ(fighter.GetFormationDebuffStat(Stat::Attack), 0);
    EXPECT_EQ(fighter.GetInGameStat(Stat::Attack), 1049); // single precision, see the table above
    fighter.ResetFormationAllStat();
    EXPECT_EQ(fighter.GetFormationBuffStat(Stat::Attack), 0);
    EXPECT_EQ(fighter.GetInGameStat(Stat::Attack), 1000);
}

TEST_F(DataCharacterTest, CurrentStatAppliesConditionsInOrder)
{
    const struct
    {
        const char* name;
        int32_t inGame, buff;
        std::vector<int32_t> debuffs;
        int32_t maze, raid, current;
    } cases[] = {
        {"two halving debuffs compound", 100, 0, {5000, 5000}, 0, 0, 25},
        {"a debuff rounds its reduction up", 15, 0, {1000}, 0, 0, 13},
        {"the buff comes before the debuffs, maze and raid after", 100, 20, {5000}, 5, 7, 72},
        {"no conditions", 40, 0, {}, 0, 0, 40},
        {"a negative maze amount lowers", 40, 0, {}, -50, 0, -10},
        {"sums saturate upwards", 2147483000, 1000, {}, 1000, 1000, 2147483647},
        {"and downwards", -2147483000, 0, {}, -2000, -2000, -2147483647 - 1},
    };
    for (const auto& c : cases)
    {
        TestFighter fighter;
        fighter.SetInGameStat(Stat::Attack, c.inGame);
        fighter.SetBuffConditionValue(Stat::Attack, c.buff);
        for (int32_t d : c.debuffs)
            fighter.SetDebuffConditionValue(Stat::Attack, d);
        fighter.SetMazeConditionValue(Stat::Attack, c.maze);
        fighter.SetGuildRaidConditionValue(Stat::Attack, c.raid);
        fighter.UpdateCurrentStat(Stat::Attack);
        EXPECT_EQ(fighter.GetCurrentStat(Stat::Attack), c.current) << c.name;
        // What the detail view shows always adds up to the current stat.
        EXPECT_EQ(fighter.GetUIStat(Stat::Attack) + fighter.GetBuffValue(Stat::Attack) +
                      fighter.GetDebuffValue(Stat::Attack),
                  c.current)
            << c.name;
    }
}

TEST_F(DataCharacterTest, ResetAllConditionsKeepsFormationRates)
{
    TestFighter fighter;
    fighter.SetUIStat(Stat::Attack, 100);
    fighter.SetFormationBuffStat(Stat::Attack, 1000);
    fighter.UpdateStat();
    fighter.SetBuffConditionValue(Stat::Attack, 50);
    fighter.SetDebuffConditionValue(Stat::Attack, 5000);
    fighter.UpdateAllCurrentStat();
    // In-game 109 (1000 × 0.0001f is just below 0.1); + 50 = 159; − 80 (79.5 rounded up).
    EXPECT_EQ(fighter.GetCurrentStat(Stat::Attack), 79);
    fighter.ResetAllConditions();
    EXPECT_EQ(fighter.GetConditionDebuffs(Stat::Attack), nullptr);
    EXPECT_EQ(fighter.GetCurrentStat(Stat::Attack), 109);
}

TEST_F(DataCharacterTest, RefillsForStageAndArena)
{
    const struct
    {
        int32_t hp, plus; // HP stat and the arena's extra hit points (70 % rounded up)
    } cases[] = {{1000, 700}, {999, 700}, {1, 1}, {0, 0}, {10, 7}};
    for (const auto& c : cases)
    {
        TestFighter fighter;
        fighter.SetUIStat(Stat::HP, c.hp);
        fighter.UpdateStat();
        fighter.ResetPvP();
        EXPECT_EQ(fighter.MaxHp(), c.hp + c.plus) << c.hp;
        EXPECT_EQ(fighter.CurrentHp, c.hp + c.plus) << c.hp;
        fighter.ResetPvP3vs3();
        EXPECT_EQ(fighter.CurrentHp, c.hp + c.plus) << c.hp;
        fighter.Reset();
        EXPECT_EQ(fighter.MaxHp(), c.hp) << c.hp;
        EXPECT_EQ(fighter.CurrentHp, c.hp) << c.hp;
    }
}

TEST_F(DataCharacterTest, HitPointsFollowTheMaximumOnlyDownwards)
{
    TestFighter fighter;
    fighter.SetUIStat(Stat::HP, 1000);
    fighter.UpdateStat();
    fighter.Reset();
    fighter.SetCurrentHp(600);
    fighter.SetCurrentStat(Stat::HP, 1500);
    EXPECT_EQ(fighter.CurrentHp, 600);
    fighter.SetCurrentStat(Stat::HP, 400);
    EXPECT_EQ(fighter.CurrentHp, 400);
    fighter.SetCurrentHp(5000);
    EXPECT_EQ(fighter.CurrentHp, 400);
    fighter.SetCurrentHp(-5);
    EXPECT_EQ(fighter.CurrentHp, -5);
    // A stat other than HP computed while the HP entry is absent leaves the hit points alone.
    TestFighter other;
    other.CurrentHp = 300;
    other.UpdateCurrentStat(Stat::Attack);
    EXPECT_EQ(other.CurrentHp, 300);
}

TEST_F(DataCharacterTest, PowerSumsWeightedStatsRoundedUp)
{
    tables.Set<Table_Attack_power>("attribution_type,attribution_value\n"
                                   "1,150\n"  // attack × 1.5
                                   "4,33\n"   // HP × 0.33, rounded up per row
                                   "101,500\n" // no stat of a fighter: adds 0
                                   "12,100\n");
    tables.Load();
    TestFighter fighter;
    fighter.SetUIStat(Stat::Attack, 1000);
    fighter.SetUIStat(Stat::HP, 10);
    fighter.UpdatePower();
    EXPECT_EQ(fighter.Power, 1500 + 4);
}

TEST_F(DataCharacterTest, SkillLookups)
{
    TestFighter fighter;
    EXPECT_EQ(fighter.GetSkillDataByIndex(0), nullptr);
    fighter.AddSkill(std::make_shared<Data_Skill>(1, Type_Skill::Active, 0, 0, 1, &fighter));
    fighter.AddSkill(std::make_shared<Data_Skill>(1, Type_Skill::Awaken, 0, 2, 1, &fighter));
    EXPECT_EQ(fighter.GetSkillDataByIndex(1), fighter.SkillList()[1]);
    EXPECT_EQ(fighter.GetSkillDataByIndex(2), nullptr);
    EXPECT_EQ(fighter.GetSkillDataByIndex(-1), nullptr);
    EXPECT_EQ(fighter.GetSkillDataByType(Type_Skill::Awaken).size(), 1u);
    EXPECT_EQ(fighter.GetSkillIndexFromID(77), -1);
}

TEST_F(DataCharacterTest, SkillsOutlivingTheirFighterSeeNoOwner)
{
    std::shared_ptr<Data_Skill> skill;
    {
        auto fighter = std::make_shared<TestFighter>();
        skill = std::make_shared<Data_Skill>(1, Type_Skill::Active, 0, 0, 1, fighter.get());
        EXPECT_EQ(skill->CharacterData(), fighter.get());
        EXPECT_EQ(skill->Copy()->CharacterData(), fighter.get());
    }
    EXPECT_EQ(skill->CharacterData(), nullptr);
}

TEST_F(DataCharacterTest, TracePrintsEachStepAboveZero)
{
    TestFighter fighter;
    fighter.SetInGameStat(Stat::Attack, 100);
    fighter.SetBuffConditionValue(Stat::Attack, 20);
    fighter.SetDebuffConditionValue(Stat::Attack, 5000);
    fighter.SetGuildRaidConditionValue(Stat::Attack, 3);
    log.Clear();
    fighter.UpdateCurrentStat_Print(Stat::Attack);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#FFFF00>>>>>>>>> Attack</color>", ">>>> InGame:100",
                                               ">>>> Buff:20 -> 120", ">>>> Debuff:-60 -> 60",
                                               ">>>> GuildRaid:3 -> 63"}));
    EXPECT_EQ(fighter.GetCurrentStat(Stat::Attack), 63);
}

} // namespace
