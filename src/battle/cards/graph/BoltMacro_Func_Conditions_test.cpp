// The condition operations: editor kinds by name, one request per unit, mixed packages,
// sacrifice, and the passive-skill pokes.

#include <gtest/gtest.h>

#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Skill.h"
#include "model/GameUtil_Rules.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;
using S = BoltMacro_Func_Skill;
using G = Type_ConditionGroup;

// A valid graph that handles no event, for tests that call the operations directly.
constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

// Runs the operations on units with chosen HP and reads back the condition requests they send. The
// checks are on the recorded requests, not on conditions that end up on the units.
class ConditionOpsTest : public SkillGraphTest
{
protected:
    ConditionOpsTest() { Record({ID::Call_Battle_SetCharacterContition}); }
    static Target::Ptr List(std::vector<BattleCharacter*> units) { return std::make_shared<Target>(units); }
    BattleCharacter* At(int32_t hp, int32_t maxHp, int32_t group = CharacterGroupID::Ally)
    {
        BattleCharacter* unit = Unit(3, group);
        unit->Data()->SetCurrentStat(Type_Attribution::HP, maxHp);
        unit->Data()->CurrentHp = hp;
        return unit;
    }
    // Collects the recorded requests in sending order, cast to the wanted kind. A request of
    // another kind stays in the list as null and is not dropped, so the size counts all requests
    // and the tests check the entries before using them.
    template <typename R = Msg_BattleCharacterCondition> std::vector<std::shared_ptr<R>> Sent() const
    {
        std::vector<std::shared_ptr<R>> out;
        for (const auto& m : recorder->Messages())
            if (auto record = m.data.As<Msg_BattleCharacterCondition>())
                out.push_back(std::dynamic_pointer_cast<R>(record));
        return out;
    }
};

// Covers three things: an editor kind without a matching condition, one request per listed unit,
// and a missing list.
TEST_F(ConditionOpsTest, EditorKindsByNameAndOneRequestPerUnit)
{
    BattleCharacter* caster = At(100, 100, CharacterGroupID::Monster);
    S* func = GraphObject<S>(NoGraph, caster);
    BattleCharacter* a = At(100, 100);
    BattleCharacter* b = At(100, 100);
    BattleCharacter* c = At(100, 100);
    c->IsDead = true; // the dead receive requests too

    // Starts from a group other than the expected one, so the check for `None` proves that the
    // call wrote to it.
    G group = G::Mix;
    func->Condition_Stat(List({a}), "speed", false, Type_SkillEditor_Condition_Stat::unused_attack_speed_up, 10, 2,
                         "", group);
    EXPECT_EQ(group, G::None);
    // The unmatched kind still sends its request, with the type `none`.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->ConditionType, Type_Condition::none);

    // Each part clears the recorder, or the requests of the part before would be counted again.
    recorder->Clear();
    func->Condition_Shield(List({a, b, c}), "wall", Type_SkillEditor_Condition_Shield::shield_damage, 300, 2, "key",
                           group);
    EXPECT_EQ(group, GameUtil_Rules::ToConditionGroup(Type_Condition::shield_damage));
    const auto shields = Sent<Msg_BattleCharacterCondition_Shield>();
    ASSERT_EQ(shields.size(), 3u);
    const BattleCharacter* order[] = {a, b, c};
    // The requests follow the order of the list, and the dead unit takes its place in it like the
    // others.
    for (size_t i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(shields[i]);
        EXPECT_EQ(shields[i]->Target, order[i]);
        EXPECT_EQ(shields[i]->Caster, caster);
        EXPECT_EQ(shields[i]->ShieldHp, 300);
        EXPECT_EQ(shields[i]->ConditionName, "wall");
        EXPECT_EQ(shields[i]->StartStringKey, std::optional<std::string>("key"));
    }

    // No list: none, nothing sent, the group still set.
    recorder->Clear();
    // Reset first, so that the group seen below can only come from the call without a list.
    group = G::None;
    EXPECT_EQ(func->Condition_Contorl(nullptr, "n", Type_SkillEditor_Condition_Control::stun, false, 1, "", group),
              nullptr);
    EXPECT_EQ(group, GameUtil_Rules::ToConditionGroup(Type_Condition::stun));
    func->Condition_Mix(nullptr, "n", Type_SkillEditor_Condition_Mix::berserk, {}, 1, "", "", "", "", group);
    EXPECT_EQ(group, G::Mix);
    EXPECT_TRUE(recorder->Messages().empty());
}

// Each entry is a list of a condition name and a number. Both targets must receive the complete
// set, in the order given.
TEST_F(ConditionOpsTest, MixEntriesKeepTheirOrder)
{
    S* func = GraphObject<S>(NoGraph, At(100, 100, CharacterGroupID::Monster));
    using engine::graph::Value;
    const std::vector<Value> data = {engine::graph::ToValue(std::vector<Value>{Value(std::string("attack_up")), Value(500)}),
                                     engine::graph::ToValue(std::vector<Value>{Value(std::string("critical_up")), Value(300)})};
    G group = G::None;
    func->Condition_Mix(List({At(100, 100), At(100, 100)}), "mix", Type_SkillEditor_Condition_Mix::berserk, data, 2,
                        "name", "info", "icon", "", group);
    const auto mixes = Sent<Msg_BattleCharacterCondition_Mix>();
    ASSERT_EQ(mixes.size(), 2u);
    for (const auto& mix : mixes)
    {
        ASSERT_TRUE(mix);
        ASSERT_EQ(mix->ConditionDataList.size(), 2u);
        EXPECT_EQ(mix->ConditionDataList[0]->ConditionType, Type_Condition::attack_up);
        EXPECT_EQ(mix->ConditionDataList[1]->ConditionType, Type_Condition::critical_up);
        // The overlap name comes from the first of the four strings at the end of the call, not
        // from the condition name "mix".
        EXPECT_EQ(mix->OverlapName, "name");
    }
}

// The caster pays for healing the others, and each share is taken from what the earlier shares
// left. In "two wounded" the allies lack 40% and 50%: 40% of 1000 is 400, 50% of the remaining 600
// is 300, together 700. Taking both shares from the full 1000 would give 900.
TEST_F(ConditionOpsTest, SacrificeDrawsOnACompoundingPool)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> allies; // hp, max
        std::vector<int32_t> heals;                      // recovery values sent, in order
        int32_t sacrifice;                               // -1: nothing sent at all
    } cases[] = {
        {"two wounded", {{60, 100}, {50, 100}}, {40, 50}, 700},
        {"rounded up", {{1999, 2000}}, {1}, 1},
        {"all full", {{100, 100}, {80, 80}}, {}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        BattleCharacter* own = At(1000, 1000);
        S* func = GraphObject<S>(NoGraph, own);
        // The caster is in the list too, but at full HP, so no healing request is expected for it.
        std::vector<BattleCharacter*> list = {own};
        for (const auto& [hp, max] : c.allies)
            list.push_back(At(hp, max));
        G group = G::None;
        func->Condition_Change(List(list), "gift", Type_SkillEditor_Condition_Change::sacrifice, 99, "", group);
        const auto sent = Sent<Msg_BattleCharacterCondition_Change>();
        // With nobody to heal, the sacrifice itself must be absent too, not sent with a value of
        // 0.
        if (c.sacrifice < 0)
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // One healing request for each wounded ally, plus the sacrifice, which comes last because
        // its value is the sum of the shares.
        ASSERT_EQ(sent.size(), c.heals.size() + 1);
        for (size_t i = 0; i < c.heals.size(); ++i)
        {
            EXPECT_EQ(sent[i]->ConditionType, Type_Condition::recovery);
            EXPECT_EQ(sent[i]->Value, c.heals[i]);
        }
        EXPECT_EQ(sent.back()->ConditionType, Type_Condition::sacrifice);
        EXPECT_EQ(sent.back()->Target, own);
        EXPECT_EQ(sent.back()->Caster, own);
        EXPECT_EQ(sent.back()->Value, c.sacrifice);
    }
}

// Checks that a named event reaches the handler in a unit's passive graph, and that team queries
// go by the side of the listed unit.
TEST_F(ConditionOpsTest, PassivePokesAndTeamQueries)
{
    // The graph's number matches the passive skill 501 added below. Both handlers leave a note, so
    // the test can see which ran and with what value.
    Graph("mob_501", R"({"format": 1, "events": {
      "Boost": {"params": ["object", "v1", "v2"], "steps": [{"call": "Note", "args": ["Boost", {"param": "v1"}]}]},
      "EndBolt": {"steps": [{"call": "Note", "args": ["handler", null]}]}}})");
    auto* monster = Unit(3, CharacterGroupID::Monster);
    std::static_pointer_cast<Data_Character_Monster>(monster->Data())->AddPassiveSkill(501);
    SkillHost(monster).EanblePassiveSkill(monster->Data()->GetSkillDataByType(Type_Skill::Passive).at(0));
    BattleCharacter* heroine = Heroine(30);
    // Has the same character number as the heroine but fights on the monster's side, so the
    // queries below must tell the two apart by group.
    BattleCharacter* foe = Heroine(30, 1000, CharacterGroupID::Monster);
    BattleCharacterController* registry = Registry({monster, heroine, foe});
    S* func = GraphObject<S>(NoGraph, monster, registry);

    S::SetPassiveSkillObject(List({monster}), "Boost", nullptr, engine::graph::Value(3), engine::graph::Value(4));
    // A name that is also an operation's reaches the handler only: the passive stays active.
    S::SetPassiveSkillObject(List({monster}), "EndBolt", nullptr, {}, {});
    // "Boost" notes its first value, 3, and not the second. "EndBolt" notes null, which shows as a
    // dash.
    EXPECT_EQ(notes, (std::vector<std::string>{"Boost(3)", "handler(-)"}));
    EXPECT_TRUE(SkillHost(monster).IsEnableSkill(501));

    EXPECT_TRUE(S::EnablePassiveSkill(List({monster}))); // not a heroine
    EXPECT_FALSE(S::EnablePassiveSkill(List({heroine}))); // her passive graph was never made
    EXPECT_TRUE(func->HasValkyrieTeamCharacter(List({heroine}), 30));  // herself
    // `func` belongs to the monster with number 3, yet the answer is false, so the side comes from
    // the unit in the list and not from the owner of the graph.
    EXPECT_FALSE(func->HasValkyrieTeamCharacter(List({heroine}), 3)); // the monster is on the other side
    EXPECT_TRUE(func->HasValkyrieTeamCharacter(List({foe}), 3));       // the monster fights beside her
}

} // namespace
