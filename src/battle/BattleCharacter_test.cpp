/*
 * Checks how a battle unit keeps its HP, awaken gauge, state, play record and movement, by driving
 * units through direct calls and bus messages. A test picks the message ids to record, acts on
 * units made by the shared fixture, then compares the unit's fields with what the recorder caught.
 * Bus messages act on the unit within the send, while the gauge-changed message goes out with the
 * next frame, so tests run a frame before they look for it. The recorder keeps adding up until it
 * is cleared, which is why steps that count messages clear it first. The developer-key and
 * invincibility tests depend on GC_DEV_TOOLS, with a counterpart for builds without it.
 */
#include "battle/BattleCharacter.h"

#include <gtest/gtest.h>

#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/MessageManager.h"
#include "core/Test_Manager.h"
#include "engine/Input.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/Data_Card.h"
#include "model/Data_Skill.h"

namespace
{

using battle_testing::BattleTest;
using State = BattleCharacter::State;
using ID = MessageID;

class BattleCharacterTest : public BattleTest
{
protected:
    // Filters the recorder in the order of arrival. It finds something only if the test has asked
    // for Event_Battle_ChangedAwakePoint through Record.
    std::vector<std::shared_ptr<Msg_BattleChangedAwakePoint>> GaugeMessages() const
    {
        std::vector<std::shared_ptr<Msg_BattleChangedAwakePoint>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_Battle_ChangedAwakePoint)
                out.push_back(m.data.As<Msg_BattleChangedAwakePoint>());
        return out;
    }
    /// The unit with its gauge at `points`, the messages of getting there left behind.
    void FillGauge(BattleCharacter* unit, int32_t points)
    {
        unit->AddAwakenPoint(points);
        // The gauge message goes out with the frame; clearing before it would leave that message
        // to turn up among the test's own.
        RunFrames(1);
        recorder->Clear();
    }
};

// Model 30 becomes 50 on the allies' side and 70 on the enemies', so the same heroine on both
// sides of a battle still has two different ids.
TEST_F(BattleCharacterTest, TheUnitIdFollowsModelAndSide)
{
    EXPECT_EQ(Heroine(30)->CharacterID(), 50);
    EXPECT_EQ(Heroine(30, 1000, CharacterGroupID::Enemy)->CharacterID(), 70);
    EXPECT_EQ(Monster(3)->CharacterID(), 83);
}

TEST_F(BattleCharacterTest, SetUpReachesTheSubCharactersAndHidesTheTargetMark)
{
    // Model 31 comes with two sub-characters, which the loop and the parent checks below rely on.
    BattleCharacter* duo = Heroine(31);
    EXPECT_FALSE(duo->TargetMarkObject->ActiveSelf());
    duo->SetShowTarget(true);
    EXPECT_TRUE(duo->TargetMarkObject->ActiveSelf());

    duo->SetSlotInfo(3, 1, 2);
    // The slot is set on the main unit alone; the loop shows that the call passes index 3 and cell
    // (1, 2) on to both companions.
    for (BattleCharacter* unit : {duo, duo->SubCharacter1(), duo->SubCharacter2()})
    {
        EXPECT_EQ(unit->SlotIndex, 3);
        EXPECT_EQ(unit->SlotX, 1);
        EXPECT_EQ(unit->SlotY, 2);
    }
    engine::GameObject* side = engine::GameObject::Create("OtherSide");
    duo->SetParent(side);
    EXPECT_EQ(duo->GameObject().Parent(), side);
    EXPECT_EQ(duo->SubCharacter1()->GameObject().Parent(), side);
    EXPECT_EQ(duo->SubCharacter2()->GameObject().Parent(), side);
}

TEST_F(BattleCharacterTest, HpChangesPostTheirRecordsAndStopAtZero)
{
    Record({ID::Event_Battle_Info_Hp, ID::Event_Battle_Info_Death});
    BattleCharacter* unit = Heroine(30, 1000);
    BattleCharacter* attacker = Monster();
    // The rows run on one unit, so each starts from the HP the row before left: 1000 - 300 = 700,
    // then +500 has room for only 300, and the record says 300. Reordering rows changes the
    // expected values.
    const struct
    {
        int32_t change;
        int32_t hpAfter;
        std::vector<MessageID> posted;
        std::vector<int32_t> values; // of the HP records
        const char* what;
    } steps[] = {
        {-300, 700, {ID::Event_Battle_Info_Hp}, {-300}, "damage"},
        {+500, 1000, {ID::Event_Battle_Info_Hp}, {300}, "healing stops at the maximum, the capped change reported"},
        {-1000, 0, {ID::Event_Battle_Info_Hp, ID::Event_Battle_Info_Death}, {-1000}, "exactly 0 HP dies once"},
        {-10, 0, {}, {}, "no change at 0 HP"},
        {+50, 0, {}, {}, "no healing at 0 HP"},
    };
    for (const auto& s : steps)
    {
        // Without this the ids and values of earlier rows would be compared again.
        recorder->Clear();
        unit->AddHP(s.change, attacker->Data());
        EXPECT_EQ(unit->CurrentHp(), s.hpAfter) << s.what;
        EXPECT_EQ(recorder->Ids(), s.posted) << s.what;
        std::vector<int32_t> values;
        for (const auto& m : recorder->Messages())
            if (const auto hp = m.data.As<Msg_BattleCharacterHpVarianceInfo>())
            {
                values.push_back(hp->Value);
                EXPECT_EQ(hp->Caster, attacker->Data());
                EXPECT_EQ(hp->Target, unit->Data());
                EXPECT_TRUE(hp->TargetAlly);
            }
        EXPECT_EQ(values, s.values) << s.what;
    }
    EXPECT_FALSE(unit->IsDead) << "AddHP leaves death to the damage paths";
    // Reaching 0 HP does not set the flag by itself; CheckDead is the call that turns it into
    // IsDead.
    EXPECT_TRUE(unit->CheckDead());
    EXPECT_TRUE(unit->IsDead);
}

TEST_F(BattleCharacterTest, ChangesBeyondTheIntRangeSaturate)
{
    BattleCharacter* unit = Heroine(30, 1000);
    // Losing 1 HP first makes room for a heal, so that the next call really has to add to 999
    // instead of meeting a full unit.
    unit->AddHP(-1, nullptr);
    unit->AddHP(INT32_MAX, nullptr); // 999 + INT32_MAX would wrap to a negative HP
    EXPECT_EQ(unit->CurrentHp(), 1000);
    // Here the sum itself fits the type, 1000 + INT32_MIN being -2147482648, and the lower limit
    // brings it to 0. Negating the change would not fit, as INT32_MIN has no positive counterpart.
    unit->AddHP(INT32_MIN, nullptr);
    EXPECT_EQ(unit->CurrentHp(), 0);
}

TEST_F(BattleCharacterTest, AChangeWithoutCasterPostsOnlyTheDeath)
{
    Record({ID::Event_Battle_Info_Hp, ID::Event_Battle_Info_Death});
    BattleCharacter* unit = Monster(3, 100);
    // The loss is exactly the unit's HP, so the death is due although no HP record is posted for a
    // change with a null caster.
    unit->AddHP(-100, nullptr);
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{ID::Event_Battle_Info_Death});
    const auto death = recorder->Messages()[0].data.As<Msg_BattleCharacterDeathInfo>();
    EXPECT_EQ(death->Attacker, nullptr);
    EXPECT_FALSE(death->TargetAlly);
}

TEST_F(BattleCharacterTest, RecoveryShowsTheAskedAmountAndRespectsTheBlock)
{
    Record({ID::Call_Battle_CharacterText, ID::Event_Battle_Info_Hp});
    BattleCharacter* unit = Heroine(30, 1000);
    // A null caster keeps this loss out of the recorder. From 950 there is room for 50, yet the
    // text below shows the 80 that was asked for.
    unit->AddHP(-50, nullptr);
    unit->Recovery(unit->Data(), 80, true);
    EXPECT_EQ(unit->CurrentHp(), 1000);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_CharacterText), 1u);
    // The text is the last message of the heal, after the HP record.
    const auto text = recorder->Messages().back().data.As<Msg_BattleCharacterText>();
    EXPECT_EQ(text->Text1, "80");
    EXPECT_EQ(text->TextType1, Type_Text::Recovery);

    recorder->Clear();
    unit->AddHP(-50, nullptr);
    // A blocked heal leaves HP at 950, posts neither text nor HP record, and reports the blocking
    // condition as activated.
    Conditions(unit).Add(Type_Condition::block_recovery_value);
    unit->Recovery(unit->Data(), 80, true);
    EXPECT_EQ(unit->CurrentHp(), 950);
    EXPECT_TRUE(recorder->Messages().empty());
    EXPECT_EQ(Conditions(unit).Activated, std::vector<Type_Condition>{Type_Condition::block_recovery_value});

    // The fields are set by hand to get a dead unit with 10 HP. At 0 HP the heal would be refused
    // anyway, and with the block still on it would be refused for that reason, so both are ruled
    // out here.
    unit->IsDead = true;
    unit->Data()->CurrentHp = 10;
    Conditions(unit).Clear();
    unit->Recovery(unit->Data(), 80, false);
    EXPECT_EQ(unit->CurrentHp(), 10) << "a dead unit is not healed";
}

TEST_F(BattleCharacterTest, TheTutorialKeepsAlliesAliveInItsSecondStageAndThirdLobbyGroup)
{
    // A loss of 500 from 100 HP would end at 0; the protected rows stop at 1. The last three rows
    // change one factor of the first row each: the tutorial type, whether the tutorial is played,
    // and the side.
    const struct
    {
        bool playing;
        int32_t first;
        int32_t group;
        int32_t hpAfter;
    } cases[] = {
        {true, 2, CharacterGroupID::Ally, 1},   {true, 5, CharacterGroupID::Ally, 1},
        {true, 1, CharacterGroupID::Ally, 0},   {false, 2, CharacterGroupID::Ally, 0},
        {true, 2, CharacterGroupID::Enemy, 0},
    };
    for (const auto& c : cases)
    {
        TutorialDataManager::Instance().IsTutorialPlay = c.playing;
        TutorialDataManager::Instance().FirstTutorialType = c.first;
        // The unit is made anew per row, since HP carried over from the row before would hide the
        // limit.
        BattleCharacter* unit = Heroine(30, 100, c.group);
        unit->AddHP(-500, nullptr);
        EXPECT_EQ(unit->CurrentHp(), c.hpAfter) << c.first << " " << c.group;
    }
}

#ifdef GC_DEV_TOOLS
TEST_F(BattleCharacterTest, DeveloperKeysWorkOnlyInTestModeOnTheFirstSlot)
{
    Record({ID::Call_Battle_CharacterText, ID::Event_Battle_CharacterSkillDamage});
    BattleCharacter* monster = Monster(); // slot 0
    BattleCharacter* second = Monster();  // slot 1
    // The key stays down after this part, which matters for the first row of the table below.
    engine::Input::PushKeyDown(engine::Key::Alpha1);
    RunFrames(1);
    EXPECT_TRUE(recorder->Messages().empty()) << "not in test mode";

    Test_Manager::Instance().TestMode = true;
    const struct
    {
        engine::Key key;
        MessageID posted;
        Type_Text type;
        const char* text;
    } cases[] = {
        {engine::Key::Alpha1, ID::Call_Battle_CharacterText, Type_Text::LeaderSkill, "리더 스킬 발동"},
        {engine::Key::Alpha0, ID::Call_Battle_CharacterText, Type_Text::Recovery, "999"},
        {engine::Key::Equals, ID::Call_Battle_CharacterText, Type_Text::Immun, "면역"},
        {engine::Key::T, ID::Event_Battle_CharacterSkillDamage, Type_Text::None, ""},
    };
    for (const auto& c : cases)
    {
        recorder->Clear();
        // A press counts only when the key was up before. Alpha1 is still held from the check
        // above, so it is released and a frame runs before it is pressed again.
        engine::Input::PushKeyUp(c.key);
        RunFrames(1);
        engine::Input::PushKeyDown(c.key);
        RunFrames(1);
        // Two monsters are present, so a single message shows that only the one in slot 0 answers.
        // The loop stops here on a mismatch because the lines below index the first message.
        ASSERT_EQ(recorder->Messages().size(), 1u) << c.text;
        EXPECT_EQ(recorder->Messages()[0].id, c.posted);
        // The rows post two kinds of record; the cast that does not fit yields null, so only the
        // matching block runs.
        if (const auto text = recorder->Messages()[0].data.As<Msg_BattleCharacterText>())
        {
            EXPECT_EQ(text->TextType1, c.type);
            EXPECT_EQ(text->Text1, c.text);
            EXPECT_EQ(text->Target.Get(), monster);
        }
        if (const auto damage = recorder->Messages()[0].data.As<Msg_BattleDamgeInfo>())
        {
            EXPECT_EQ(damage->Target.Get(), monster);
            // The amount is not fixed, so only its limits are checked, both ends included.
            EXPECT_GE(damage->Damage, 10);
            EXPECT_LE(damage->Damage, 9998);
        }
    }
    EXPECT_EQ(second->PlayData.DamageCountPerSkill, 0);
    // The manager is a shared instance, and the switch would otherwise stay on for tests that run
    // later in the process.
    Test_Manager::Instance().TestMode = false;
}

TEST_F(BattleCharacterTest, TestModeInvincibilityByOptionAndSide)
{
    Test_Manager& test = Test_Manager::Instance();
    // Damage and healing alike: a heal on an invincible monster changes nothing either.
    const struct
    {
        bool testMode, allies, enemies;
        int32_t change, heroineHp, monsterHp;
    } cases[] = {
        {true, true, false, -40, 100, 60}, {true, false, true, -40, 60, 100}, {false, true, true, -40, 60, 60},
        {true, false, true, 30, 90, 60},   {false, false, true, 30, 90, 90},
    };
    for (const auto& c : cases)
    {
        // Switched off before the units are prepared; with the previous row's settings still
        // active, the loss of 40 could be swallowed.
        test.TestMode = false;
        test.Option = {};
        BattleCharacter* heroine = Heroine(30, 100);
        BattleCharacter* monster = Monster(3, 100);
        // A heal needs room: both units lose 40 first, outside the test mode.
        if (c.change > 0)
        {
            heroine->AddHP(-40, nullptr);
            monster->AddHP(-40, nullptr);
        }
        // The mode goes on only now, so the change under test is the first one it can affect.
        test.TestMode = c.testMode;
        test.Option.Invincibility_Ally = c.allies;
        test.Option.Invincibility_Enemy = c.enemies;
        heroine->AddHP(c.change, nullptr);
        monster->AddHP(c.change, nullptr);
        EXPECT_EQ(heroine->CurrentHp(), c.heroineHp) << c.change;
        EXPECT_EQ(monster->CurrentHp(), c.monsterHp) << c.change;
    }
    test.TestMode = false;
    test.Option = {};
}
#else
// A release build has no test switch: the developer keys post nothing and every HP change
// applies.
TEST_F(BattleCharacterTest, AReleaseBuildHasNoDeveloperKeysNorInvincibility)
{
    Record({ID::Call_Battle_CharacterText, ID::Event_Battle_CharacterSkillDamage});
    BattleCharacter* monster = Monster(3, 100);
    BattleCharacter* heroine = Heroine(30, 100);
    // Each key gets a full press and release with a frame for both, so a handler reacting to
    // either would have its chance to post.
    for (const engine::Key key : {engine::Key::T, engine::Key::Alpha1, engine::Key::Equals})
    {
        engine::Input::PushKeyDown(key);
        RunFrames(1);
        engine::Input::PushKeyUp(key);
        RunFrames(1);
    }
    EXPECT_TRUE(recorder->Messages().empty());
    monster->AddHP(-40, nullptr);
    heroine->AddHP(-40, nullptr);
    // Healing is checked along with damage: 100 - 40 + 30 = 90, where a protected unit would have
    // stayed at its earlier value.
    monster->AddHP(30, nullptr);
    EXPECT_EQ(monster->CurrentHp(), 90);
    EXPECT_EQ(heroine->CurrentHp(), 60);
}
#endif

TEST_F(BattleCharacterTest, ACardFillsTheGaugeOnceAndAFullGaugeTakesNothing)
{
    Record({ID::Event_Battle_ChangedAwakePoint, ID::Event_Battle_FullAwakenPoint});
    BattleCharacter* unit = Heroine();
    FillGauge(unit, 5);
    // Card(unit, 3) is worth three points, but 5 + 3 stops at the limit of 6. The message
    // therefore reports 5 to 6, not 5 to 8.
    Send(ID::Event_Battle_UseCard, Card(unit, 3));
    EXPECT_EQ(unit->AwakenGage(), 6);
    // The gauge value is already right after the send; the frame is needed for the message about
    // it.
    RunFrames(1);
    ASSERT_EQ(GaugeMessages().size(), 1u);
    const auto gauge = GaugeMessages()[0];
    EXPECT_EQ(gauge->Target.Get(), unit);
    EXPECT_EQ(gauge->BeforeAwakePoint, 5);
    EXPECT_EQ(gauge->AfterAwakePoint, 6);
    EXPECT_TRUE(gauge->Full);
    ASSERT_EQ(recorder->Count(ID::Event_Battle_FullAwakenPoint), 1u);
    EXPECT_EQ(BattleCharacter::FromPayload(recorder->Messages().back().data), unit);

    recorder->Clear();
    // With the gauge already full nothing changes, so neither the gauge message nor a second full
    // message is posted.
    Send(ID::Event_Battle_UseCard, Card(unit, 2));
    RunFrames(1);
    EXPECT_TRUE(recorder->Messages().empty());
    EXPECT_EQ(unit->AwakenGage(), 6);
}

TEST_F(BattleCharacterTest, GaugeLimitsAndTakings)
{
    BattleCharacter* unit = Heroine();
    // The maximum itself has an upper limit: asking for 12 gives 10.
    unit->SetMaxAwakenGage(12);
    EXPECT_EQ(unit->MaxAwakenGage(), 10);
    unit->SetMaxAwakenGage(6);
    FillGauge(unit, 4);
    // Taking 9 from 4 stops at 0 instead of going negative, and the call returns false.
    EXPECT_FALSE(unit->AddAwakenPoint(-9));
    EXPECT_EQ(unit->AwakenGage(), 0);
    unit->AddAwakenPoint(5);
    unit->MinusAwakenPoint(2);
    EXPECT_EQ(unit->AwakenGage(), 3);
    // The frame lets the pending change to 3 go out before recording begins, so the single message
    // below belongs to the reset alone.
    RunFrames(1);
    recorder->Clear();
    Record({ID::Event_Battle_ChangedAwakePoint});
    unit->ResetAwakenPoint();
    RunFrames(1);
    ASSERT_EQ(GaugeMessages().size(), 1u);
    EXPECT_EQ(GaugeMessages()[0]->BeforeAwakePoint, 3);
    EXPECT_EQ(GaugeMessages()[0]->AfterAwakePoint, 0);
    EXPECT_FALSE(GaugeMessages()[0]->Full);
}

TEST_F(BattleCharacterTest, MovedMergesCountAsTemporaryPointsThatAHandResetTakesBack)
{
    Record({ID::Event_Battle_FullAwakenPoint, ID::Event_Battle_FullCancelAwakenPoint});
    BattleCharacter* unit = Heroine();
    FillGauge(unit, 4);
    Send(ID::Event_Battle_BeginTeamTurn);
    // Starting from 4, two merges fill the gauge to 6 and the third finds no room. Only points
    // really gained count as temporary, hence 2 and not 3.
    for (int i = 0; i < 3; ++i)
        Send(ID::Event_Battle_MoveSkillCardSum, Card(unit, 1));
    EXPECT_EQ(unit->AwakenGage(), 6);
    EXPECT_EQ(unit->TempAwakePoint(), 2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_FullAwakenPoint), 1u) << "sent at once when the second merge fills";

    // The reset takes back exactly the two temporary points, 6 - 2 = 4. As the gauge was full,
    // leaving that state is announced with the cancel message, again without waiting for a frame.
    Send(ID::Event_Battle_ResetCardList);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_FullCancelAwakenPoint), 1u);
    EXPECT_EQ(unit->AwakenGage(), 4);
    EXPECT_EQ(unit->TempAwakePoint(), 0);
}

// Both units get the same message with a card of their own, so the difference between 1 and 0
// comes from the kind of unit.
TEST_F(BattleCharacterTest, MergesCountOnlyForHeroines)
{
    BattleCharacter* heroine = Heroine();
    BattleCharacter* monster = Monster();
    Send(ID::Event_Battle_IssueSkillCardSum, Card(heroine, 1));
    Send(ID::Event_Battle_IssueSkillCardSum, Card(monster, 1));
    EXPECT_EQ(heroine->AwakenGage(), 1);
    EXPECT_EQ(monster->AwakenGage(), 0);
}

TEST_F(BattleCharacterTest, ControlledUnitsGainNothingFromTheirCards)
{
    for (Type_Condition control : {Type_Condition::stun, Type_Condition::hax, Type_Condition::freezing})
    {
        // A new heroine per condition keeps one control from covering for another.
        BattleCharacter* unit = Heroine();
        Conditions(unit).Add(control);
        EXPECT_FALSE(unit->IsSkillEnable());
        Send(ID::Event_Battle_UseCard, Card(unit, 2));
        EXPECT_EQ(unit->AwakenGage(), 0) << EnumToString(control);
    }
    // The counterpart without a condition: the same card does give two points, so the zeros above
    // come from the control.
    BattleCharacter* free = Heroine();
    Send(ID::Event_Battle_UseCard, Card(free, 2));
    EXPECT_EQ(free->AwakenGage(), 2);
}

TEST_F(BattleCharacterTest, AnAwakenSkillEmptiesTheGauge)
{
    BattleCharacter* unit = Heroine();
    FillGauge(unit, 6);
    auto skill = std::make_shared<Msg_BattleSkill>();
    skill->Character = unit;
    skill->SkillData = std::make_shared<Data_Skill>(30, Type_Skill::Active, 0, 0, 1, nullptr);
    Send(ID::Event_Battle_ActionSkill, engine::Payload(skill));
    EXPECT_EQ(unit->AwakenGage(), 6) << "an active skill keeps it";
    // The message object is reused with only its skill data replaced, which works because the unit
    // handled the first send before this line. The skill type is thus what decides whether the
    // gauge is emptied.
    skill->SkillData = std::make_shared<Data_Skill>(30, Type_Skill::Awaken, 0, 0, 1, nullptr);
    Send(ID::Event_Battle_ActionSkill, engine::Payload(skill));
    EXPECT_EQ(unit->AwakenGage(), 0);
}

TEST_F(BattleCharacterTest, FreezingHoldsTheStateUntilAForcedChange)
{
    BattleCharacterValkyrie* unit = Heroine();
    auto* state = unit->Skeleton()->GetAnimationState();
    // Freezing stops the skeleton's clock by setting its time scale to 0; leaving the state has to
    // set it back to 1, or the figure would stay still in its next pose.
    unit->ChangeState(State::Freezing);
    EXPECT_EQ(state->TimeScale(), 0.0f);
    unit->ChangeState(State::Stand);
    EXPECT_EQ(unit->CurrentState(), State::Freezing) << "unforced: ignored";
    unit->ChangeState(State::Stand, true);
    EXPECT_EQ(unit->CurrentState(), State::Stand);
    EXPECT_EQ(unit->LastState(), State::Freezing);
    EXPECT_EQ(state->TimeScale(), 1.0f);

    unit->ChangeState(State::Die);
    // Force overrides Freezing but not Die, so a late forced change cannot bring a dead unit's
    // pose back to standing.
    unit->ChangeState(State::Stand, true);
    EXPECT_EQ(unit->CurrentState(), State::Die) << "nothing leaves Die";
}

TEST_F(BattleCharacterTest, TurnMessagesKeepThePlayRecord)
{
    BattleCharacter* unit = Heroine();
    BattleCharacter* other = Heroine();
    BattleCharacter* monster = Monster();
    // Sends only the damage notice, without touching HP, so the checks below concern the play
    // record alone.
    const auto damage = [&](BattleCharacter* target, Type_Attack type) {
        auto info = std::make_shared<Msg_BattleDamgeInfo>();
        info->Target = target;
        info->AttackType = type;
        Send(ID::Event_Battle_CharacterSkillDamage, engine::Payload(info));
    };
    // Two hits before a turn end count as one, and the second does not overwrite the type of the
    // first.
    damage(unit, Type_Attack::Magical);
    damage(unit, Type_Attack::Physical);
    EXPECT_TRUE(unit->PlayData.LastTurnDamage);
    EXPECT_EQ(unit->PlayData.DamageCountPerSkill, 1) << "one count per unit turn";
    EXPECT_EQ(unit->PlayData.DamageAttackType, Type_Attack::Magical) << "the first hit's type";

    unit->ChangeState(State::Stand);
    // Any unit's turn end reopens the damage count, but only the unit's own turn end returns it to
    // Idle.
    Send(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(other));
    EXPECT_FALSE(unit->PlayData.CheckDamageCountPerSkill);
    EXPECT_EQ(unit->CurrentState(), State::Stand) << "another unit's turn end leaves the state";
    Send(ID::Event_Battle_EndTurn, engine::Payload(7));
    EXPECT_EQ(unit->CurrentState(), State::Stand) << "a payload of another type is another unit";
    Send(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(unit));
    EXPECT_EQ(unit->CurrentState(), State::Idle);

    // The count was reopened by the turn ends above, so this hit raises it from 1 to 2.
    damage(unit, Type_Attack::Dot);
    EXPECT_EQ(unit->PlayData.DamageCountPerSkill, 2);
    // The last-turn flag is cleared even when the turn belongs to another unit, while the count
    // lasts until the phase-ready message.
    Send(ID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(other));
    EXPECT_FALSE(unit->PlayData.LastTurnDamage);
    Send(ID::Event_Battle_StagePhaseReady);
    EXPECT_EQ(unit->PlayData.DamageCountPerSkill, 0);
    EXPECT_EQ(unit->PlayData.DamageAttackType, Type_Attack::None);

    auto condition = std::make_shared<Msg_BattleCharacterCondition>("c", Type_Condition::stun, monster, unit,
                                                                    std::nullopt);
    // The condition is noted on the unit passed last of the two in the record. It survives another
    // unit's turn start and is cleared at the start of its own.
    Send(ID::Call_Battle_SetCharacterContition, engine::Payload(condition));
    EXPECT_EQ(unit->PlayData.UsedSkillConditions, std::vector<Type_Condition>{Type_Condition::stun});
    EXPECT_TRUE(other->PlayData.UsedSkillConditions.empty());
    Send(ID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(other));
    EXPECT_EQ(unit->PlayData.UsedSkillConditions.size(), 1u);
    Send(ID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(unit));
    EXPECT_TRUE(unit->PlayData.UsedSkillConditions.empty());

    // Of the three notices only the first counts: the second is about a monster, and the third
    // carries a string instead of a unit.
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(other));
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(monster));
    Send(ID::Event_Battle_DeadAlly, engine::Payload(std::string("other")));
    EXPECT_EQ(unit->PlayData.TeamDeadCharacterCount, 1);
    Send(ID::Event_Battle_RevivalValkyrie_Stage, BattleCharacter::ToPayload(other));
    EXPECT_EQ(unit->PlayData.TeamDeadCharacterCount, 0);
}

// A living unit would gain 3 points from the card and go to Idle at its turn end; here both stay
// as they were.
TEST_F(BattleCharacterTest, ADeadUnitIgnoresEveryMessage)
{
    BattleCharacter* unit = Heroine();
    unit->IsDead = true;
    Send(ID::Event_Battle_UseCard, Card(unit, 3));
    Send(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(unit));
    EXPECT_EQ(unit->AwakenGage(), 0);
    EXPECT_EQ(unit->CurrentState(), State::Stand);
}

TEST_F(BattleCharacterTest, AUnitDestroyedMidMessageIsNotReachedAgain)
{
    Record({ID::Event_Battle_Info_Death});
    BattleCharacter* unit = Monster(3, 50);
    const engine::Payload card = Card(unit, 1);
    // The destruction is requested from inside the death message, while AddHP is still running on
    // that very unit.
    recorder->SetReaction([](BusRecorder&, const BusRecorder::Received& m) {
        if (const auto death = m.data.As<Msg_BattleCharacterDeathInfo>())
            for (auto* u : engine::Engine::Current()->FindObjectsOfType<BattleCharacter>())
                if (u->Data() == death->Target)
                    engine::GameObject::Destroy(&u->GameObject());
    });
    // A Ref watches without owning, so it turns empty once the unit is destroyed. A raw pointer
    // would dangle in the lines after the frames.
    engine::Ref<BattleCharacter> ref(unit);
    unit->AddHP(-50, nullptr);
    RunFrames(2);
    EXPECT_FALSE(ref);
    // The card and the record outlive the unit; the bus and the card read it as gone.
    Send(ID::Event_Battle_UseCard, card);
    // The emptied reference gives null, so this is a turn end that names no unit.
    Send(ID::Event_Battle_EndTurn, BattleCharacter::ToPayload(ref.Get()));
    EXPECT_EQ(card.As<Data_Card>()->Character.Get(), nullptr);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_Info_Death), 1u);
}

TEST_F(BattleCharacterTest, AMoveWhileMovingIsDroppedAndANoneMovePlacesAtOnce)
{
    BattleCharacter* unit = Heroine();
    // A move of type None jumps to its target and leaves no move pending, which is why the DashRun
    // after it is accepted.
    unit->SetMoveReady(Type_MoveAnimationType::None, {3, 0, 0}, 600, engine::tween::Ease::Linear, "t", false);
    EXPECT_EQ(unit->Transform().Position(), engine::Vector3(3, 0, 0));
    EXPECT_FALSE(unit->MoveReady());
    unit->SetMoveReady(Type_MoveAnimationType::DashRun, {9, 0, 0}, 600, engine::tween::Ease::Linear, "a", false);
    EXPECT_TRUE(unit->MoveReady());
    // The second move is ignored as a whole: the target stays at x 9 instead of -5, and the state
    // stays Dashrun.
    unit->SetMoveReady(Type_MoveAnimationType::Dash, {-5, 0, 0}, 600, engine::tween::Ease::Linear, "b", true);
    EXPECT_EQ(unit->MovePosition(), engine::Vector3(9, 0, 0));
    EXPECT_EQ(unit->CurrentState(), State::Dashrun);
}

} // namespace
