/*
 * Posts status conditions to units and checks what they do to HP, state, the names still held and
 * the messages sent. A test builds a unit, posts conditions and, where needed, hits a shield, ends
 * a turn, runs a frame or sweeps the controller before comparing. Tests that compare recorded
 * texts or IDs clear the recorder right before the step they watch.
 */
#include "battle/CharacterCondition_Kinds.h"

#include <gtest/gtest.h>

#include "battle/testing/ConditionTestSupport.h"

namespace
{

using namespace battle_testing;
using State = BattleCharacter::State;

class ConditionKindsTest : public ConditionTest
{
protected:
    // Gives null both when the controller has no shield list for the type and when that list is
    // empty, so callers assert on it first. The shared pointer lets them go on reading the shield
    // after a hit has ended it.
    static std::shared_ptr<CharacterCondition_Shield> FirstShield(BattleCharacter* unit)
    {
        const auto shields = Controller(unit).GetShield(C::shield_damage);
        return shields && !shields->empty() ? shields->front() : nullptr;
    }
};

// A shield absorbs at most the HP it has left, but its HP drops by the full damage. With 70 left,
// a hit of 90 has 70 absorbed and 20 passed on, and the HP ends at -20. Reaching exactly 0 ends it
// too.
TEST_F(ConditionKindsTest, DamageShieldsAbsorbUpToTheirHp)
{
    struct Hit
    {
        int32_t damage;
        int32_t defended;
        int32_t passed;
        int32_t hpLeft;
        bool ended;
        const char* text;
    };
    struct Case
    {
        const char* what;
        int32_t hp;
        std::vector<Hit> hits;
    } cases[] = {
        {"two hits", 100, {{30, 30, 0, 70, false, "30|Absorbed"}, {90, 70, 20, -20, true, "70|Absorbed"}}},
        {"emptied exactly", 50, {{50, 50, 0, 0, true, "50|Absorbed"}}},
    };
    for (const Case& c : cases)
    {
        BattleCharacter* unit = Heroine();
        Post(Shield(unit, C::shield_damage, c.hp));
        const auto shield = FirstShield(unit);
        ASSERT_TRUE(shield) << c.what;
        for (const Hit& h : c.hits)
        {
            Record({ID::Call_Battle_CharacterText});
            // Drops the text of the previous hit, so the single expected text is this hit's.
            recorder->Clear();
            const auto result = shield->Damage_Shiled("Blob", Type_Attack::Physical, h.damage);
            EXPECT_EQ(result.defendValue, h.defended) << c.what;
            EXPECT_EQ(result.unableDefendValue, h.passed) << c.what;
            EXPECT_EQ(shield->ShieldHp(), h.hpLeft) << c.what;
            EXPECT_EQ(shield->IsEnd(), h.ended) << c.what;
            EXPECT_EQ(Texts(), (std::vector<std::string>{h.text})) << c.what;
        }
        Controller(unit).CheckRemoveCondition();
        EXPECT_FALSE(unit->HasCondition(C::shield_damage)) << c.what;
    }
}

TEST_F(ConditionKindsTest, AShieldInAMixEndsTheWholeMixOnItsFirstHit)
{
    BattleCharacter* unit = Heroine();
    // The bundle's own type, attack_up, matches neither member; the shield is still found through
    // the controller's shield list.
    auto mix = std::make_shared<Msg_BattleCharacterCondition_Mix>("guard", C::attack_up, unit, unit, 3, "",
                                                                  "", "", std::nullopt);
    mix->Add(C::shield_damage, 100);
    mix->Add(C::critical_up, 500);
    Post(mix);
    const auto shield = FirstShield(unit);
    ASSERT_TRUE(shield);
    const auto result = shield->Damage_Shiled("Blob", Type_Attack::Magical, 10);
    EXPECT_EQ(result.defendValue, 10);
    EXPECT_EQ(shield->ShieldHp(), 90);       // kept as the game has it: HP left, mix gone all the same
    Controller(unit).CheckRemoveCondition(); // the mix leaves and ends its members
    Controller(unit).CheckRemoveCondition(); // the members leave
    EXPECT_TRUE(Names(unit).empty());
    EXPECT_FALSE(unit->HasCondition(C::critical_up));
}

// A dot of 30 for 2 turns takes 1000 HP to 970 and then 940 and is gone after the second tick, so
// the third turn end changes nothing.
TEST_F(ConditionKindsTest, DotsTickAtTurnEnds)
{
    BattleCharacter* unit = Heroine(30, 1000);
    Post(Dot(unit, C::poison_dot, 30, 2));
    TurnEnd();
    EXPECT_EQ(unit->CurrentHp(), 970);
    EXPECT_TRUE(unit->HasCondition(C::poison_dot));
    TurnEnd();
    EXPECT_EQ(unit->CurrentHp(), 940);
    EXPECT_FALSE(unit->HasCondition(C::poison_dot));
    TurnEnd();
    EXPECT_EQ(unit->CurrentHp(), 940);

    // Healing over time under a recovery block heals and shows nothing but the block.
    unit->AddHP(-100, nullptr);
    Post(Control(unit, C::block_recovery_value, 3));
    Post(Dot(unit, C::recovery_dot, 50, 3));
    Record({ID::Call_Battle_CharacterText});
    recorder->Clear();
    TurnEnd();
    EXPECT_EQ(unit->CurrentHp(), 840);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Blocked!"}));
}

TEST_F(ConditionKindsTest, RulesChangesAndRevivals)
{
    struct Case
    {
        int32_t value;
        int32_t maximum;
    } gauges[] = {{3, 9}, {5, 10}};
    // Two more in the value moves the maximum by only one here: 3 gives 9 and 5 gives 10.
    for (const Case& c : gauges)
    {
        BattleCharacter* unit = Heroine();
        Post(Rule(unit, C::awaken_gage_max_add, c.value));
        EXPECT_EQ(unit->MaxAwakenGage(), c.maximum) << c.value;
        Controller(unit).RemoveCondition(C::awaken_gage_max_add);
        EXPECT_EQ(unit->MaxAwakenGage(), c.maximum) << "kept after the rule is gone";
    }

    struct Revival
    {
        const char* what;
        // A factory rather than a unit, so each unit is created only when its own pass of the loop
        // begins.
        std::function<BattleCharacter*()> unit;
        MessageID message;
    } revivals[] = {
        {"heroine", [this] { return Heroine(); }, ID::Call_Battle_RandomRebirthAlly},
        {"opponent", [this] { return Heroine(30, 1000, CharacterGroupID::Enemy); },
         ID::Call_Battle_RandomRebirthEnemy},
        {"monster", [this] { return Monster(); }, ID::Call_Battle_RandomRebirthMonster},
    };
    for (const Revival& r : revivals)
    {
        BattleCharacter* unit = r.unit();
        // All three messages are recorded, so a wrong or additional one fails the comparison too.
        Record({ID::Call_Battle_RandomRebirthAlly, ID::Call_Battle_RandomRebirthEnemy,
                ID::Call_Battle_RandomRebirthMonster});
        recorder->Clear();
        Post(Change(unit, C::rebirth, 2));
        RunFrames(1);
        ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{r.message})) << r.what;
        EXPECT_EQ(*recorder->Messages()[0].data.As<int32_t>(), 2) << r.what;
        EXPECT_TRUE(Names(unit).empty()) << r.what;
    }
}

// The last argument of the post is the caster: the condition goes to the heroine, yet the 120
// comes off the monster, from 500 to 380.
TEST_F(ConditionKindsTest, ASacrificeHurtsTheCaster)
{
    BattleCharacter* heroine = Heroine(30, 1000);
    BattleCharacter* monster = Monster(3, 500);
    Post(Change(heroine, C::sacrifice, 120, monster));
    EXPECT_EQ(heroine->CurrentHp(), 1000);
    EXPECT_EQ(monster->CurrentHp(), 380);
}

TEST_F(ConditionKindsTest, AStunsEndAndItsReplacementReturnTheUnitToStand)
{
    BattleCharacter* unit = Heroine();
    Post(Control(unit, C::stun, 1));
    EXPECT_EQ(unit->CurrentState(), State::Stun);
    Record({ID::Event_Battle_ConditionUnapplied});
    std::vector<State> atEnd;
    // Reads the state at the moment the event arrives; once the post has returned, the new stun
    // hides that the unit passed through Stand.
    recorder->SetReaction([&](BusRecorder&, const BusRecorder::Received&)
                          { atEnd.push_back(unit->CurrentState()); });
    Post(Control(unit, C::stun, 1));
    EXPECT_EQ(atEnd, (std::vector<State>{State::Stand}));
    EXPECT_EQ(unit->CurrentState(), State::Stun);
    TurnEnd();
    EXPECT_EQ(unit->CurrentState(), State::Stand);
}

// The first clear takes attack_up and the second attack_down, while the critical_up posted as
// passive survives both. The clears leave no name of their own behind.
TEST_F(ConditionKindsTest, ClearsEndBuffsOrDebuffsButNotPassives)
{
    BattleCharacter* unit = Heroine();
    Post(Stat(unit, C::attack_down, 1000, 3));
    Post(Stat(unit, C::attack_up, 1000, 3));
    Post(Stat(unit, C::critical_up, 1000, 1, "passive", true));
    Post(Clear(unit, C::clear_buff));
    EXPECT_EQ(Names(unit), (std::vector<std::string>{"50_attack_down", "passive"}));
    Post(Clear(unit, C::clear_debuff));
    EXPECT_EQ(Names(unit), (std::vector<std::string>{"passive"}));
}

} // namespace
