// The stat recomputation of the condition controller and the guild raid and maze buffs.

#include <gtest/gtest.h>

#include "battle/testing/ConditionTestSupport.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Maze_random_buff.h"

namespace
{

using namespace battle_testing;
using A = Type_Attribution;

class ConditionStatsTest : public ConditionTest
{
protected:
    ConditionStatsTest()
    {
        // Both rows raise attribution 1, with 1000 and 3000, and only the second raises
        // attribution 2. That overlap is what the guild test below relies on.
        tables.Set<Table_Guild_buff_info>(
            "season_id,buff_id,buff_lv,attribution1,attribution1_value,attribution2,"
            "attribution2_value\n"
            "1,1,1,1,1000,0,0\n"
            "1,2,1,1,3000,2,500\n");
        tables.Set<Table_Maze_random_buff>("id,condition_group,condition_id,condition_fx,condition_resource,"
                                           "condition_string,condition_value\n"
                                           "1,1,attack_up#critical_up,fx_maze,icon_maze,cd_keen,1000\n"
                                           "2,0,recovery,,,cd_recovery,50\n");
        tables.Load();
    }

    /// A heroine with in-game attack 1234 and critical 2000.
    BattleCharacter* Fighter(int32_t group = CharacterGroupID::Ally)
    {
        // A tenth of 1234 is 123.4, so the attack checks depend on the rounding, while 400 and
        // 2000 give whole results for the rates used here.
        BattleCharacter* unit = Heroine(30, 1000, group);
        unit->Data()->SetInGameStat(A::Attack, 1234);
        unit->Data()->SetInGameStat(A::Critical, 2000);
        unit->Data()->SetInGameStat(A::Physics_Defence, 400);
        return unit;
    }
    static std::shared_ptr<const Table_Maze_random_buff> MazeRow(int32_t id)
    {
        return Table_Manager::Instance().GetData<Table_Maze_random_buff>(id);
    }
    static void GuildBuffs(BattleCharacter* unit)
    {
        // Each row goes out as its own message in list order. The message names no unit, so it is
        // up to the receivers whether they take the buff.
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_buff_info>())
        {
            auto buff = std::make_shared<Msg_BattleGuildRaidCondition>();
            buff->Table = row;
            Send(ID::Call_Battle_GuildRaid_ApplyBuff, engine::Payload(buff));
        }
        (void)unit;
    }
    // Gives -1 when the unit has no maze condition of that type. The cast is unchecked, so ask
    // only for types of the Stat kind.
    static int32_t MemberValue(BattleCharacter* unit, Type_Condition type)
    {
        for (const auto& c : Controller(unit).MazeConditions())
            if (c->ConditionType() == type)
                return std::static_pointer_cast<CharacterCondition_Stat>(c)->Value();
        return -1;
    }
};

TEST_F(ConditionStatsTest, BuffsAreRoundedUpPerConditionAndSwitchedOffOnesAddNothing)
{
    BattleCharacter* unit = Fighter();
    Post(Stat(unit, C::attack_up, 1000, 3, "first"));
    Post(Stat(unit, C::attack_up, 1500, 3, "second"));
    // 10 % of 1234 is 123.4, rounded up to 124, and 15 % is 185.1, rounded up to 186. Rounding the
    // joint 25 % once would give 309.
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Attack), 310); // 124 + 186

    Post(Stat(unit, C::defence_physical_up, 1000, 1, "passive", true));
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Physics_Defence), 40);
    SwitchOff(unit, "passive");
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Physics_Defence), 0);
    // Posting the passive again brings back 40, not 80, so the switched-off one is not counted
    // beside it.
    Post(Stat(unit, C::defence_physical_up, 1000, 1, "passive", true));
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Physics_Defence), 40);

    // Removal by type takes both named conditions, and the stat follows at once, without a turn
    // end.
    Controller(unit).RemoveCondition(C::attack_up);
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Attack), 0);
}

TEST_F(ConditionStatsTest, DebuffsGoRawToTheModelAndTheSingleHitCriticalRaisesCritical)
{
    BattleCharacter* unit = Fighter();
    Post(Stat(unit, C::attack_down, 1000, 3, "first"));
    Post(Stat(unit, C::attack_down, 2000, 3, "second"));
    const std::vector<int32_t>* debuffs = unit->Data()->GetConditionDebuffs(A::Attack);
    // The list is reached through a pointer that can be null, so this must stop the test before
    // the next line reads it.
    ASSERT_NE(debuffs, nullptr);
    // The rates arrive one by one in posting order, neither summed to 3000 nor turned into points
    // of attack.
    EXPECT_EQ(*debuffs, (std::vector<int32_t>{1000, 2000}));

    Post(std::make_shared<Msg_BattleCharacterCondition_Attack>("", C::atk_crtical_value, unit, unit, 500,
                                                               std::nullopt));
    // 500 of the 2000 critical is 100. It counts towards Critical, while Critical_Value stays at 0
    // in spite of the condition's name.
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Critical), 100);
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Critical_Value), 0);
    // The end of the unit's skill action takes the single-hit condition away, and its 100 with it.
    Send(ID::Event_Battle_SkillActionEnd, BattleCharacter::ToPayload(unit));
    EXPECT_EQ(unit->Data()->GetConditionBuff(A::Critical), 0);
}

TEST_F(ConditionStatsTest, GuildBuffsTakeTheFirstValueOfAStatAndOnlyTheHeroines)
{
    BattleCharacter* heroine = Fighter();
    BattleCharacter* opponent = Fighter(CharacterGroupID::Enemy);
    BattleCharacter* monster = Monster();
    // The monster gets the same attack as the heroines, so its 0 below cannot come from an empty
    // stat.
    monster->Data()->SetInGameStat(A::Attack, 1234);
    GuildBuffs(heroine);
    // Taking 3000 instead would give 371, and adding both rows would give 494.
    EXPECT_EQ(heroine->Data()->GetGuildRaidConditionBuff(A::Attack), 124); // 1000, not 3000
    // The second row is not dropped as a whole: its attack part loses to the first row, but its
    // 500 still gives 20 on a defence of 400.
    EXPECT_EQ(heroine->Data()->GetGuildRaidConditionBuff(A::Physics_Defence), 20);
    EXPECT_EQ(opponent->Data()->GetGuildRaidConditionBuff(A::Attack), 0);
    EXPECT_EQ(monster->Data()->GetGuildRaidConditionBuff(A::Attack), 0);

    // Later condition changes keep the guild layer.
    Post(Stat(heroine, C::attack_up, 1000, 1));
    EXPECT_EQ(heroine->Data()->GetGuildRaidConditionBuff(A::Attack), 124);
}

TEST_F(ConditionStatsTest, MazeBuffsGrowWhenChosenAgainAndComeBackWholeAfterARevival)
{
    BattleCharacter* heroine = Fighter();
    BattleCharacter* monster = Monster();
    Record({ID::Event_Battle_ConditionAppy, ID::Call_Battle_CharacterText});
    Send(ID::Event_Battle_Maze_SelectBuff, engine::Payload(MazeRow(1)));
    // The bundle holds two conditions but announces itself once.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ConditionAppy), 1u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Maze blessing"})); // the bundle's name, "maze" + group
    Send(ID::Event_Battle_Maze_SelectBuff, engine::Payload(MazeRow(1)));
    // Choosing the same row again adds its 1000 to each member instead of adding new members.
    EXPECT_EQ(MemberValue(heroine, C::attack_up), 2000);
    EXPECT_EQ(MemberValue(heroine, C::critical_up), 2000);
    // The rate is summed before rounding: 20 % of 1234 is 246.8, so 247. Two separately rounded
    // halves would give 248.
    EXPECT_EQ(heroine->Data()->GetMazeConditionBuff(A::Attack), 247);
    EXPECT_EQ(heroine->Data()->GetMazeConditionBuff(A::Critical), 400);
    EXPECT_TRUE(heroine->HasCondition(C::attack_up));
    EXPECT_TRUE(Names(heroine).empty()); // outside the registered conditions
    EXPECT_TRUE(Controller(monster).MazeConditions().empty());

    // Never ticked, and past the phase end.
    TurnEnd();
    Send(ID::Event_Battle_StagePhaseEnd);
    Controller(heroine).CheckRemoveCondition();
    EXPECT_EQ(heroine->Data()->GetMazeConditionBuff(A::Attack), 247);

    // A group-0 Change buff acts once and leaves nothing.
    heroine->AddHP(-100, nullptr);
    Send(ID::Event_Battle_Maze_SelectBuff, engine::Payload(MazeRow(2)));
    // From 1000, the loss of 100 and the recovery of 50 leave 950; the value counts as HP here,
    // not as a rate.
    EXPECT_EQ(heroine->CurrentHp(), 950);
    EXPECT_TRUE(Names(heroine).empty());
    // The two are attack_up and critical_up from row 1; the recovery has not joined them.
    EXPECT_EQ(Controller(heroine).MazeConditions().size(), 2u);

    // A revived heroine is a new unit: each group at its accumulated value, not started.
    BattleCharacter* revived = Fighter();
    // Clears the events of the earlier choices, so that the count at the end covers the revived
    // unit alone.
    recorder->Clear();
    auto buff = std::make_shared<Msg_BattleMazeCondition>();
    buff->Table = MazeRow(1);
    // The message's own value takes precedence over the row's 1000, and it is the full total, not
    // a step to add.
    buff->Value = 2000;
    // Goes straight to the new unit's controller, so the heroine above does not receive it as
    // well.
    Controller(revived).OnMessage(ID::Call_Battle_Maze_ApplyBuff, nullptr, engine::Payload(buff));
    EXPECT_EQ(MemberValue(revived, C::attack_up), 2000);
    EXPECT_EQ(revived->Data()->GetMazeConditionBuff(A::Attack), 247);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ConditionAppy), 0u);
}

} // namespace
