// Target marks: taps timed in real time on the monsters' touch areas, refused choices, a second
// tap, provocation, sneak, deaths, automatic play and the tutorial's steps.

#include <gtest/gtest.h>

#include "battle/BattleCharacterTargetController.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/ConditionTestSupport.h"
#include "engine/Camera.h"
#include "engine/Input.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using Type = Msg_BattleTarget::Type;

class TargetMarksTest : public ConditionTest
{
protected:
    // Leaves each test with choosing open, no target chosen and an empty record. CreatedAlly has
    // to precede the taps because it gives the controller the group that the expected messages
    // carry. The SetTarget messages are cleared at the end, so a test sees just what it causes
    // itself.
    TargetMarksTest()
    {
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->SetMain(true);
        mark = engine::GameObject::Create("TargetMark");
        marks = engine::GameObject::Create("TargetMarks")->AddComponent<BattleCharacterTargetController>();
        marks->Target = mark;
        // Target is assigned after AddComponent, so the fixture hides the mark itself instead of
        // counting on AwakeImpl.
        mark->SetActive(false);
        heroine = Heroine();
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
        first = Monster();
        second = Monster();
        // The two monsters stand four units apart, so a press on one does not land on the other.
        first->Transform().SetPosition({-2.0f, 0.0f, 0.0f});
        second->Transform().SetPosition({2.0f, 0.0f, 0.0f});
        Record({ID::Event_Battle_SetTarget});
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
        RunFrames(1);
        recorder->Clear();
    }

    /// Presses on the unit's touch area for `seconds` of real time.
    void Press(BattleCharacter* unit, double seconds)
    {
        // The point lies 0.2 above the unit's position and passes through the camera, since the
        // controller turns screen points back into world points.
        const engine::Vector3 at = camera->WorldToScreenPoint(unit->Transform().Position() + engine::Vector3{0, 0.2f, 0});
        engine::Input::PushPointerDown({at.x, at.y});
        // Converts to frames at 60 per second, with 0.5 added to round to the nearest: 0.2 gives
        // 12 frames, 0.3 gives 18 and 0.6 gives 36.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        RunFrames(frames);
        engine::Input::PushPointerUp({at.x, at.y});
        // The controller judges the press on a frame after the release, so frames must run before
        // a test looks at the result.
        RunFrames(2);
    }
    struct Sent
    {
        int32_t group;
        Type type;
        BattleCharacter* target;
        bool operator==(const Sent&) const = default;
    };
    // Gives the announcements in the order they were recorded, so a test can compare the whole
    // sequence and notice an extra message as well as a missing one.
    std::vector<Sent> SentTargets() const
    {
        std::vector<Sent> out;
        for (const auto& m : recorder->Messages())
            if (const auto t = m.data.As<Msg_BattleTarget>())
                out.push_back({t->GroupID, t->TargetType, t->Target.Get()});
        return out;
    }
    // Looks at the unit's own mark object, which is separate from the shared mark the controller
    // moves about; the tests check both. A unit without such an object counts as unmarked.
    static bool Marked(BattleCharacter* unit) { return unit->TargetMarkObject && unit->TargetMarkObject->ActiveSelf(); }

    engine::Camera* camera = nullptr;
    engine::GameObject* mark = nullptr;
    BattleCharacterTargetController* marks = nullptr;
    BattleCharacterValkyrie* heroine = nullptr;
    BattleCharacterMonster* first = nullptr;
    BattleCharacterMonster* second = nullptr;
};

// A tap is a press of at most 0.5 real seconds, whatever the battle speed or a pause.
TEST_F(TargetMarksTest, ATapIsAShortPressInRealTime)
{
    struct Case
    {
        double seconds;
        float scale;
        bool chosen;
    };
    // The scales are picked so that scaled time would give the wrong answer: 0.3 s at 1.8 would
    // count as 0.54 and be refused, and 0.6 s at 0 would count as 0 and be accepted.
    for (const Case& c : {Case{0.6, 1.0f, false}, Case{0.3, 1.0f, true}, Case{0.3, 1.8f, true}, Case{0.3, 0.0f, true},
                          Case{0.6, 0.0f, false}, Case{0.6, 1.8f, false}})
    {
        engine::Time::SetTimeScale(c.scale);
        recorder->Clear();
        Press(first, c.seconds);
        engine::Time::SetTimeScale(1.0f);
        if (c.chosen)
        {
            EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, first}})) << c.seconds << " " << c.scale;
            EXPECT_TRUE(mark->ActiveSelf());
            EXPECT_TRUE(Marked(first));
            Send(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(first)); // undo for the next case
        }
        else
        {
            EXPECT_TRUE(SentTargets().empty()) << c.seconds << " " << c.scale;
        }
        // Holds after a chosen case too, because the second choice of the same unit has cleared
        // it.
        EXPECT_EQ(marks->EnemyTarget(), nullptr);
    }
}

TEST_F(TargetMarksTest, TappingAgainClearsAndAnotherUnitMovesTheMark)
{
    Press(first, 0.2);
    Press(second, 0.2);
    EXPECT_FALSE(Marked(first));
    EXPECT_TRUE(Marked(second));
    // The third press hits the unit that is already chosen, so it sends a null target, still under
    // the monsters' group.
    Press(second, 0.2);
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, first},
                                                {G::Monster, Type::Normal, second},
                                                {G::Monster, Type::Normal, nullptr}}));
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(Marked(second));

    // Allies and sneaking units cannot be chosen.
    Post(Posture(first, C::sneak, 0, 3));
    // Clearing comes after the sneak is posted, so the empty record below speaks of the refused
    // choices alone. The sneaking unit is tried both by message and by a real press, as both end
    // in Choose.
    recorder->Clear();
    Send(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(heroine));
    Send(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(first));
    Press(first, 0.2);
    EXPECT_TRUE(SentTargets().empty());
}

TEST_F(TargetMarksTest, ChoosingIsOpenOnlyBetweenTheAllyTurnAndItsAction)
{
    Press(first, 0.2);
    ASSERT_EQ(marks->EnemyTarget(), first);
    // Hides the mark but keeps the choice, which the next ally team turn below relies on.
    Send(ID::Event_Battle_BeginTeamAction, engine::Payload(G::Ally));
    EXPECT_FALSE(mark->ActiveSelf());
    recorder->Clear();
    Press(second, 0.2);
    EXPECT_TRUE(SentTargets().empty());

    // The choice survives to the next ally team turn, marked again; monster turns change nothing.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Monster));
    // The controller reacts to the ally group's BeginTeamTurn alone, so neither a message nor a
    // reopened choice follows from the monsters' one.
    EXPECT_TRUE(SentTargets().empty());
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, first}}));
    EXPECT_TRUE(mark->ActiveSelf());

    // The detail view swallows a press.
    recorder->Clear();
    Send(ID::Event_BattleDetail_Show);
    // The whole press, down and up, falls while the view is shown, so nothing is left over to be
    // judged after it hides.
    Press(second, 0.2);
    Send(ID::Event_BattleDetail_Hide);
    EXPECT_TRUE(SentTargets().empty());
}

// An enemy provokes while another is marked: the mark goes, the provoker is the target, taps
// are ignored, and when the provocation ends no enemy target remains.
TEST_F(TargetMarksTest, AProvokingEnemyTakesOverTheTargetUntilItsProvocationEnds)
{
    Press(first, 0.2);
    recorder->Clear();
    Post(Posture(second, C::provocation, 0, 1));
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Provocation, second}}));
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(Marked(first));
    Press(first, 0.2);
    // The count is still one, the provocation itself: the press on the first monster was ignored.
    EXPECT_EQ(SentTargets().size(), 1u);

    TurnEnd();
    TurnEnd();
    RunFrames(2);
    // The checks below mean something only if the provocation has really run out, so the test
    // stops here otherwise.
    ASSERT_FALSE(second->HasCondition(C::provocation));
    // The withdrawal keeps the Provocation type and has a null target. The earlier choice of the
    // first monster does not come back.
    EXPECT_EQ(SentTargets().back(), (Sent{G::Monster, Type::Provocation, nullptr}));
    EXPECT_EQ(marks->EnemyTarget(), nullptr);
    recorder->Clear();
    // A tap works again, which shows that the end of the provocation also reopened choosing.
    Press(first, 0.2);
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, first}}));

    // A provoking ally forces the enemies' target.
    recorder->Clear();
    Post(Posture(heroine, C::provocation, 0, 3));
    // The group is that of the provoking ally, so the message is meant for the team opposing her.
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Ally, Type::Provocation, heroine}}));
}

TEST_F(TargetMarksTest, TheMarkedEnemyDyingOrSneakingOrAutomaticPlayDropsTheChoice)
{
    // Chooses by message and skips a unit that is already the target, since sending it again would
    // clear it. The record is emptied afterwards, leaving just the effect of the step under test.
    const auto choose = [this](BattleCharacter* unit) {
        if (marks->EnemyTarget() != unit)
            Send(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(unit));
        recorder->Clear();
    };
    choose(first);
    // Just the death message is sent, so the same monster can be chosen again further down.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(first));
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, nullptr}}));
    EXPECT_FALSE(mark->ActiveSelf());

    choose(second);
    Post(Posture(second, C::sneak, 0, 3));
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, nullptr}}));
    EXPECT_EQ(marks->EnemyTarget(), nullptr);

    // The second monster is sneaking by now and would be refused, so the first serves again.
    choose(first);
    Send(ID::Event_Battle_AutoPlay, engine::Payload(true));
    EXPECT_EQ(SentTargets(), (std::vector<Sent>{{G::Monster, Type::Normal, nullptr}}));
    recorder->Clear();
    // Automatic play is still on here; it closes choosing as well as dropping the target.
    Press(first, 0.2);
    EXPECT_TRUE(SentTargets().empty());
}

TEST_F(TargetMarksTest, InTheTutorialOnlyTheAttackStepsTakeTaps)
{
    // Of the three keys, "stage1_attack" is not among the steps that allow taps, while the other
    // two are, which gives the expected false, true, true.
    tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n1,1,stage1_attack\n2,1,stage2_attack1\n"
                               "3,1,stage3_attack2\n");
    tables.Load();
    for (const auto& [step, taken] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, true}})
    {
        SetTutorialStep(step);
        recorder->Clear();
        Press(first, 0.2);
        EXPECT_EQ(SentTargets().size(), taken ? 1u : 0u) << step;
        // Clears the choice between steps; without it the next accepted press would toggle the
        // same unit off.
        if (taken)
            Send(ID::Call_Tutorial_SetTarget, BattleCharacter::ToPayload(first));
    }
    TutorialDataManager::Instance().CurrentTutorial = nullptr;
    recorder->Clear();
    Press(first, 0.2);
    EXPECT_TRUE(SentTargets().empty()); // a tutorial without a current step takes none
}

} // namespace
