/*
 * Checks the rules that status conditions share, by posting requests to a unit and reading back
 * the controller, the bus recorder and the game log. The cases cover type groups, table rows,
 * start texts, form and stack names, event order, passives and turn counting. Where events are
 * compared, the recorder is told which ids to keep and is then cleared, so that the set-up leaves
 * nothing in the expected lists. Many expectations therefore pin the exact order in which the base
 * class sends.
 */
#include "battle/CharacterCondition_Base.h"

#include <gtest/gtest.h>

#include "battle/testing/ConditionTestSupport.h"
#include "model/GameUtil_Rules.h"

namespace
{

using namespace battle_testing;
using G = Type_ConditionGroup;
using Tag = LogManager::Tag;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ConditionBaseTest : public ConditionTest
{
};

TEST(ConditionVocabularyTest, EveryTypeBelongsToItsGroup)
{
    // The groups of types 0 to 75 in order; anything outside gives None.
    const G groups[] = {
        G::None, // 0
        G::Control,  G::Control,  G::Control,  G::Control,  G::Control,  G::Control,
        G::Control,  G::Control,
        G::Control, // 1-9
        G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,
        G::Stat,     G::Stat, // 10-17
        G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,
        G::Stat,     G::Stat,                                                         // 18-25
        G::Shield,   G::Shield,                                                       // 26-27
        G::Immun,    G::Immun,                                                        // 28-29
        G::Clear,    G::Clear,    G::Clear,                                           // 30-32
        G::Change,   G::Change,   G::Change,   G::Change,   G::Change,   G::Change,   // 33-38
        G::Addition, G::Addition, G::Addition, G::Addition, G::Addition, G::Addition, // 39-44
        G::Posture,  G::Posture,  G::Posture,                                         // 45-47
        G::Dot,      G::Dot,      G::Dot,      G::Dot,      G::Dot,                   // 48-52
        G::Attack,   G::Attack,                                                       // 53-54
        G::Clear,    G::Clear,    G::Clear,                                           // 55-57
        G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,     G::Stat,     // 58-63
        G::Addition,                                                                  // 64 berserk
        G::PvPDot,                                                                    // 65
        G::Rule,     G::Rule,     G::Rule,     G::Rule,                               // 66-69
        G::None,                                                                      // 70 furify
        G::Stat,                                                                      // 71
        G::Change,                                                                    // 72 rebirth
        G::None,     G::None,                                                         // 73-74 passives
        G::Change,                                                                    // 75 sacrifice
    };
    // The array index is the type number, so an entry left out would shift all later ones; this
    // catches a wrong count at compile time.
    static_assert(std::size(groups) == 76);
    for (int32_t t = 0; t < 76; ++t)
        EXPECT_EQ(GameUtil_Rules::ToConditionGroup(static_cast<Type_Condition>(t)), groups[t])
            << "type " << t;
    // Values on both sides of the range: -1 lies below it, and 76 is the first number past the
    // last type.
    for (int32_t t : {-1, 76, 1000})
        EXPECT_EQ(GameUtil_Rules::ToConditionGroup(static_cast<Type_Condition>(t)), G::None) << "type " << t;
    EXPECT_EQ(EnumToString(Type_ConditionForm::Overlap), "Overlap");
    EXPECT_EQ(static_cast<int32_t>(Type_ConditionForm::Switch), 2);
}

TEST_F(ConditionBaseTest, TheTableMapKeepsTheFirstRowOfANameAndSkipsBadBlockPieces)
{
    BattleCharacter* unit = Heroine();
    // The repeated STUN row is reported once, and the key below shows which row was kept.
    EXPECT_EQ(log.Count("condition : STUN", engine::LogType::Error), 1u);
    const auto stun = Controller(unit).GetConditionTableData(C::stun);
    ASSERT_TRUE(stun);
    EXPECT_EQ(stun->skill_text_stirng, "cd_stun");

    Post(Control(unit, C::stun, 1));
    Post(Control(unit, C::block_attack, 1));
    const auto stuns = Controller(unit).GetConditionByType(C::stun);
    const auto blocks = Controller(unit).GetConditionByType(C::block_attack);
    ASSERT_EQ(stuns.size(), 1u);
    ASSERT_EQ(blocks.size(), 1u);
    // A bad piece costs only itself: both lists still hold their numbers, and "x" is logged once,
    // when the condition that has it is created.
    EXPECT_EQ(stuns[0]->BlockSkillTypeList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(blocks[0]->BlockSkillTypeList(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(log.Count("block_condition_skill_type \"x\"", engine::LogType::Error), 1u);
}

TEST_F(ConditionBaseTest, AConditionWithoutARowHasNoKindImmunityOrTexts)
{
    BattleCharacter* unit = Heroine();
    // The null row is the point here. As the object lives on the stack and no shared_ptr owns it,
    // the test may use its readers but must not start or end it, since sending needs shared
    // ownership.
    const CharacterCondition_Mix mix("maze1", &Controller(unit), nullptr, G::None, unit, unit, -1);
    EXPECT_EQ(mix.ConditionType(), C::none);
    EXPECT_EQ(mix.ConditionKind(), Type_ConditionKind::None);
    EXPECT_FALSE(mix.IsAllImmunity());
    EXPECT_FALSE(mix.IsPartImmunity());
    EXPECT_FALSE(mix.IsScaleLock());
    EXPECT_TRUE(mix.BlockSkillTypeList().empty());
    EXPECT_EQ(mix.ConditionUINameKey(), "");
}

TEST_F(ConditionBaseTest, StartTexts)
{
    // The optional key separates three requests: "none" silences the start text, a null key falls
    // back to the condition's name key, and any other key is looked up as it is.
    struct Case
    {
        const char* what;
        Type_Condition type;
        std::optional<std::string> key;
        std::vector<std::string> texts;
    } cases[] = {
        {"key none", C::stun, "none", {}},
        {"null key: the name key", C::stun, std::nullopt, {"Stunned"}},
        {"null key, no name key", C::block_recovery_value, std::nullopt, {"No healing"}},
        {"own key", C::stun, "cd_freezing", {"Frozen"}},
        {"empty text", C::hax, "missing_key", {}},
    };
    for (const Case& c : cases)
    {
        BattleCharacter* unit = Heroine();
        Record({ID::Call_Battle_CharacterText});
        // Cleared for each case, so Texts() holds what this one request showed.
        recorder->Clear();
        Post(std::make_shared<Msg_BattleCharacterCondition_Control>("", c.type, unit, unit, false, 1, c.key));
        EXPECT_EQ(Texts(), c.texts) << c.what;
    }
}

// Posts one plain, one Switch-form and three stacked conditions to the same unit, so the log lines
// and the names can be compared in posting order.
TEST_F(ConditionBaseTest, FormLinesOverlapCountsAndOverlapNames)
{
    BattleCharacter* unit = Heroine();
    ClearGameLog();
    Post(Control(unit, C::stun, 1));
    Post(Stat(unit, C::attack_up, 1000, 1, "passive", true));
    Post(Dot(unit, C::poison_dot, 10, 3, true));
    Post(Dot(unit, C::poison_dot, 10, 3, true));
    Post(Dot(unit, C::poison_dot, 10, 3, true));
    const std::vector<std::string> forms = {
        "CONDITION_READY\tHana [형태]: 일반", "CONDITION_READY\tHana [형태]: 스위치",
        "CONDITION_READY\tHana [형태]: 중첩", "CONDITION_READY\tHana [형태]: 중첩",
        "CONDITION_READY\tHana [형태]: 중첩"};
    EXPECT_EQ(GameLog({Tag::CONDITION_READY}), forms);
    // The first poison keeps the plain name and acts as the holder; the later two get the suffixes
    // "_1_1" and "_2_2" from its counter.
    EXPECT_EQ(Names(unit), (std::vector<std::string>{"50_stun", "passive", "50_poison_dot",
                                                     "50_poison_dot_1_1", "50_poison_dot_2_2"}));
    const auto holder = Controller(unit).FindCondition("50_poison_dot");
    // GetOverlapCount raises the counter on every call. The two later stacks took it to 1 and 2,
    // so the first read here gives 3 and the next 4; adding another read would change the second
    // result.
    EXPECT_EQ(holder->GetOverlapCount(), 3);
    EXPECT_EQ(holder->GetOverlapCount(), 4);
}

TEST_F(ConditionBaseTest, EventOrderOfALastingAndAnInstantKind)
{
    struct Case
    {
        const char* what;
        std::function<std::shared_ptr<Msg_BattleCharacterCondition>(BattleCharacter*)> request;
        std::vector<MessageID> events;
    } cases[] = {
        {"stun lasts",
         [](BattleCharacter* u) { return Control(u, C::stun, 1); },
         {ID::Event_Battle_ConditionOverlapCheck, ID::Call_Battle_CharacterText,
          ID::Event_Battle_ConditionAppy}},
        {"recovery acts at once",
         [](BattleCharacter* u) { return Change(u, C::recovery, 80); },
         {ID::Event_Battle_ConditionOverlapCheck, ID::Call_Battle_CharacterText /* start text */,
          ID::Call_Battle_CharacterText /* the healing */, ID::Event_Battle_ConditionUnapplied,
          ID::Event_Battle_ConditionActivation, ID::Event_Battle_ConditionAppy}},
    };
    for (const Case& c : cases)
    {
        BattleCharacter* unit = Heroine();
        // Takes 100 HP away first, so that the recovery of 80 has lost HP to restore.
        unit->AddHP(-100, nullptr);
        Record({ID::Event_Battle_ConditionOverlapCheck, ID::Call_Battle_CharacterText,
                ID::Event_Battle_ConditionAppy, ID::Event_Battle_ConditionActivation,
                ID::Event_Battle_ConditionUnapplied});
        // Drops whatever the new unit and its HP loss sent, as the comparison below is for the
        // whole list.
        recorder->Clear();
        Post(c.request(unit));
        // In the recovery case the kind acts inside its start effect and ends itself before
        // Activation announces it, so Unapplied precedes Activation. ConditionAppy still comes
        // last, because StartCondition sends it after the start effect has returned.
        EXPECT_EQ(recorder->Ids(), c.events) << c.what;
    }
}

TEST_F(ConditionBaseTest, APassiveEndsOnlyAfterSetEndAndSwitchesAnnounceOnce)
{
    BattleCharacter* unit = Heroine();
    Post(Stat(unit, C::attack_up, 1000, 1, "passive", true));
    const auto passive = Controller(unit).FindCondition("passive");
    Record({ID::Event_Battle_ConditionAppy, ID::Event_Battle_ConditionUnapplied});
    recorder->Clear();
    // Counts events by payload as well as by id, because the clear request below is a condition
    // too and may send the same ids.
    const auto count = [&](MessageID id)
    {
        size_t n = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == id && m.data.As<CharacterCondition_Base>() == passive)
                ++n;
        return n;
    };

    Post(Clear(unit, C::clear_buff)); // EndCondition alone leaves a passive in place
    // The passive was never marked with SetEnd, so this returns before any effect or event.
    passive->EndCondition(false);
    EXPECT_FALSE(passive->IsEnd());
    EXPECT_EQ(count(ID::Event_Battle_ConditionUnapplied), 0u);
    TurnEnd(); // a Switch-form condition counts down no turns
    EXPECT_TRUE(unit->HasCondition(C::attack_up));

    // Conditions start switched on, so asking for on again changes nothing and sends nothing.
    EXPECT_FALSE(passive->SetOn(true));
    EXPECT_EQ(count(ID::Event_Battle_ConditionAppy), 0u);
    EXPECT_TRUE(passive->SetOn(false));
    EXPECT_FALSE(passive->SetOn(false));
    EXPECT_EQ(count(ID::Event_Battle_ConditionUnapplied), 1u);
    // This also resets the unapplied flag, so the end further down can announce itself.
    EXPECT_TRUE(passive->SetOn(true));
    EXPECT_EQ(count(ID::Event_Battle_ConditionAppy), 1u);

    // The passive is no member of a mix, so false for mixEnd is enough to mark it.
    passive->SetEnd(true, false);
    passive->EndCondition(false);
    passive->EndCondition(false);
    // One event came from switching off and one from the first EndCondition after SetEnd; the
    // second EndCondition finds the unapplied flag set and adds none.
    EXPECT_EQ(count(ID::Event_Battle_ConditionUnapplied), 2u);
}

TEST_F(ConditionBaseTest, TimedConditionsCountDownAndMixMembersDoNot)
{
    BattleCharacter* unit = Heroine();
    // The stun and the mix both last 2 turns, so after one turn end the stun's countdown can be
    // set against the member's unchanged turn count.
    Post(Control(unit, C::stun, 2));
    auto mix = std::make_shared<Msg_BattleCharacterCondition_Mix>("bundle", C::attack_up, unit, unit, 2,
                                                                  "cd_keen", "", "", std::nullopt);
    mix->Add(C::critical_up, 500);
    Record({ID::Call_Battle_CharacterText});
    recorder->Clear();
    Post(mix);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Keen"})); // the member shows nothing
    // This shared pointer keeps the member alive, so it can still be read after its mix has ended.
    const auto member = Controller(unit).GetConditionByType(C::critical_up).at(0);
    EXPECT_TRUE(member->IsSubCondition());

    TurnEnd();
    EXPECT_TRUE(unit->HasCondition(C::stun));
    EXPECT_EQ(unit->CurrentState(), BattleCharacter::State::Stun);
    // The member still shows 2 after a turn has passed, as its mix counts for it. The cast is
    // unchecked and relies on critical_up being a duration kind.
    EXPECT_EQ(std::static_pointer_cast<CharacterCondition_Duration>(member)->CurrentTurn(), 2);
    TurnEnd();
    EXPECT_FALSE(unit->HasCondition(C::stun));
    EXPECT_EQ(unit->CurrentState(), BattleCharacter::State::Stand);
    EXPECT_TRUE(member->IsEnd()); // ended with its mix
    // Ending marks a condition; this call then takes the ended ones off the unit, which leaves no
    // names.
    Controller(unit).CheckRemoveCondition();
    EXPECT_TRUE(Names(unit).empty());
}

} // namespace
