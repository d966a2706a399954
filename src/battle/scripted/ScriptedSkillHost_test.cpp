/*
 * Checks that a ScriptedSkillHost binds to its unit, reacts only to its own caster's skill and
 * plays the scripted steps in order, through to the end-of-turn messages. The skill message goes
 * out immediately, so unit state is checked right after it, while the recorded message order is
 * read one frame later, once queued messages have arrived.
 */
#include "battle/scripted/ScriptedSkillHost.h"

#include <gtest/gtest.h>

#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/MessageManager.h"

namespace
{

using battle_testing::BattleTest;
using ID = MessageID;
using Step = ScriptedSkillHost::Step;

class ScriptedSkillHostTest : public BattleTest
{
protected:
    // The hosts have handled the skill by the time this returns, with no frame in between. The
    // caster in the message decides which host reacts.
    static void Act(BattleCharacter* caster, BattleCharacter* target)
    {
        auto skill = std::make_shared<Msg_BattleSkill>();
        skill->Character = caster;
        skill->Target = target;
        MessageManager::SendMessageImmediate(ID::Event_Battle_ActionSkill, engine::Payload(skill));
    }
};

TEST_F(ScriptedSkillHostTest, TheHostIsBoundByTheUnitsSetUp)
{
    BattleCharacter* heroine = Heroine();
    // A count above 1 would mean that setting up the unit bound its host more than once.
    EXPECT_EQ(Host(heroine).SetCount, 1);
    EXPECT_EQ(Host(heroine).Unit(), heroine);
    EXPECT_EQ(heroine->SkillController(), &Host(heroine));
    EXPECT_FALSE(heroine->IsEnableSkill(12345));
}

TEST_F(ScriptedSkillHostTest, ASkillRunsItsScriptThenTheDeathCheckThenItsEnd)
{
    Record({ID::Event_Battle_CharacterSkillDamage, ID::Call_Battle_SetCharacterContition,
            ID::Event_Battle_DeadMonster, ID::Event_Battle_EndTurnReady, ID::Event_Battle_EndTurnCheckBegin});
    BattleCharacter* heroine = Heroine(30, 1000);
    BattleCharacter* other = Heroine(30, 1000);
    BattleCharacter* monster = Monster(3, 120);
    // Leaves 700 of 1000 HP, so the script's heal of 100 shows up as the 800 expected below.
    heroine->AddHP(-300, nullptr);
    auto stun = std::make_shared<Msg_BattleCharacterCondition_Control>("stun_50", Type_Condition::stun, monster,
                                                                       heroine, false, 1, std::nullopt);
    // 70 + 50 equals the monster's 120 HP, so the second damage step kills it. The heal placed
    // after that shows that the script runs on past the target's death.
    Host(heroine).Script = {
        {Step::Kind::Damage, 70, nullptr, nullptr},
        {Step::Kind::Condition, 0, nullptr, stun},
        {Step::Kind::Damage, 50, nullptr, nullptr},
        {Step::Kind::Heal, 100, heroine, nullptr},
    };
    Act(other, monster);
    EXPECT_EQ(Host(heroine).SkillsRun, 0) << "another unit's skill";
    EXPECT_EQ(Host(other).SkillsRun, 1);
    RunFrames(1);
    // Drops what the other unit's skill recorded, after a frame in which its queued messages could
    // arrive, so the list compared below holds the heroine's skill alone.
    recorder->Clear();
    Act(heroine, monster);
    EXPECT_EQ(Host(heroine).SkillsRun, 1);
    EXPECT_EQ(monster->CurrentHp(), 0);
    EXPECT_TRUE(monster->IsDead);
    EXPECT_EQ(monster->CurrentState(), BattleCharacter::State::Die);
    EXPECT_EQ(heroine->CurrentHp(), 800);
    EXPECT_EQ(heroine->PlayData.UsedSkillConditions, std::vector<Type_Condition>{Type_Condition::stun});
    EXPECT_EQ(monster->PlayData.DamageCountPerSkill, 1);
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{ID::Event_Battle_CharacterSkillDamage, ID::Call_Battle_SetCharacterContition,
                                      ID::Event_Battle_CharacterSkillDamage, ID::Event_Battle_DeadMonster,
                                      ID::Event_Battle_EndTurnReady, ID::Event_Battle_EndTurnCheckBegin}));
    // Index 4 is Event_Battle_EndTurnReady, whose payload must name the caster and not the dead
    // target.
    EXPECT_EQ(BattleCharacter::FromPayload(recorder->Messages()[4].data), heroine);
}

TEST_F(ScriptedSkillHostTest, CheckGraphsExistOnlyWhenBothAreNamed)
{
    BattleCharacter* monster = Monster();
    ScriptedSkillHost& host = Host(monster);
    EXPECT_FALSE(host.CreateTurnEndMacro("a", "", nullptr, monster).trunEndObj);
    const auto both = host.CreateTurnEndMacro("a", "b", nullptr, monster);
    EXPECT_TRUE(both.trunEndObj);
    // One object fills both fields, so code that counts or destroys them must not treat them as
    // two.
    EXPECT_EQ(both.trunEndObj, both.teamTurnEndObj);
}

} // namespace
