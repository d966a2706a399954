/*
 * These tests spawn single heroines and monsters, without a team, and check their poses,
 * sub-models, turn-end checks, healing, death, card reactions and touch areas. Most send a message
 * or change a state and compare the unit's state, animation name or recorded messages. A message
 * sent with Send reaches the units at once, while what they queue in answer is recorded only after
 * a frame, so the RunFrames calls between the checks are part of what is tested. Timings count 60
 * frames to a second.
 */
#include <gtest/gtest.h>

#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleCharacterValkyrieSub.h"
#include "records/Msg_BattleFX.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/MessageManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/Data_Card.h"

namespace
{

using battle_testing::BattleTest;
using State = BattleCharacter::State;
using ID = MessageID;

using BattleUnitsTest = BattleTest;

// Asking for Stand does not have to give Stand. With a reflect the unit goes into Posture, and
// when the condition is gone the next request first plays the closing animation in
// Posture_Restore. That state then ends by itself, which is why the last step waits and does not
// call ChangeState again.
TEST_F(BattleUnitsTest, PosturesComeAndGoWithTheirConditions)
{
    BattleCharacterValkyrie* heroine = Heroine();
    Conditions(heroine).Add(Type_Condition::reflect);
    heroine->ChangeState(State::Stand);
    EXPECT_EQ(heroine->CurrentState(), State::Posture);
    EXPECT_EQ(heroine->CurrentAnimationName, "RSkill_Play");

    Conditions(heroine).Clear(); // the reflect ends and its end stands the heroine up
    heroine->ChangeState(State::Stand);
    EXPECT_EQ(heroine->CurrentState(), State::Posture_Restore);
    EXPECT_EQ(heroine->CurrentAnimationName, "RSkill_End");
    ASSERT_TRUE(RunUntil(60, [&] { return heroine->CurrentState() == State::Stand; }));
    EXPECT_EQ(heroine->CurrentAnimationName, "Stand");
}

// The rows show that state and animation are separate results: a standing monster reports Stand
// but plays "Idle". A condition overrides the requested state altogether, so both Stand and Idle
// become Stun or Posture.
TEST_F(BattleUnitsTest, PosesOfStandAndIdleByKindAndCondition)
{
    const struct
    {
        bool monster;
        Type_Condition condition;
        State asked;
        State result;
        const char* animation;
    } cases[] = {
        {false, Type_Condition::none, State::Stand, State::Stand, "Stand"},
        {false, Type_Condition::none, State::Idle, State::Idle, "Idle"},
        {true, Type_Condition::none, State::Stand, State::Stand, "Idle"},
        {true, Type_Condition::stun, State::Idle, State::Stun, "Condition"},
        {false, Type_Condition::stun, State::Stand, State::Stun, "Condition"},
        {true, Type_Condition::provocation, State::Idle, State::Posture, "RSkill_Play"},
        {false, Type_Condition::sneak, State::Idle, State::Posture, "RSkill_Play"},
    };
    for (const auto& c : cases)
    {
        // Both branches are cast to the shared base, because the conditional operator finds no
        // common type for pointers to two sibling classes.
        BattleCharacterSpine* unit = c.monster ? static_cast<BattleCharacterSpine*>(Monster())
                                               : static_cast<BattleCharacterSpine*>(Heroine());
        if (c.condition != Type_Condition::none)
            Conditions(unit).Add(c.condition);
        unit->ChangeState(c.asked);
        EXPECT_EQ(unit->CurrentState(), c.result) << c.monster << EnumToString(c.condition);
        EXPECT_EQ(unit->CurrentAnimationName, c.animation) << c.monster << EnumToString(c.condition);
    }
}

// Model 31 has two sub-models, 90001 has one and 30 has none, which covers each count. A lone
// sub-model gets the order -0.01, the same as the second of a pair.
TEST_F(BattleUnitsTest, SubModelsStandBesideTheirMasterAtTheirDepth)
{
    BattleCharacterValkyrie* duo = Heroine(31);
    BattleCharacterMonster* blob = Monster(90001);
    auto* first = dynamic_cast<BattleCharacterValkyrieSub*>(duo->SubCharacter1());
    auto* second = dynamic_cast<BattleCharacterValkyrieSub*>(duo->SubCharacter2());
    auto* only = dynamic_cast<BattleCharacterValkyrieSub*>(blob->SubCharacter1());
    ASSERT_TRUE(first && second && only);
    EXPECT_EQ(blob->SubCharacter2(), nullptr);
    EXPECT_EQ(first->Order(), 0.01f);
    EXPECT_EQ(second->Order(), -0.01f);
    EXPECT_EQ(only->Order(), -0.01f);
    EXPECT_EQ(first->GameObject().Name(), duo->GameObject().Name() + "_Sub1");
    EXPECT_EQ(second->GameObject().Name(), duo->GameObject().Name() + "_Sub2");
    EXPECT_EQ(first->MasterCharacter(), duo);
    EXPECT_EQ(Heroine(30)->SubCharacter1(), nullptr);

    // The sub-models take over the master's position when a frame runs, with their order added to
    // z: 4 + 0.01 = 4.01 and 4 - 0.01 = 3.99. This keeps one in front of the figure and one behind
    // it.
    duo->Transform().SetPosition({2, 1, 4});
    RunFrames(1);
    EXPECT_EQ(first->Transform().Position(), engine::Vector3(2, 1, 4.01f));
    EXPECT_EQ(second->Transform().Position(), engine::Vector3(2, 1, 3.99f));
}

// Only the master is told what to play, show or pause; the sub-model has to follow. Key events go
// the other way and arrive at the master's skill host.
TEST_F(BattleUnitsTest, SubModelsPlayWhatTheMasterPlaysAndTheirKeyEventsReachItsGraphs)
{
    BattleCharacterValkyrie* duo = Heroine(31);
    auto* sub = dynamic_cast<BattleCharacterSpine*>(duo->SubCharacter1());
    duo->PlayAnimation("Skill_1", false);
    EXPECT_EQ(sub->CurrentAnimationName, "Skill_1");
    RunFrames(70);
    // The sub-model reports each key event, the repeat too: the filter is the master's.
    EXPECT_EQ(Host(duo).SubCharacterEvents,
              (std::vector<std::string>{"Skill_1/hit", "Skill_1/hit", "Skill_1/hit", "Skill_1/hit"}));
    duo->TurnOnHax();
    EXPECT_TRUE(sub->IsHaxShown());
    duo->PauseCurrentAnimation();
    EXPECT_EQ(sub->Skeleton()->GetAnimationState()->TimeScale(), 0.0f);
}

TEST_F(BattleUnitsTest, ThePresentationsComponentsAreSetUpWithTheUnit)
{
    BattleCharacterValkyrie* duo = Heroine(31);
    // Set before the animation starts, because the level is part of the key the effects are
    // prepared under: the 3 in "0/3/Skill_1".
    Host(duo).CardLevel = 3;
    EXPECT_EQ(duo->GetComponent<RecordingUnitSound>()->SetFor, std::vector<engine::Ref<BattleCharacter>>{duo});
    auto* fx = duo->GetComponent<RecordingAnimationFx>();
    EXPECT_EQ(fx->Names, std::vector<std::string>{"sd_ally_duo_normal"});
    EXPECT_EQ(fx->AlwaysFx, 1);
    duo->PlayAnimation("Skill_1", false);
    EXPECT_EQ(fx->Ready, std::vector<std::string>{"0/3/Skill_1"});

    // The sub-models' figures fade with the master's under the black screen.
    const auto& faded = duo->GetComponent<RecordingBlackScreen>()->Objects;
    // The master lists its own figure first and then the sub-models in order. Their own lists have
    // to stay empty, so that no figure is faded by two components.
    const std::vector<engine::Ref<engine::GameObject>> expected = {
        duo->CharacterTransform(), duo->SubCharacter1()->CharacterTransform(),
        duo->SubCharacter2()->CharacterTransform()};
    EXPECT_EQ(faded, expected);
    EXPECT_TRUE(duo->SubCharacter1()->GetComponent<RecordingBlackScreen>()->Objects.empty());
}

TEST_F(BattleUnitsTest, SubModelsGoWithTheirMaster)
{
    BattleCharacterValkyrie* duo = Heroine(31);
    // The reference, unlike a plain pointer, can be tested after the object is gone.
    engine::Ref<BattleCharacter> sub(duo->SubCharacter1());
    engine::GameObject::Destroy(&duo->GameObject());
    RunFrames(2);
    EXPECT_FALSE(sub);
}

// The heal is taken from the HP stat, not from the HP left: 10 % of 1234 is 123.4, rounded up to
// 124. After the loss of 500 that gives 734 + 124 = 858, and after the second allowed heal 858 +
// 124 = 982. Tutorial steps 1 and 2 leave the 858 untouched.
TEST_F(BattleUnitsTest, APhaseEndHealsTenPercentOfTheHpStatRoundedUp)
{
    Record({ID::Call_Battle_CharacterText});
    BattleCharacterValkyrie* heroine = Heroine(30, 1234);
    heroine->AddHP(-500, nullptr);
    Send(ID::Event_Battle_StagePhaseEnd);
    EXPECT_EQ(heroine->CurrentHp(), 734 + 124);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_CharacterText), 1u);
    EXPECT_EQ(recorder->Messages()[0].data.As<Msg_BattleCharacterText>()->Text1, "124");

    for (int32_t step : {1, 2})
    {
        SetTutorialStep(step);
        Send(ID::Event_Battle_StagePhaseEnd);
        EXPECT_EQ(heroine->CurrentHp(), 858) << "no heal at tutorial step " << step;
    }
    SetTutorialStep(3);
    Send(ID::Event_Battle_StagePhaseEnd);
    EXPECT_EQ(heroine->CurrentHp(), 982);
}

// The start message is sent inside the handling of the begin and the end message one frame later.
// The check between the two is what tells them apart: at that point only the start may have been
// recorded.
TEST_F(BattleUnitsTest, HeroinesEndTheirTurnChecksAtOnce)
{
    Record({ID::Event_Battle_EndTurnCheckMacroStart, ID::Event_Battle_EndTurnCheckMacroEnd,
            ID::Event_Battle_EndTeamTurnCheckMacroStart, ID::Event_Battle_EndTeamTurnCheckMacroEnd});
    Heroine();
    Send(ID::Event_Battle_EndTurnCheckBegin);
    EXPECT_EQ(recorder->Ids(), std::vector<MessageID>{ID::Event_Battle_EndTurnCheckMacroStart});
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{ID::Event_Battle_EndTurnCheckMacroStart, ID::Event_Battle_EndTurnCheckMacroEnd}));
    recorder->Clear();
    Send(ID::Event_Battle_EndTeamTurnCheckBegin);
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{ID::Event_Battle_EndTeamTurnCheckMacroStart,
                                                       ID::Event_Battle_EndTeamTurnCheckMacroEnd}));
}

// A ready monster sends its start at once, and its end depends on the graph. In the last row the
// graph takes 3 frames, so there is 1 message at once, still 1 after one frame, and 2 after 1 + 3
// = 4 frames.
TEST_F(BattleUnitsTest, MonstersRunTheirChecksOnlyOnceReadyAndThroughTheirGraphs)
{
    Record({ID::Event_Battle_EndTurnCheckMacroStart, ID::Event_Battle_EndTurnCheckMacroEnd});
    const struct
    {
        bool ready;
        bool graphs;
        int32_t delay;     // frames the scripted check graph takes
        size_t atOnce;     // check messages sent inside the begin
        size_t afterFrame; // and after one frame
        size_t afterThree;
    } cases[] = {
        {false, false, 0, 0, 0, 0}, // not ready: nothing at all
        {true, false, 0, 1, 2, 2},  // no graphs: the deferred end
        {true, true, 0, 2, 2, 2},   // a graph that ends at once
        {true, true, 3, 1, 1, 2},   // a graph that ends three frames later
    };
    for (const auto& c : cases)
    {
        // The last argument keeps the monster unready, so that the row can set its graph names
        // before deciding whether to call SetReadyMonster.
        BattleCharacterMonster* monster = Monster(3, 500, false);
        Host(monster).CheckDelayFrames = c.delay;
        monster->SetMonsterInfo(10, 1, Type_Boss::Normal, c.graphs ? "turn_end" : "", c.graphs ? "team_end" : "");
        if (c.ready)
            monster->SetReadyMonster();
        recorder->Clear();
        Send(ID::Event_Battle_EndTurnCheckBegin);
        EXPECT_EQ(recorder->Messages().size(), c.atOnce) << c.ready << c.graphs << c.delay;
        RunFrames(1);
        EXPECT_EQ(recorder->Messages().size(), c.afterFrame) << c.ready << c.graphs << c.delay;
        RunFrames(3);
        EXPECT_EQ(recorder->Messages().size(), c.afterThree) << c.ready << c.graphs << c.delay;
        // A monster left alive would answer the next row's begin as well and spoil its counts.
        engine::GameObject::Destroy(&monster->GameObject());
        RunFrames(1);
    }
}

// The damage counter serves as a probe: Event_Battle_StagePhaseReady resets it to 0 only if the
// monster listens. It keeps its 3 while unready. SetReadyMonster itself enables the passive skill,
// without waiting for a message.
TEST_F(BattleUnitsTest, AnUnreadyMonsterIgnoresMessagesAndEnablesPassivesWhenReady)
{
    auto model = MonsterModel(3, 500);
    model->AddPassiveSkill(501);
    auto* monster = Spawn<BattleCharacterMonster>(BattleUnitTemplates::Monster_Base, model, CharacterGroupID::Monster,
                                                  CharacterGroupID::Ally, false);
    Send(ID::Event_Battle_StagePhaseReady);
    monster->PlayData.DamageCountPerSkill = 3;
    Send(ID::Event_Battle_StagePhaseReady);
    EXPECT_EQ(monster->PlayData.DamageCountPerSkill, 3);
    EXPECT_TRUE(Host(monster).EnabledPassives.empty());
    monster->SetReadyMonster();
    EXPECT_EQ(Host(monster).EnabledPassives.size(), 1u);
    Send(ID::Event_Battle_StagePhaseReady);
    EXPECT_EQ(monster->PlayData.DamageCountPerSkill, 0);
    EXPECT_EQ(monster->RewardGold, 0);
}

// One unit of each side dies in the same frame, so both the order of the messages and the
// different times of removal can be compared.
TEST_F(BattleUnitsTest, DeathPlaysPostsTheSideAndRemovesTheUnit)
{
    Record({ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadEnemy, ID::Event_Battle_DeadMonster});
    BattleCharacterValkyrie* ally = Heroine();
    BattleCharacterValkyrie* enemy = Heroine(30, 1000, CharacterGroupID::Enemy);
    BattleCharacterMonster* monster = Monster();
    // These references turn false when the units are destroyed, which makes it possible to test
    // for removal without touching a dead object.
    engine::Ref<BattleCharacter> refs[] = {ally, enemy, monster};
    for (BattleCharacterSpine* unit : {static_cast<BattleCharacterSpine*>(ally), static_cast<BattleCharacterSpine*>(enemy),
                                       static_cast<BattleCharacterSpine*>(monster)})
    {
        unit->ForceDeath();
        EXPECT_EQ(unit->CurrentAnimationName, "Dead");
        EXPECT_EQ(unit->GameObject().Parent(), nullptr) << "the unit leaves its team's node";
    }
    EXPECT_TRUE(recorder->Messages().empty()) << "deferred";
    RunFrames(1);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadEnemy,
                                                       ID::Event_Battle_DeadMonster}));
    EXPECT_EQ(BattleCharacter::FromPayload(recorder->Messages()[0].data), ally);
    // Dead 0.5 s, fade 0.2 s; the monster goes at once, the heroines 0.1 s later.
    RunFrames(44);
    // By now 1 + 44 = 45 frames have run, or 0.75 s. The monster left at 0.5 + 0.2 = 0.7 s, while
    // the heroine is only switched off and is destroyed at 0.8 s. The 8 further frames reach about
    // 0.88 s.
    EXPECT_FALSE(refs[2]);
    EXPECT_TRUE(refs[0]);
    EXPECT_FALSE(refs[0]->GameObject().ActiveSelf());
    RunFrames(8);
    EXPECT_FALSE(refs[0]);
    EXPECT_FALSE(refs[1]);
}

TEST_F(BattleUnitsTest, AHeroineOfTheTutorialsBossStepFallsWithoutDying)
{
    // Set before the death, because the animation is chosen at the moment the unit enters Die. As
    // "Condition" is not the Dead animation, its completion does not start the fade and removal.
    SetTutorialStep(2);
    BattleCharacterValkyrie* heroine = Heroine();
    heroine->ForceDeath();
    EXPECT_EQ(heroine->CurrentAnimationName, "Condition");
}

// The messages reach every unit, so each heroine has to decide whether a card concerns her. The
// enemy heroine is there to show who reacts: not to another's card, but to the tutorial message,
// which names nobody.
TEST_F(BattleUnitsTest, HeroineCardMessages)
{
    Record({ID::Event_Battle_FullAwakenPoint, ID::Call_Tutorial_ReadyAwakeCard, ID::Call_Battle_SpawnFx});
    BattleCharacterValkyrie* heroine = Heroine();
    BattleCharacterValkyrie* enemy = Heroine(30, 1000, CharacterGroupID::Enemy);
    // The gauge grows by the card's rank, here 2. The same card from the enemy side adds nothing.
    Send(ID::Event_Battle_RemoveCard, Card(heroine, 2));
    Send(ID::Event_Battle_RemoveCard, Card(enemy, 2));
    EXPECT_EQ(heroine->AwakenGage(), 2);
    EXPECT_EQ(enemy->AwakenGage(), 0) << "only the player's heroines";

    Send(ID::Event_Battle_SelectionCard, Card(heroine, 1));
    EXPECT_EQ(heroine->CurrentState(), State::Idle);
    EXPECT_EQ(enemy->CurrentState(), State::Stand);
    Send(ID::Call_Battle_SelectionCardReset);
    EXPECT_EQ(heroine->CurrentState(), State::Stand);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Call_Battle_SpawnFx), 1u);
    EXPECT_EQ(recorder->Messages()[0].data.As<Msg_BattleFX>()->FXName, "fx_ui_ingame_battleidle");

    recorder->Clear();
    Send(ID::Call_Tutorial_ReadyAwakePoint);
    EXPECT_TRUE(heroine->IsMaxAwakenPoint());
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Tutorial_ReadyAwakeCard), 2u) << "one per heroine";
    // Each heroine queues her full-gauge message before the ready-card message, so it has to come
    // first.
    EXPECT_EQ(recorder->Ids().front(), ID::Event_Battle_FullAwakenPoint);
}

// The text "1.5#2" gives a width of 1.5 and a height of 2. The offset is half the height, 2 / 2 =
// 1, which puts the lower edge of the box at the feet.
TEST_F(BattleUnitsTest, AMonstersTouchAreaIsScaledByItsRowAndStandsOnItsFeet)
{
    BattleCharacterMonster* blob = Monster(90001); // "1.5#2"
    BattleCharacterMonster* plain = Monster(3);    // "1#1"
    ASSERT_NE(blob->TouchArea(), nullptr);
    EXPECT_EQ(blob->TouchArea()->size, engine::Vector2(1.5f, 2.0f));
    EXPECT_EQ(blob->TouchArea()->offset, engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(plain->TouchArea()->size, engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(plain->TouchArea()->offset.y, 0.5f);

    // Moved far apart, so that a ray can meet only one of them. The blob then covers x from 9.25
    // to 10.75: 10.6 hits and 10.9 misses, and x = 0 lies between the two monsters.
    blob->Transform().SetPosition({10, 0, 0});
    plain->Transform().SetPosition({-10, 0, 0});
    EXPECT_TRUE(BattleCharacter::IsRayCastHit({10.6f, 1.9f}, {0, -1}));
    EXPECT_FALSE(BattleCharacter::IsRayCastHit({10.9f, 3.0f}, {0, -1})) << "beyond the scaled width";
    EXPECT_FALSE(BattleCharacter::IsRayCastHit({0, 5.0f}, {0, 1}));
}

// Being the leader and having the skill announced is not enough; the ability has to be open as
// well. The announcement reaches her here but leaves her skill off.
TEST_F(BattleUnitsTest, TheLeaderSkillIsEnabledOnlyOnceAnnouncedForAnOpenAbility)
{
    BattleCharacterValkyrie* leader = Heroine(30, 1000, CharacterGroupID::Ally, true);
    Send(ID::Event_Battle_ShowTextLeaderSkill);
    // The fixture heroine has no awakening steps, so her leader ability stays closed.
    EXPECT_FALSE(leader->EnableLeaderSkill());
    EXPECT_EQ(leader->Data_Valkyrie()->ID(), 30);
}

TEST_F(BattleUnitsTest, OneSeedGivesOneStoredDrawSequence)
{
    // The units' animation picks are only seen: they leave the logic's stream untouched, so
    // the same seed gives the same logic draws after them on every build (the values are
    // stored, not recomputed), whatever animations a figure has.
    engine::Engine::Current()->SeedRandom(20261227);
    // Created after the seeding, so a random draw made while the unit is set up would be noticed
    // too.
    BattleCharacterValkyrie* heroine = Heroine();
    for (State s : {State::Stand, State::Idle, State::Damage, State::Run, State::Stand})
        heroine->ChangeState(s);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(engine::Random::Current().NextUInt32());
    EXPECT_EQ(draws, (std::vector<uint32_t>{2108535388u, 2718521087u, 4264108921u, 3102237306u}));
    // The two comparisons catch different things. The stored values fail if the generator itself
    // changes; the fresh generator fails if the unit took draws from the logic's stream, because
    // the sequences would then be shifted.
    engine::Random fresh(20261227);
    for (const uint32_t draw : draws)
        EXPECT_EQ(draw, fresh.NextUInt32());
}

} // namespace
