/*
 * Checks how a unit's conditions are accepted, stacked, ticked and dropped, by driving the
 * controller the way the battle does. A test posts requests or battle events on the bus, then
 * reads the outcome from the unit's queries, the game log and the messages held by the shared
 * recorder. Log and recorder accumulate, so they are cleared after the set-up wherever exact lines
 * or counts are compared. Effects that appear a frame later need RunFrames before they are
 * counted.
 */
#include "battle/BattleCharacterConditionController.h"

#include <gtest/gtest.h>

#include "battle/testing/ConditionTestSupport.h"

namespace
{

using namespace battle_testing;
using Tag = LogManager::Tag;
using State = BattleCharacter::State;

class ConditionControllerTest : public ConditionTest
{
protected:
    /// The CONDITION_READY lines since the last clear.
    std::vector<std::string> Ready() const { return GameLog({Tag::CONDITION_READY}); }
    // Compares whole lines, so the tag, the tab, the unit name and the bracketed reason must all
    // match; a prefix is not enough.
    static bool Has(const std::vector<std::string>& lines, std::string_view line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ConditionControllerTest, ANoneFormConditionReplacesItsNamesakeWithTheOverlapFlag)
{
    BattleCharacter* unit = Heroine();
    Post(Stat(unit, C::attack_up, 1000, 3));
    // Holding the shared pointer keeps the first condition alive after the second request takes
    // its name, so its ended state can still be read.
    const auto first = Controller(unit).FindCondition("50_attack_up");
    Post(Stat(unit, C::attack_up, 2000, 3));
    EXPECT_EQ(Names(unit), (std::vector<std::string>{"50_attack_up"}));
    EXPECT_TRUE(first->IsEnd());
    // 2000 and not 3000: the newer condition's value replaces the older one and is not added to
    // it.
    EXPECT_EQ(unit->GetConditionValue(C::attack_up), 2000);

    // A replaced posture keeps the pose; its own end takes the unit out of it.
    Post(Posture(unit, C::provocation, 0, 1));
    // The pose is entered by hand so that the second provocation arrives while the unit is already
    // in it.
    unit->ChangeState(State::Posture);
    Post(Posture(unit, C::provocation, 0, 1));
    EXPECT_EQ(unit->CurrentState(), State::Posture);
    // The replacement was posted for one turn, so a single turn end is enough to finish it.
    TurnEnd();
    EXPECT_EQ(unit->CurrentState(), State::Posture_Restore);
}

TEST_F(ConditionControllerTest, ARepeatedSwitchChangesOnlyWhatDiffers)
{
    // Texts and apply events are counted apart because they differ: a new value while on shows the
    // text without an apply event, while switching back on gives both, even at the same value.
    struct Case
    {
        const char* what;
        bool switchOffFirst;
        int32_t value;
        int32_t expectedValue;
        std::vector<std::string> texts;
        size_t applies;
    } cases[] = {
        {"same value while on", false, 1000, 1000, {}, 0},
        {"another value", false, 1500, 1500, {"Attack up"}, 0},
        {"same value after switching off", true, 1000, 1000, {"Attack up"}, 1},
    };
    for (const Case& c : cases)
    {
        // A fresh unit per case, so a "passive" left by the previous row cannot turn the first
        // request into a repeat.
        BattleCharacter* unit = Heroine();
        Post(Stat(unit, C::attack_up, 1000, 1, "passive", true));
        if (c.switchOffFirst)
            SwitchOff(unit, "passive");
        // Recording starts after the set-up, and the clear drops what the previous row left, so
        // the counts cover the repeated request alone.
        Record({ID::Call_Battle_CharacterText, ID::Event_Battle_ConditionAppy});
        recorder->Clear();
        Post(Stat(unit, C::attack_up, c.value, 1, "passive", true));
        EXPECT_EQ(Texts(), c.texts) << c.what;
        EXPECT_EQ(recorder->Count(ID::Event_Battle_ConditionAppy), c.applies) << c.what;
        EXPECT_EQ(Names(unit), (std::vector<std::string>{"passive"})) << c.what;
        EXPECT_EQ(unit->GetConditionValue(C::attack_up), c.expectedValue) << c.what;
    }
}

TEST_F(ConditionControllerTest, SwitchRequestsPassTheGateAndASwitchedOffImmunityStillBlocks)
{
    BattleCharacter* unit = Heroine();
    Post(Shield(unit, C::shield_devine, 0));
    Post(Stat(unit, C::attack_down, 1000, 2)); // refused
    Post(Stat(unit, C::attack_up, 1000, 1, "passive", true));
    // This line comes from the refused attack_down; the attack_up posted after it gets through the
    // same shield because it is of Switch form.
    EXPECT_TRUE(Has(Ready(), "CONDITION_READY\tHana [무적]"));
    EXPECT_FALSE(unit->HasCondition(C::attack_down));
    EXPECT_TRUE(unit->HasCondition(C::attack_up));

    BattleCharacter* other = Heroine();
    Post(Immun(other, C::immun_condition, 1, C::none, true, "ward"));
    SwitchOff(other, "ward");
    // Switching off does not end the condition, and a condition that has not ended still counts as
    // held. That is why the ward goes on refusing debuffs below.
    EXPECT_TRUE(other->HasCondition(C::immun_condition));
    ClearGameLog();
    Post(Stat(other, C::attack_down, 1000, 2));
    EXPECT_FALSE(other->HasCondition(C::attack_down));
    EXPECT_TRUE(Has(Ready(), "CONDITION_READY\tHana [상태이상저항]"));
}

TEST_F(ConditionControllerTest, ImmunityClassesRefuseWithTheResistEffect)
{
    BattleCharacter* unit = Heroine();
    Post(Posture(unit, C::sneak, 0, 3)); // immunity class 3
    Record({ID::Call_Battle_CharacterText, ID::Call_Battle_SpawnFx});
    recorder->Clear();
    ClearGameLog();
    // A buff on purpose: class 3 refuses helpful conditions too, whereas class 2 below is tried
    // with a debuff and lets clear_debuff through.
    Post(Stat(unit, C::attack_up, 1000, 2));
    EXPECT_FALSE(unit->HasCondition(C::attack_up));
    EXPECT_EQ(Ready(), (std::vector<std::string>{"CONDITION_READY\tHana [상태이상면역(전체)(50_sneak)]"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Immune!"}));
    // The refusal text is there at once, but the resist effect is looked for after one frame. It
    // must also be the last recorded message, since back() is what gets read.
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_SpawnFx), 1u);
    EXPECT_EQ(recorder->Messages().back().data.As<Msg_BattleFX>()->FXName, "cd_hit_common_resist");

    BattleCharacter* other = Heroine();
    Post(Posture(other, C::reflect, 500, 3)); // immunity class 2
    ClearGameLog();
    Post(Stat(other, C::attack_down, 1000, 2));
    Post(Clear(other, C::clear_debuff));
    // The clear is built twice, once to act and once by the common step that drops it.
    EXPECT_EQ(Ready(), (std::vector<std::string>{"CONDITION_READY\tHana [상태이상면역(일반)(50_reflect)]",
                                                 "CONDITION_READY\tHana [형태]: 일반",
                                                 "CONDITION_READY\tHana [형태]: 일반"}));
    // The first CONDITION line since the clear belongs to the cleanse, which shows that the
    // refused attack_down never got as far as starting.
    EXPECT_EQ(GameLog({Tag::CONDITION}).at(0), "CONDITION\tHana [시작] Hana > Cleansed - clear_debuff");
}

TEST_F(ConditionControllerTest, ImmunitiesStopDebuffsAndStay)
{
    struct Case
    {
        const char* what;
        Type_Condition immunity;
        Type_Condition target;
        Type_Condition request;
        bool stopped;
        // Null in the rows where nothing is stopped; it is read only when stopped is true.
        const char* line;
    } cases[] = {
        {"specific, its type", C::immun_condition_specific, C::poison_dot, C::poison_dot, true,
         "CONDITION_READY\tHana [상태이상저항](poison_dot)"},
        {"specific, another debuff", C::immun_condition_specific, C::poison_dot, C::attack_down, false,
         nullptr},
        {"specific, a buff", C::immun_condition_specific, C::attack_up, C::attack_up, false, nullptr},
        {"general, any debuff", C::immun_condition, C::none, C::attack_down, true,
         "CONDITION_READY\tHana [상태이상저항]"},
        {"general, a buff", C::immun_condition, C::none, C::attack_up, false, nullptr},
    };
    for (const Case& c : cases)
    {
        BattleCharacter* unit = Heroine();
        Post(Immun(unit, c.immunity, 3, c.target));
        Record({ID::Call_Battle_CharacterText, ID::Event_Battle_ConditionActivation});
        recorder->Clear();
        ClearGameLog();
        // Poison needs the Dot builder; the other requests in the table are stat changes.
        if (c.request == C::poison_dot)
            Post(Dot(unit, c.request, 10, 2));
        else
            Post(Stat(unit, c.request, 1000, 2));
        EXPECT_EQ(unit->HasCondition(c.request), !c.stopped) << c.what;
        // Blocking does not use the immunity up: it is still held after the one activation event
        // counted below.
        EXPECT_TRUE(unit->HasCondition(c.immunity)) << c.what;
        EXPECT_EQ(recorder->Count(ID::Event_Battle_ConditionActivation), c.stopped ? 1u : 0u) << c.what;
        if (c.stopped)
        {
            EXPECT_TRUE(Has(Ready(), c.line)) << c.what;
            EXPECT_EQ(Texts(), (std::vector<std::string>{"Resisted"})) << c.what;
        }
    }
}

// Taken literally, the specific-immunity check would drop every debuff (or activate an
// immunity that is not there): a unit without any immunity took no debuff at all.
TEST_F(ConditionControllerTest, TheSpecificImmunityCheckNeedsAnImmunityToThatType)
{
    BattleCharacter* unit = Heroine();
    Record({ID::Event_Battle_ConditionActivation});
    Post(Stat(unit, C::attack_down, 1000, 2));
    EXPECT_TRUE(unit->HasCondition(C::attack_down));
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ConditionActivation), 0u);
    // Searches for the stem shared by the general and the type-specific resist lines, so either of
    // them would fail the test.
    for (const std::string& line : Ready())
        EXPECT_EQ(line.find("상태이상저항"), std::string::npos) << line;
}

TEST_F(ConditionControllerTest, TicksRunInOrderOfAdditionAndSkipConditionsAddedMeanwhile)
{
    // "b" is added before "a" so that an order sorted by name would give a different result from
    // the order of addition.
    BattleCharacter* unit = Heroine();
    Post(Stat(unit, C::attack_up, 1000, 3, "b"));
    Post(Stat(unit, C::critical_up, 1000, 3, "a"));
    Post(Dot(unit, C::poison_dot, 10, 3));
    Record({ID::Event_Battle_ConditionTurnEnd});
    bool added = false;
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id == ID::Event_Battle_ConditionTurnEnd && !added)
            {
                // Set before posting, because the request is handled inside this callback and a
                // nested turn-end event must not post a second stun.
                added = true;
                Post(Control(unit, C::stun, 1));
            }
        });
    TurnEnd();
    std::vector<std::string> ticked;
    for (const auto& m : recorder->Messages())
        ticked.push_back(m.data.As<CharacterCondition_Base>()->ConditionName());
    EXPECT_EQ(ticked, (std::vector<std::string>{"b", "a", "50_poison_dot"}));
    // The stun lasts one turn, so had it ticked in the turn end that added it, it would be gone
    // here.
    EXPECT_TRUE(unit->HasCondition(C::stun));
}

TEST_F(ConditionControllerTest, ADeadCastersConditionsEndAtOnce)
{
    BattleCharacter* heroine = Heroine();
    BattleCharacter* monster = Monster();
    Post(Stat(heroine, C::attack_down, 1000, 5, "", false, monster));
    Post(Stat(heroine, C::critical_up, 1000, 1, "aura", true, monster));
    Post(Stat(heroine, C::attack_up, 1000, 5));
    // No turn end runs in between, so durations cannot explain the loss. Both conditions cast by
    // the monster go, the Switch-form aura included, and the one posted without that caster stays.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(monster));
    EXPECT_EQ(Names(heroine), (std::vector<std::string>{"50_attack_up"}));

    // The unit's own death forgets everything.
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(heroine));
    EXPECT_TRUE(Names(heroine).empty());
    EXPECT_FALSE(heroine->HasCondition(C::attack_up));
}

TEST_F(ConditionControllerTest, OneProvokerPerSide)
{
    BattleCharacter* first = Heroine();
    BattleCharacter* second = Heroine(31);
    BattleCharacter* monster = Monster();
    Post(Posture(first, C::provocation, 0, 3));
    Post(Posture(monster, C::provocation, 0, 3));
    EXPECT_TRUE(first->HasCondition(C::provocation)); // the other side does not count
    // The second heroine's provocation takes it from the first, who is on her side, and leaves the
    // monster's alone.
    Post(Posture(second, C::provocation, 0, 3));
    EXPECT_FALSE(first->HasCondition(C::provocation));
    EXPECT_TRUE(second->HasCondition(C::provocation));
    EXPECT_TRUE(monster->HasCondition(C::provocation));
}

TEST_F(ConditionControllerTest, TheLeaderSkillNameShowsOncePerUnitInItsWindow)
{
    BattleCharacter* immune = Heroine();
    BattleCharacter* plain = Heroine();
    Post(Posture(immune, C::sneak, 0, 3));
    Record({ID::Call_Battle_CharacterText, ID::Event_Battle_ShowTextLeaderSkill});
    recorder->Clear();
    Send(ID::Call_Battle_ActionReadyLeaderSkill);
    // A refused request still uses up the unit's one showing: the name appears instead of
    // "Immune!", and the next request on this unit adds no text.
    Post(Stat(immune, C::attack_up, 1000, 2)); // refused by the immunity
    Post(Stat(immune, C::critical_up, 1000, 2));
    Post(Stat(plain, C::attack_up, 1000, 2));
    // One entry per unit from three requests; "Attack up" is missing because the leader skill name
    // takes its place.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Leader skill", "Leader skill"}));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_ShowTextLeaderSkill), 2u);
    EXPECT_TRUE(plain->HasCondition(C::attack_up));

    recorder->Clear();
    // Closes the window opened by the ready call, after which a request shows its own condition
    // text again.
    Send(ID::Event_Battle_ActionLeaderSkill, BattleCharacter::ToPayload(plain));
    Post(Stat(plain, C::critical_up, 1000, 2));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Critical up"}));
}

TEST_F(ConditionControllerTest, PhaseEndsLeavePassivesAndRequestsWithoutARowAreLogged)
{
    BattleCharacter* unit = Heroine();
    Post(Stat(unit, C::attack_up, 1000, 1, "passive", true));
    Post(Control(unit, C::stun, 3));
    Send(ID::Event_Battle_StagePhaseEnd);
    // Conditions ended in bulk are only queued, so this call takes them out before the names are
    // read.
    Controller(unit).CheckRemoveCondition();
    EXPECT_EQ(Names(unit), (std::vector<std::string>{"passive"}));
    // The stun had turns left; its removal also has to return the unit to its normal stance.
    EXPECT_EQ(unit->CurrentState(), State::Stand);

    ClearGameLog();
    Post(Stat(unit, C::focus_up, 1000, 1, "focus"));
    // The request's name follows the message with no space between, and the comparison is exact.
    EXPECT_EQ(GameLog({Tag::ERROR}), (std::vector<std::string>{"ERROR\tHana 테이블 데이터 없음focus"}));
}

} // namespace
