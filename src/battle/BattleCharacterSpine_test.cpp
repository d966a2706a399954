/*
 * Puts heroine and monster units through animations, hexes, tints, dashes, bone lookups, effects
 * and fades, and checks what their models and messages show. A test takes a unit from the battle
 * fixture, triggers an action, steps time with RunFrames or RunUntil where the result needs it,
 * then reads the unit, its track entry or the recorder. Record names the message ids to count and
 * has to come before the action, since some messages are posted inside the call itself.
 */
#include "battle/BattleCharacterSpine.h"

#include <gtest/gtest.h>

#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"

namespace
{

using battle_testing::BattleTest;
using State = BattleCharacter::State;
using Kind = Type_SDAnimation;
using ID = MessageID;

class BattleCharacterSpineTest : public BattleTest
{
protected:
    // Returns the shared entry rather than a raw pointer. A caller that keeps it holds the old
    // entry alive, so a later pointer comparison can't be fooled by a new entry at the same
    // address.
    static std::shared_ptr<engine::skeleton::TrackEntry> Track0(engine::skeleton::SkeletonAnimation* skeleton)
    {
        return skeleton->GetAnimationState()->GetCurrent(0);
    }
};

TEST_F(BattleCharacterSpineTest, KindsPlayTheirNamesAndAMissingKindPlaysNothing)
{
    BattleCharacterMonster* monster = Monster();
    // The monster's Stand state shows "Idle" here, whereas a heroine's shows "Stand", as the end
    // of the hex test checks.
    monster->ChangeState(State::Stand);
    EXPECT_EQ(monster->CurrentAnimationName, "Idle");
    monster->ChangeAnimation(Kind::Damage); // the blob has no "Damage"
    // A kind without an animation must leave both the name and the kind of the running one
    // untouched, or they would no longer match what the model plays.
    EXPECT_EQ(monster->CurrentAnimationName, "Idle");
    EXPECT_EQ(monster->CurrentAnimationTrackType(), Kind::Idle);
    EXPECT_EQ(monster->GetAnimationType("Nope"), Kind::None);
    // The kind and its animation are named differently, so the animation can't be derived from the
    // enumerator's spelling.
    EXPECT_EQ(BattleCharacterSpine::AnimationName(Kind::Posture_Play), "RSkill_Play");
    EXPECT_TRUE(BattleCharacterSpine::IsLoopKind(Kind::DashRun_Back));
    EXPECT_FALSE(BattleCharacterSpine::IsLoopKind(Kind::Dash_2));
}

TEST_F(BattleCharacterSpineTest, ALoopingKindIsNotRestartedUnlessOverridden)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->ChangeState(State::Idle);
    // Moves the entry well past time zero, so that the zero track time at the end can only come
    // from a restart.
    RunFrames(30);
    const auto playing = Track0(unit->Skeleton());
    unit->PlayAnimation("Idle", false);
    EXPECT_EQ(Track0(unit->Skeleton()), playing);
    unit->PlayAnimation("Idle", true);
    EXPECT_NE(Track0(unit->Skeleton()), playing);
    EXPECT_EQ(Track0(unit->Skeleton())->TrackTime(), 0.0f);
}

TEST_F(BattleCharacterSpineTest, ANonLoopingAnimationClearsTheCurrentNameWhenItCompletes)
{
    BattleCharacterValkyrie* unit = Heroine();
    Record({ID::Event_BattleSound_SkillAnimationBegin});
    std::vector<std::string> ended;
    unit->OnAnimationEnd.Add([&](const std::string& name) { ended.push_back(name); });
    unit->PlayAnimation("Skill_1", false);
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillAnimationBegin), 1u);
    EXPECT_EQ(unit->CurrentAnimationName, "Skill_1");
    RunFrames(70);
    // Completion clears the name and sets the kind to None, while listeners still receive the
    // finished animation's name, and receive it once.
    EXPECT_EQ(unit->CurrentAnimationName, "");
    EXPECT_EQ(unit->CurrentAnimationTrackType(), Kind::None);
    EXPECT_EQ(ended, std::vector<std::string>{"Skill_1"});
}

TEST_F(BattleCharacterSpineTest, HitEventsPostEachTimeAndRaiseOncePerRun)
{
    BattleCharacterValkyrie* unit = Heroine();
    Record({ID::Event_BattleSound_SkillAnimationEventHit});
    std::vector<std::string> raised;
    unit->OnAnimationEvent.Add([&](const std::string& animation, const std::string& event) {
        raised.push_back(animation + "/" + event);
    });
    unit->PlayAnimation("Skill_1", false);
    RunFrames(70);
    // Three hits are posted for sound but only two are raised, because two of them come with no
    // other event in between. The cue makes the next hit count as new, which gives hit, cue, hit.
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillAnimationEventHit), 3u);
    EXPECT_EQ(raised, (std::vector<std::string>{"Skill_1/hit", "Skill_1/cue", "Skill_1/hit"}));
}

TEST_F(BattleCharacterSpineTest, TheHexModelStandsInWhileHexed)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->ChangeState(State::Stand);
    unit->TurnOnHax();
    ASSERT_TRUE(unit->IsHaxShown());
    // The unit's own model stays in place and is hidden through its alpha alone.
    EXPECT_EQ(unit->Skeleton()->GetColor().a, 0.0f);
    auto* hax = unit->SkeletonHax();
    EXPECT_EQ(Track0(hax)->AnimationName(), "Idle");
    EXPECT_TRUE(Track0(hax)->Loop());
    unit->TurnOnHax();
    EXPECT_EQ(unit->SkeletonHax(), hax) << "a second hex changes nothing";

    unit->ChangeState(State::Damage);
    unit->SetColor(engine::Color(1, 0, 0, 1), 0.1f);
    EXPECT_EQ(unit->CurrentAnimationName, "Damage");
    EXPECT_FALSE(Track0(hax)->Loop()) << "the hex model plays Idle once";
    EXPECT_EQ(hax->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(unit->Skeleton()->GetColor().a, 0.0f) << "the hidden model is not tinted";
    RunFrames(30); // past the tint (0.1 real s) and the Damage animation (0.4 s)
    EXPECT_EQ(hax->GetColor(), engine::Color::White());
    EXPECT_EQ(unit->CurrentState(), State::Stand);
    EXPECT_EQ(unit->CurrentAnimationName, "Stand");
    // The end of Damage brings the unit back to Stand, and with it the hex model's Idle loops
    // again.
    EXPECT_TRUE(Track0(hax)->Loop());

    // The raw pointer can't tell whether its object still exists; the Ref turns false once it is
    // gone. It has to be made before TurnOffHax, while the pointer is still valid.
    engine::Ref<engine::skeleton::SkeletonAnimation> haxRef(hax);
    unit->TurnOffHax();
    RunFrames(1);
    EXPECT_FALSE(haxRef);
    EXPECT_FALSE(unit->IsHaxShown());
    // White includes full alpha, so this also proves that the hidden model is visible again.
    EXPECT_EQ(unit->Skeleton()->GetColor(), engine::Color::White());
}

TEST_F(BattleCharacterSpineTest, ATintWithoutDelayIsIgnored)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->SetColor(engine::Color(1, 0, 0, 1), 0.0f);
    EXPECT_EQ(unit->Skeleton()->GetColor(), engine::Color::White());
}

TEST_F(BattleCharacterSpineTest, ADashLastsDistanceOverSpeedAndPacesItsAnimation)
{
    Record({ID::Event_Battle_CharacterAttackDashEnd, ID::Event_BattleSound_SkillMoveBegin,
            ID::Event_BattleSound_SkillMoveEnd});
    BattleCharacterValkyrie* unit = Heroine();
    // Speed is in hundredths of a world unit per second: 3 units are 300, and 300 / 600 gives the
    // 0.5 s checked below.
    unit->SetMoveReady(Type_MoveAnimationType::Dash, {3, 0, 0}, 600.0f, engine::tween::Ease::Linear, "arrive", false);
    EXPECT_EQ(unit->CurrentAnimationName, "Dash_1");
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillMoveBegin), 0u) << "the move waits for Dash_1";
    ASSERT_TRUE(RunUntil(60, [&] { return unit->CurrentAnimationName == "Dash_2"; }));
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillMoveBegin), 1u);
    EXPECT_FLOAT_EQ(Track0(unit->Skeleton())->TimeScale(), 0.5f) << "0.25 s of Dash_2 over a 0.5 s move";
    // Timing starts when Dash_2 appears, since the time spent in Dash_1 is not part of the move.
    const double start = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil(120, [&] { return recorder->Count(ID::Event_Battle_CharacterAttackDashEnd) == 1; }));
    // The condition is only tested between frames, so the measured time may be off by a frame or
    // so.
    EXPECT_NEAR(engine::Time::GameTime() - start, 0.5, 0.04);
    EXPECT_EQ(unit->Transform().Position(), engine::Vector3(3, 0, 0));
    EXPECT_FALSE(unit->MoveReady());
    std::shared_ptr<Msg_BattleCharacterAttackDashEnd> end;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Event_Battle_CharacterAttackDashEnd)
            end = m.data.As<Msg_BattleCharacterAttackDashEnd>();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->Character.Get(), unit);
    EXPECT_EQ(end->BoltEndTrigger, "arrive");
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillMoveEnd), 1u);
}

TEST_F(BattleCharacterSpineTest, ADashRunWithoutSpeedOrDistanceArrivesAtOnce)
{
    Record({ID::Event_Battle_CharacterAttackDashEnd});
    // Distance over speed gives no usable duration in these cases: a zero speed, a negative speed,
    // and a destination equal to the start at the origin.
    const struct
    {
        float speed;
        engine::Vector3 destination;
    } cases[] = {{0.0f, {4, 1, 0}}, {-10.0f, {4, 1, 0}}, {600.0f, {0, 0, 0}}};
    for (const auto& c : cases)
    {
        // Drops the previous case's message, so that the count of one below belongs to this case.
        recorder->Clear();
        BattleCharacterValkyrie* unit = Heroine();
        unit->SetMoveReady(Type_MoveAnimationType::DashRun, c.destination, c.speed, engine::tween::Ease::Linear, "t",
                           false);
        // No frame has run since SetMoveReady: the position, the flag and the message must all be
        // settled inside that call.
        EXPECT_EQ(unit->Transform().Position(), c.destination) << c.speed;
        EXPECT_FALSE(unit->MoveReady());
        EXPECT_EQ(recorder->Count(ID::Event_Battle_CharacterAttackDashEnd), 1u) << c.speed;
    }
}

TEST_F(BattleCharacterSpineTest, ADashBackStartsAtOnceAndEndsWithItsSecondAnimation)
{
    Record({ID::Event_Battle_CharacterAttackDashEnd, ID::Event_BattleSound_SkillMoveBackBegin});
    BattleCharacterValkyrie* unit = Heroine();
    unit->SetMoveReady(Type_MoveAnimationType::Dash, {-2, 0, 0}, 400.0f, engine::tween::Ease::Linear, "back", true);
    // Unlike the forward dash, the move back begins inside SetMoveReady, while Dash_Back_1 is
    // still the current animation.
    EXPECT_EQ(recorder->Count(ID::Event_BattleSound_SkillMoveBackBegin), 1u);
    EXPECT_EQ(unit->CurrentAnimationName, "Dash_Back_1");
    ASSERT_TRUE(RunUntil(120, [&] { return recorder->Count(ID::Event_Battle_CharacterAttackDashEnd) == 1; }));
    EXPECT_EQ(unit->Transform().Position(), engine::Vector3(-2, 0, 0));
}

TEST_F(BattleCharacterSpineTest, TheDepthChangesOnceTheUnitPassesItsTeamsLine)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->Transform().SetPosition({-1, 0, 5});
    // The path crosses x = 0 halfway. Depth is not blended along it: it stays 5 on the left and is
    // 9 on the right, with nothing in between.
    unit->SetMoveReady(Type_MoveAnimationType::DashRun, {1, 0, 9}, 400.0f, engine::tween::Ease::Linear, "t", false);
    bool sawStartDepthLeftOfTeam = false;
    // The condition doubles as a probe that checks the depth after every step. At exactly x = 0
    // either depth is accepted.
    ASSERT_TRUE(RunUntil(200, [&] {
        const engine::Vector3 p = unit->Transform().Position();
        if (p.x < 0.0f)
        {
            EXPECT_EQ(p.z, 5.0f);
            sawStartDepthLeftOfTeam = true;
        }
        else if (p.x > 0.0f)
            EXPECT_EQ(p.z, 9.0f);
        return !unit->MoveReady();
    }));
    // Without this, a unit already past the line at the first check would let the left-hand
    // expectation go untested.
    EXPECT_TRUE(sawStartDepthLeftOfTeam);
}

TEST_F(BattleCharacterSpineTest, BonesAreFoundInSubModelsAndMissingOnesAnswerFarAway)
{
    BattleCharacterValkyrie* unit = Heroine(31);
    ASSERT_NE(unit->SubCharacter1(), nullptr);
    // Shows that the master's own model lacks the bone, so the next lookup can only succeed
    // through a sub-model.
    EXPECT_EQ(unit->Skeleton()->FindBone("Arm_Tip"), nullptr);
    EXPECT_NE(unit->GetBone("Arm_Tip"), nullptr) << "the sub-model's bone answers for the master";
    EXPECT_EQ(unit->GetBone("Nowhere"), nullptr);
    EXPECT_EQ(unit->GetBoneWorldPosition("Nowhere"), BattleCharacterSpine::MissingBonePosition);
}

TEST_F(BattleCharacterSpineTest, EffectsAtBones)
{
    Record({ID::Call_Battle_SpawnFx});
    BattleCharacterValkyrie* unit = Heroine();
    unit->Transform().SetPosition({2, 1, 0});
    unit->PlayFx("fx_missing", 0, 0, "Nowhere");
    // Offsets are in hundredths of a world unit: 50 and -100 become 0.5 and -1.0. This call comes
    // second, so finding fx_head as the first message also shows that the missing bone posted
    // nothing.
    unit->PlayFx("fx_head", 50, -100, "UI_Head_top");
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_SpawnFx), 1u) << "no position, no effect";
    const auto fx = recorder->Messages()[0].data.As<Msg_BattleFX>();
    EXPECT_EQ(fx->FXName, "fx_head");
    EXPECT_EQ(fx->Position, unit->GetBoneWorldPosition("UI_Head_top") + engine::Vector3(0.5f, -1.0f, 0));
}

// The head marker, which floating texts read as they appear, follows after every frame; the
// shadow's, which only the drawn shadow hangs on, as the frame is drawn.
TEST_F(BattleCharacterSpineTest, AnchorsFollowTheirBonesAfterTheFrameAndAsDrawn)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->Transform().SetPosition({1, 2, 0});
    RunFrames(1);
    // A heroine's figure is scaled: the anchors meet their bones to a float's rounding.
    const auto expectAt = [](engine::Vector3 a, engine::Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
    };
    expectAt(unit->HeadPos->Transform().Position(), unit->GetBoneWorldPosition("UI_Head_top"), "head");
    // The shadow marker moves only in this step; RunFrames alone is not relied on to place it.
    engine->PrepareDraw();
    expectAt(unit->ShadowPos->Transform().Position(), unit->GetBoneWorldPosition("root"), "shadow");

    BattleCharacterMonster* monster = Monster(); // the blob has no head bone
    // A recognisable hand-set offset: with no head bone the marker must keep it, and not jump to
    // MissingBonePosition.
    monster->HeadPos->Transform().SetLocalPosition({0, 3, 0});
    monster->Transform().SetPosition({5, 5, 0});
    RunFrames(1);
    engine->PrepareDraw();
    EXPECT_EQ(monster->HeadPos->Transform().LocalPosition(), engine::Vector3(0, 3, 0));
    EXPECT_EQ(monster->ShadowPos->Transform().Position(), monster->GetBoneWorldPosition("root"));
}

TEST_F(BattleCharacterSpineTest, TheDeathFadeEndsInItsCallback)
{
    BattleCharacterValkyrie* unit = Heroine();
    unit->TurnOnHax();
    bool done = false;
    unit->DeathDirection(0.2f, [&] { done = true; });
    // Checked before any frame runs, so the hex model has to go at the start of the fade, leaving
    // the unit's own model to fade out.
    EXPECT_FALSE(unit->IsHaxShown());
    ASSERT_TRUE(RunUntil(30, [&] { return done; }));
    // By the time the callback has run the model is fully transparent, so work done there never
    // cuts the fade short.
    EXPECT_EQ(unit->Skeleton()->GetColor().a, 0.0f);
}

} // namespace
