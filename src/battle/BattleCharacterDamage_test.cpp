/*
 * Checks how a blow becomes lost HP, from the random rolls down to the HP, messages and log lines
 * it leaves behind. Two tests call the damage and hit rolls directly, many times, after seeding
 * the shared random generator. The others build a hero and a monster through the fixture, post
 * conditions on them, then strike once through Hit with a fixed damage, so no roll blurs the
 * numbers. Where log lines are compared, the log is cleared after the set-up and before the blow,
 * so that only the blow's own lines are read.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/BattleCharacterConditionController.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/ConditionTestSupport.h"
#include "engine/Random.h"

namespace
{

using namespace battle_testing;
using A = Type_Attribution;
using State = BattleCharacter::State;

class DamageTest : public ConditionTest
{
protected:
    DamageTest()
    {
        // The shared condition rows stay in place and the two kinds that only these tests post are
        // appended to them. The rows must be set before Load runs.
        tables.Set<Table_Condition_info>(std::string(ConditionRows) +
                                         "damage_down,1,0,,cd_damage_down,\n"
                                         "suck_blood,1,0,,cd_suck_blood,\n");
        tables.Load();
        tables.UseTexts(std::string(ConditionTexts) + "ui_dodge\tMiss\n");
    }
    // Writes the in-game value first and then has the current stats recomputed, so that a roll
    // made right afterwards works with the new value.
    static void SetStat(BattleCharacter* unit, A stat, int32_t value)
    {
        unit->Data()->SetInGameStat(stat, value);
        unit->Data()->UpdateAllCurrentStat();
    }
    int32_t Count(ID id) const
    {
        const auto& all = recorder->Messages();
        return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [id](const auto& m) { return m.id == id; }));
    }
    std::shared_ptr<Msg_BattleDamgeInfo> LastSkillDamage() const
    {
        // Each match overwrites the one before, so the latest blow wins. The result is null when
        // no such message was recorded, which is why callers assert it before reading Damage.
        std::shared_ptr<Msg_BattleDamgeInfo> last;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_Battle_CharacterSkillDamage)
                last = m.data.As<Msg_BattleDamgeInfo>();
        return last;
    }
    // The unit is passed for both character arguments, so it is the source of its own condition.
    // Values count in ten-thousandths: 3000 on a blow of 100 changes it by 30.
    static std::shared_ptr<Msg_BattleCharacterCondition_Additive> Additive(BattleCharacter* unit, C type,
                                                                            int32_t value)
    {
        return std::make_shared<Msg_BattleCharacterCondition_Additive>("", type, unit, unit, value, false, 3,
                                                                       std::nullopt);
    }
    static std::shared_ptr<Msg_BattleCharacterCondition_Shield> NamedShield(BattleCharacter* unit, std::string name,
                                                                             int32_t hp)
    {
        return std::make_shared<Msg_BattleCharacterCondition_Shield>(std::move(name), C::shield_damage, unit, unit,
                                                                     hp, 3, std::nullopt);
    }
    // Applies the given damage as it stands, without GetDamage, so a test can predict the HP to
    // the point. The blow is not critical.
    static void Hit(BattleCharacter* target, BattleCharacter* attacker, int32_t damage,
                    Type_AttackMethod method = Type_AttackMethod::ActiveSkill, Type_Attack type = Type_Attack::Physical)
    {
        target->Damage_Apply(attacker, damage, 1, 0, false, "", type, method, true);
    }
};

// The bounds follow from attack / (1 + defence / 100), with a roll between 90 and 100 percent of
// it. An attack of 1000 against defence 100 gives 500 at the top and 450 at the bottom; against
// defence 0 it gives 1000 and 900. A critical value of 15000 multiplies the physical range by 1.5,
// which makes 1350 to 1500.
TEST_F(DamageTest, TheDamageRollFollowsDefenceCriticalAndLuck)
{
    struct Case
    {
        const char* what;
        Type_Attack type;
        int32_t attack, defence, criticalRate, criticalValue, luck;
        int32_t low, high; // every draw lies in [low, high]
        bool critical;
    } cases[] = {
        {"physical against 100", Type_Attack::Physical, 1000, 100, 0, 0, 10000, 450, 500, false},
        {"physical against 0", Type_Attack::Physical, 1000, 0, 0, 0, 10000, 900, 1000, false},
        {"magical against 100", Type_Attack::Magical, 1000, 100, 0, 0, 10000, 450, 500, false},
        {"physical critical x1.5", Type_Attack::Physical, 1000, 0, 10000, 15000, 10000, 1350, 1500, true},
        {"magical critical x0.375", Type_Attack::Magical, 1000, 0, 10000, 15000, 10000, 338, 375, true},
        {"no luck, no damage", Type_Attack::Physical, 1000, 0, 0, 0, 0, 0, 0, false},
        {"other types have no base", Type_Attack::Dot, 1000, 0, 10000, 15000, 10000, 0, 0, true},
        {"defence below -100 clamps to 0", Type_Attack::Physical, 1000, -150, 0, 0, 10000, 0, 100000, false},
    };
    engine::Random::Current().Seed(7);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BattleCharacterMonster* target = Monster();
        // Only magical attacks are tested against magic defence; the other types, Dot included,
        // get their defence written to the physical stat.
        SetStat(target, c.type == Type_Attack::Magical ? A::Magic_Defence : A::Physics_Defence, c.defence);
        // The extremes start reversed, so the first draw replaces both of them.
        int32_t low = INT32_MAX, high = INT32_MIN;
        // Many draws are needed because the test also expects the top of the range to turn up.
        // Between 450 and 500 there are only 51 whole values, so 3000 draws cover them amply.
        for (int i = 0; i < 3000; ++i)
        {
            const auto result = target->GetDamage(c.type, c.attack, c.criticalRate, c.criticalValue, c.luck);
            // The rates in the table are 0 or 10000, which is never or certain, so the flag can be
            // checked on each draw. It is set even for the Dot case, whose damage is 0.
            EXPECT_EQ(result.criticalCheck, c.critical);
            low = std::min(low, result.damage);
            high = std::max(high, result.damage);
        }
        // The ceiling of 100000 in the last case is only a wide limit: that case checks that the
        // damage is not negative, and the test for reaching the top leaves it out.
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
        // The roll reaches the top of its range.
        if (c.high < 100000)
            EXPECT_GE(high, c.high - 1);
    }
}

// The expected chance is focus / (focus + resistance), with a negative resistance taken as 0.
// Focus 100 against resistance 100 gives one half, about 500 hits of 1000. With focus 0 there is
// no hit, even where the resistance is 0 too and the fraction would have no value.
TEST_F(DamageTest, HitChanceCountsResistanceBelowZeroAsNone)
{
    struct Case
    {
        const char* what;
        int32_t resist;
        float focus;
        // Both bounds are inclusive. Cases with a certain outcome use the same number twice, so a
        // single stray hit or miss fails them.
        int32_t hitsOf1000Low, hitsOf1000High;
    } cases[] = {
        {"even", 100, 100.0f, 420, 580},
        {"no focus never hits", 100, 0.0f, 0, 0},
        {"no resistance always hits", 0, 100.0f, 1000, 1000},
        {"negative resistance always hits", -500, 100.0f, 1000, 1000},
        {"both 0 miss", 0, 0.0f, 0, 0},
        {"resistance lowered to -100 with no focus misses", -100, 0.0f, 0, 0},
    };
    engine::Random::Current().Seed(7);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BattleCharacterMonster* target = Monster();
        SetStat(target, A::Resist, c.resist);
        int hits = 0;
        // At an even chance the hit count of 1000 draws has a standard deviation of about 16, so
        // the margin of 80 on either side is five deviations wide.
        for (int i = 0; i < 1000; ++i)
            hits += target->IsHit(c.focus) ? 1 : 0;
        EXPECT_GE(hits, c.hitsOf1000Low);
        EXPECT_LE(hits, c.hitsOf1000High);
    }
}

// Traces one blow of 100: damage_down takes 30 percent and leaves 70, the first shield absorbs 40
// and passes on 30, and the second drops from 100 to 70. Were the shields served before the
// modifier, the second would end at another value.
TEST_F(DamageTest, ModifiersThenShieldsInTheirOrder)
{
    BattleCharacterValkyrie* hero = Heroine();
    BattleCharacterMonster* target = Monster(3, 500);
    Post(Additive(target, C::damage_down, 3000));
    Post(NamedShield(target, "first", 40));
    Post(NamedShield(target, "second", 100));
    Record({ID::Event_Battle_CharacterSkillDamage});
    ClearGameLog();

    Hit(target, hero, 100);

    EXPECT_EQ(target->CurrentHp(), 500);
    ASSERT_TRUE(LastSkillDamage());
    // The message is still sent when the shields have taken everything; it then carries a damage
    // of 0.
    EXPECT_EQ(LastSkillDamage()->Damage, 0);
    EXPECT_EQ(GameLog({LogManager::Tag::CONDITION}).front(),
              "CONDITION\tBlob [대미지 증가/감소]: -30 / 최종 피해%: -30");
    // Each shield takes what it can and passes the rest on.
    const std::vector<std::string> damageLines = GameLog({LogManager::Tag::DAMAGE});
    // Stops the test here if lines are missing, since the indexing below would read past the end.
    ASSERT_GE(damageLines.size(), 2u);
    // The first shield's line shows the plain difference, 40 - 70 = -30, whose size is the damage
    // that goes on to the next shield.
    EXPECT_EQ(damageLines[0], "DAMAGE\tBlob Hana > Physical: 70 first: 40 -> -30");
    EXPECT_EQ(damageLines[1], "DAMAGE\tBlob Hana > Physical: 30 second: 100 -> 70");
    EXPECT_TRUE(target->HasCondition(C::shield_damage));
    // Only the second shield is left at this point, so the 70 read here is its remainder.
    EXPECT_EQ(Controller(target).GetConditionValue_Shield(C::shield_damage).currentHp, 70);
}

// With both conditions on the target, the blow must cost no HP and use up neither of them. The log
// line still names the full 120, followed by the mark for the block.
TEST_F(DamageTest, BlockingConditionsStopTheBlow)
{
    BattleCharacterValkyrie* hero = Heroine();
    BattleCharacterMonster* target = Monster(3, 500);
    Post(Control(target, C::hax, 2));
    Post(Shield(target, C::shield_devine, 0));
    ClearGameLog();

    Hit(target, hero, 120);

    EXPECT_EQ(target->CurrentHp(), 500);
    EXPECT_TRUE(target->HasCondition(C::shield_devine));
    EXPECT_TRUE(target->HasCondition(C::hax)); // the divine shield stops the blow before the hex wakes
    EXPECT_EQ(GameLog({LogManager::Tag::DAMAGE}).back(), "DAMAGE\tBlob Hana > Physical: 120 [무적]");
}

// Reflected damage is worked out from the blow before the target's own reduction. Half of 100
// comes back, so the attacker goes from 1000 to 950; taken from the reduced 50 it would be 975.
TEST_F(DamageTest, ReflectSparesAwakenSkillsAndNeverMakesTheAttackerFlinch)
{
    struct Case
    {
        const char* what;
        Type_AttackMethod method;
        int32_t attackerHpAfter;
    } cases[] = {
        {"active skill: half of the blow back", Type_AttackMethod::ActiveSkill, 950},
        {"awaken skill: nothing back", Type_AttackMethod::AwakenSkill, 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BattleCharacterValkyrie* hero = Heroine(30, 1000);
        BattleCharacterMonster* target = Monster(3, 500);
        Post(Additive(target, C::damage_down, 5000));
        Post(Posture(target, C::reflect, 5000, 3));
        // Gives the attacker a known state, so that the check at the end would notice a switch to
        // a flinch.
        hero->ChangeState(State::Stand);

        Hit(target, hero, 100, c.method);

        EXPECT_EQ(target->CurrentHp(), 450); // damage_down halves the blow on the target only
        EXPECT_EQ(hero->CurrentHp(), c.attackerHpAfter);
        EXPECT_EQ(hero->CurrentState(), State::Stand);
    }
}

// A suck_blood value of 5000 returns half of the damage dealt: 100 damage heals 50, from 500 to
// 550. The hero is created with 1000 HP, which leaves room for the whole amount.
TEST_F(DamageTest, DrainNeedsALivingAttacker)
{
    struct Case
    {
        const char* what;
        int32_t attackerHp;
        size_t recoveryLines;
    } cases[] = {
        {"living attacker drains", 500, 1},
        {"attacker at 0 HP drains nothing", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BattleCharacterValkyrie* hero = Heroine(30, 1000);
        Post(Additive(hero, C::suck_blood, 5000));
        // HP is written straight into the data, so the attacker is at 0 without having taken a
        // blow, and the log holds no trace of one.
        hero->Data()->CurrentHp = c.attackerHp;
        BattleCharacterMonster* target = Monster(3, 500);
        ClearGameLog();

        Hit(target, hero, 100);

        EXPECT_EQ(target->CurrentHp(), 400);
        EXPECT_EQ(GameLog({LogManager::Tag::RECOVERY}).size(), c.recoveryLines);
        EXPECT_EQ(hero->CurrentHp(), c.attackerHp == 0 ? 0 : 550);
    }
}

// A blow that arrives with 0 damage counts as a dodge: the target keeps its HP, and the text, the
// effect and a log line report it.
TEST_F(DamageTest, ADodgeShowsTheResistEffectAtTheBody)
{
    BattleCharacterValkyrie* hero = Heroine();
    BattleCharacterMonster* target = Monster(3, 500);
    // Away from the origin, so an effect left at a default position of 0 would fail the comparison
    // with the body bone.
    target->Transform().SetPosition({2.0f, 1.0f, 0.0f});
    Record({ID::Call_Battle_CharacterText, ID::Call_Battle_SpawnFx});
    ClearGameLog();

    Hit(target, hero, 0);
    RunFrames(2);

    EXPECT_EQ(target->CurrentHp(), 500);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Miss"});
    std::shared_ptr<Msg_BattleFX> fx;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Call_Battle_SpawnFx)
            fx = m.data.As<Msg_BattleFX>();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->FXName, "cd_hit_common_resist");
    auto* spine = static_cast<BattleCharacterSpine*>(target);
    EXPECT_EQ(fx->Position.x, spine->GetBoneWorldPosition(BattleCharacterSpine::Bone_Body).x);
    EXPECT_EQ(GameLog({LogManager::Tag::DAMAGE}).back(), "DAMAGE\tBlob Hana > Physical: 0 [회피]");
}

// No frame runs between the blow and the reading of the recorder, so the three messages must have
// been sent, in this order, before Hit returns.
TEST_F(DamageTest, TheHpRecordComesBeforeTheSkillDamageOfTheSameBlow)
{
    BattleCharacterValkyrie* hero = Heroine();
    BattleCharacterMonster* target = Monster(3, 5000);
    Record({ID::Event_Battle_Info_Hp, ID::Event_Battle_CharacterSkillDamage, ID::Call_Battle_CharacterText});
    ClearGameLog();

    Hit(target, hero, 1234);

    std::vector<ID> order;
    for (const auto& m : recorder->Messages())
        order.push_back(m.id);
    EXPECT_EQ(order, (std::vector<ID>{ID::Event_Battle_Info_Hp, ID::Call_Battle_CharacterText,
                                      ID::Event_Battle_CharacterSkillDamage}));
    // The log groups digits and shows 5,000 - 1,234 = 3,766, while the text over the unit shows
    // the plain number.
    EXPECT_EQ(GameLog({LogManager::Tag::DAMAGE}).back(),
              "DAMAGE\tBlob Hana > Physical: 1,234 /체력: 5,000 -> 3,766");
    EXPECT_EQ(Texts(), std::vector<std::string>{"1234"});
}

} // namespace
