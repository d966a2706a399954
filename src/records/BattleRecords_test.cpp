/*
 * Checks the plain message records that battle code passes around: their default values, the
 * argument order of the condition constructors, and how a mixed condition builds its members. The
 * condition tests share one target and one caster, made by the battle fixture, and compare each
 * record against these two. The mixed record gets the closest look, since its Add() picks a member
 * class from the kind of condition and refuses kinds it has no class for. The last test puts a
 * record into a payload and reads it back by class.
 */
#include <gtest/gtest.h>

#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"

namespace
{

using battle_testing::BattleTest;
using Ref = engine::Ref<BattleCharacter>;

TEST(BattleRecordsTest, NewRecordsCarryTheirDefaults)
{
    // A const object without an initialiser compiles only if the type initialises itself, so this
    // line already depends on the record's defaults.
    const Msg_BattleFX fx;
    EXPECT_EQ(fx.Position, engine::Vector3());
    EXPECT_EQ(fx.Rotation, engine::Vector3());
    // Both scales must start at one, not zero: a sender that leaves them alone would otherwise
    // shrink the effect to nothing.
    EXPECT_EQ(fx.Scale, engine::Vector3::One());
    EXPECT_EQ(fx.LocalScale, engine::Vector3::One());
    EXPECT_EQ(fx.Layer, -1);
    EXPECT_TRUE(fx.AutoDestroy);
    EXPECT_FALSE(fx.Flip);
    EXPECT_FALSE(fx.Parent);

    EXPECT_EQ(Msg_BattleSkill().CardRank, 1);

    const Msg_BattleCameraZoom zoom;
    EXPECT_EQ(zoom.TargetType, Msg_BattleCameraZoom::Target::Ally);
    // A rate of 1 is the neutral factor, so a zoom record that sets nothing else leaves the size
    // unchanged.
    EXPECT_EQ(zoom.Rate, 1.0f);
    EXPECT_EQ(zoom.AddPosition, engine::Vector3());

    EXPECT_TRUE(Msg_BattlePvPReady().PvP3vs3AllyTeams.empty());
    EXPECT_TRUE(Msg_BattleResultNetInfo().ItemRewardList.empty());
    EXPECT_TRUE(Msg_BattleSeletAllSkillCards().SelectionCardList.empty());
    EXPECT_EQ(Msg_BattleCharacterText().Text1, "");
}

// Supplies a monster as target and a heroine as caster. Two distinct characters are needed,
// because with a single one a swapped pair would go unnoticed.
class BattleConditionRecordsTest : public BattleTest
{
protected:
    BattleCharacter* target = nullptr;
    BattleCharacter* caster = nullptr;
    void SetUp() override
    {
        target = Monster();
        caster = Heroine();
    }
};

// Target and caster are passed as the same pointer type, so swapping them in a constructor would
// still compile; this test is what catches it, for ten record classes in one loop.
TEST_F(BattleConditionRecordsTest, ConstructorsTakeTheTargetBeforeTheCaster)
{
    // The checks below the loop pick records by position, 5 for the rule and 6 for the dot. They
    // use static_cast, which does not check the class, so new records belong at the end of the
    // list.
    const std::vector<std::shared_ptr<Msg_BattleCharacterCondition>> records = {
        std::make_shared<Msg_BattleCharacterCondition>("n", Type_Condition::stun, target, caster, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Duration>("n", Type_Condition::stun, target, caster, 2, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Control>("n", Type_Condition::stun, target, caster, true, 2, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Stat>("n", Type_Condition::attack_up, target, caster, 5, false, 2,
                                                            "k"),
        std::make_shared<Msg_BattleCharacterCondition_Immun>("n", Type_Condition::immun_condition, target, caster,
                                                             false, 2, Type_Condition::stun, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Rule>("n", Type_Condition::card_get_add, target, caster, false,
                                                            1, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Dot>("n", Type_Condition::poison_dot, target, caster, 7, true,
                                                           false, 3, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Mix>("n", Type_Condition::mix_stat_atk_up, target, caster, 2,
                                                           "o", "i", "c", "k"),
        std::make_shared<Msg_BattleCharacterCondition_Clear>("n", Type_Condition::clear_debuff, target, caster,
                                                             Type_Condition::stun, "k"),
        std::make_shared<Msg_BattleCharacterCondition_Off>("n", target, caster),
    };
    for (const auto& record : records)
    {
        // The list holds base pointers, so the condition's name is added to the message to show
        // which record failed.
        EXPECT_EQ(record->Target.Get(), target) << EnumToString(record->ConditionType);
        EXPECT_EQ(record->Caster.Get(), caster) << EnumToString(record->ConditionType);
    }
    const auto& rule = static_cast<const Msg_BattleCharacterCondition_Rule&>(*records[5]);
    // The rule's single number is its value and not a duration: the 1 passed above lands in
    // `Value`, while `Turn` stays 0.
    EXPECT_EQ(rule.Turn, 0);
    EXPECT_EQ(rule.Value, 1);
    const auto& dot = static_cast<const Msg_BattleCharacterCondition_Dot&>(*records[6]);
    // The dot takes value, overlap, switch and turn in that order, so 7, true, false, 3 gives each
    // field its own recognisable result.
    EXPECT_EQ(dot.Value, 7);
    EXPECT_TRUE(dot.Overlap);
    EXPECT_FALSE(dot.Switch);
    EXPECT_EQ(dot.Turn, 3);
}

TEST_F(BattleConditionRecordsTest, AnOffRecordIsAlwaysOfTypeNone)
{
    // The constructor takes no condition kind. The name is kept as given, and its wording has no
    // effect on the type, which stays `none`.
    const Msg_BattleCharacterCondition_Off off("provocation_50", target, caster);
    EXPECT_EQ(off.ConditionType, Type_Condition::none);
    EXPECT_EQ(off.StartStringKey, std::nullopt);
    EXPECT_EQ(off.ConditionName, "provocation_50");
}

// Add() receives only a kind and a number; target, caster and duration come from the mixed record
// itself. One kind from each of ten groups goes in, and the members must come out in the same
// order, each of the class that fits its group.
TEST_F(BattleConditionRecordsTest, MixAddBuildsTheRecordOfEachGroup)
{
    Msg_BattleCharacterCondition_Mix mix("buff", Type_Condition::mix_stat_atk_up, target, caster, 3, "n", "i", "c",
                                         "start");
    using C = Type_Condition;
    using G = Type_ConditionGroup;
    const struct
    {
        C condition;
        G group; // of the member added
    } added[] = {
        {C::stun, G::Control},         {C::attack_up, G::Stat},     {C::shield_damage, G::Shield},
        {C::immun_condition, G::Immun}, {C::clear_debuff, G::Clear}, {C::recovery, G::Change},
        {C::suck_blood, G::Addition},  {C::reflect, G::Posture},    {C::poison_dot, G::Dot},
        {C::atk_suck_blood, G::Attack},
    };
    // The same 40 is passed for every kind, so the checks below show where each class puts it:
    // `Value`, `ShieldHp`, or nowhere when the class expects a condition.
    for (const auto& a : added)
        mix.Add(a.condition, 40);
    // This has to be an ASSERT, since the loop and the fixed indexes below read one member for
    // each entry added.
    ASSERT_EQ(mix.ConditionDataList.size(), std::size(added));
    for (size_t i = 0; i < std::size(added); ++i)
    {
        const auto& member = *mix.ConditionDataList[i];
        EXPECT_EQ(member.ConditionType, added[i].condition);
        EXPECT_TRUE(member.HasConditionGroup(added[i].group)) << i;
        // Members stay unnamed and have no start text: neither "buff" nor "start" is handed down
        // from the mixed record.
        EXPECT_EQ(member.ConditionName, "");
        EXPECT_EQ(member.StartStringKey, std::nullopt);
        EXPECT_EQ(member.Target.Get(), target);
        EXPECT_EQ(member.Caster.Get(), caster);
    }
    // dynamic_cast to a reference throws if the member is of another class, so each of these casts
    // also checks which class Add() chose.
    const auto& control = dynamic_cast<const Msg_BattleCharacterCondition_Control&>(*mix.ConditionDataList[0]);
    // The 3 comes from the mixed record's constructor, as Add() was given no duration.
    EXPECT_EQ(control.Turn, 3);
    EXPECT_FALSE(control.Switch);
    EXPECT_EQ(dynamic_cast<const Msg_BattleCharacterCondition_Stat&>(*mix.ConditionDataList[1]).Value, 40);
    EXPECT_EQ(dynamic_cast<const Msg_BattleCharacterCondition_Shield&>(*mix.ConditionDataList[2]).ShieldHp, 40);
    const auto& immun = dynamic_cast<const Msg_BattleCharacterCondition_Immun&>(*mix.ConditionDataList[3]);
    EXPECT_EQ(immun.TargetCondition, C::none) << "the value is no condition kind";
    EXPECT_EQ(dynamic_cast<const Msg_BattleCharacterCondition_Clear&>(*mix.ConditionDataList[4]).TargetCondition,
              C::none);
    EXPECT_EQ(dynamic_cast<const Msg_BattleCharacterCondition_Change&>(*mix.ConditionDataList[5]).Value, 40);
    const auto& dot = dynamic_cast<const Msg_BattleCharacterCondition_Dot&>(*mix.ConditionDataList[8]);
    EXPECT_FALSE(dot.Overlap);
    EXPECT_EQ(dot.Value, 40);
    EXPECT_EQ(dynamic_cast<const Msg_BattleCharacterCondition_Attack&>(*mix.ConditionDataList[9]).Value, 40);

    // The filter returns just the members of the group asked for: of the ten added, only attack_up
    // belongs to Stat.
    const auto stats = mix.GetConditions(G::Stat);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]->ConditionType, C::attack_up);
}

// A refused kind must leave the list untouched and report itself in the log. The same mixed record
// serves all four kinds, so a member added by mistake would also fail the rounds after it.
TEST_F(BattleConditionRecordsTest, MixAddRefusesTheGroupsWithoutAMemberRecord)
{
    Msg_BattleCharacterCondition_Mix mix("buff", Type_Condition::mix_stat_atk_up, target, caster, 3, "n", "i", "c",
                                         "start");
    for (Type_Condition refused : {Type_Condition::card_select_add, Type_Condition::pvp_dot,
                                   Type_Condition::furify, Type_Condition::none})
    {
        // The log is emptied each round, so the count of one below covers this kind alone.
        log.Clear();
        mix.Add(refused, 1);
        EXPECT_TRUE(mix.ConditionDataList.empty()) << EnumToString(refused);
        EXPECT_EQ(log.Count(fmt::format("Condition Error:{}", EnumToString(refused)), engine::LogType::Error), 1u);
    }
}

TEST_F(BattleConditionRecordsTest, RecordsAnswerAsTheirClassOnTheBus)
{
    // The payload is built from a pointer to the derived class, yet it must also answer to the
    // base classes a listener may ask for, while an unrelated record class gets nothing.
    const engine::Payload payload(std::make_shared<Msg_BattleCharacterCondition_Stat>(
        "n", Type_Condition::attack_up, target, caster, 5, false, 2, "k"));
    EXPECT_TRUE(payload.As<Msg_BattleCharacterCondition>());
    EXPECT_TRUE(payload.As<Msg_BattleCharacterCondition_Switch>());
    EXPECT_FALSE(payload.As<Msg_BattleCharacterCondition_Dot>());
}

} // namespace
