/*
 * These tests drive a whole battle scene through messages and check what the ally team does with
 * its cards, targets, moves and phase changes. The fixture brings the scene to the first
 * encounter, and each test then selects cards, sends events or calls the team directly, and lets
 * frames run. Results are read back from the recorder, which keeps the listed messages in order
 * with their times, and from the units and the hand. Tests with a case table reuse one scene for
 * all rows, so each row has to undo or overwrite what the row before it left behind.
 */
#include <gtest/gtest.h>

#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/BattleCharacterTeam_Valkyrie.h"
#include "battle/testing/BattleSceneTestSupport.h"
#include "core/TimeManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "model/GameUtil_Rules.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using State = BattleCharacter::State;
using Step = ScriptedSkillHost::Step;

// The members below have initializers, so the stage exists before the constructor body uses it,
// although it is declared further down.
class TeamTest : public BattleSceneTest
{
protected:
    // The order counts: the team and stage are made ready, phase 1 is entered, the encounter is
    // announced and one frame runs before the units are collected. The vectors are a snapshot, so
    // a unit that joins later, such as a revived heroine, is not in them.
    TeamTest()
    {
        Ready(Team({1000, 1000, 1000, 1000}), stage);
        EnterPhase(stage, 1);
        Send(ID::Event_Battle_Encounter);
        RunFrames(1);
        heroes = Units(G::Ally);
        monsters = Units(G::Monster);
    }
    /// Runs until the team turn has ended (at most 10 s).
    void PlayTurn() { RunUntil(600, [this] { return TimeOf(ID::Event_Battle_EndTeamTurn) >= 0.0; }); }
    // Call this before the hero's card is played, because it replaces the hero's whole script. It
    // names the first two monsters by index, so it kills the full side only while the phase has
    // exactly two.
    void KillAllMonstersWith(BattleCharacter* hero)
    {
        Host(hero).Script = {{Step::Kind::Damage, 100000, monsters[0], nullptr},
                             {Step::Kind::Damage, 100000, monsters[1], nullptr}};
    }

    std::shared_ptr<Data_Stage> stage = Stage(200);
    std::vector<BattleCharacter*> heroes;
    std::vector<BattleCharacter*> monsters;
};

// Each row uses its own hero, since the row's kind is also the index into the heroes. That matters
// because the hero marked dead in the second row stays dead, and the stun of the third row is not
// lifted either.
TEST_F(TeamTest, CardsWaitAQuarterSecondUnlessTheirUnitIsDead)
{
    struct Case
    {
        const char* what;
        int kind; // 0 empty selection, 1 dead unit, 2 stunned unit, 3 able unit
        std::vector<ID> expected;
        double cardDelay; // from the team action's begin to the card's use, -1 for none
    } cases[] = {
        {"empty selection", 0, {ID::Event_Battle_EndTeamAction, ID::Event_Battle_EndTeamTurn}, -1.0},
        {"dead unit", 1, {ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamAction, ID::Event_Battle_EndTeamTurn}, -1.0},
        {"stunned unit",
         2,
         {ID::Event_Battle_UseCard, ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamAction,
          ID::Event_Battle_EndTeamTurn},
         0.25},
        {"able unit",
         3,
         {ID::Event_Battle_UseCard, ID::Event_Battle_BeginTurn, ID::Event_Battle_ActionSkill, ID::Event_Battle_EndTurn,
          ID::Event_Battle_EndTeamAction, ID::Event_Battle_EndTeamTurn},
         0.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BattleCharacter* hero = heroes[static_cast<size_t>(c.kind)];
        // The flag is set directly instead of calling ForceDeath. A real death would send
        // Event_Battle_DeadAlly, which drops the unit's cards from the selection, and the row
        // would no longer show what the team does on reaching a dead unit's card.
        if (c.kind == 1)
            hero->IsDead = true;
        if (c.kind == 2)
            Post(Control(hero, C::stun, 2));
        Host(hero).Script.clear();
        // Clearing comes after the stun is posted and before the cards are selected, so the list
        // starts with this row's own turn.
        recorder->Clear();
        Record({ID::Event_Battle_BeginTeamAction, ID::Event_Battle_UseCard, ID::Event_Battle_BeginTurn,
                ID::Event_Battle_ActionSkill, ID::Event_Battle_EndTurn, ID::Event_Battle_EndTeamAction,
                ID::Event_Battle_EndTeamTurn});
        std::vector<std::shared_ptr<Data_Card>> cards;
        if (c.kind != 0)
            cards.push_back(MakeCard(hero, 101, Type_Skill::Active, monsters[0]));
        hand->Select(cards);
        PlayTurn();
        std::vector<ID> ids = Ids();
        // This has to be an ASSERT: front() and erase() on an empty vector are undefined. The
        // begin message is common to all rows, so it is checked once here and removed, and the
        // table lists only what follows it.
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), ID::Event_Battle_BeginTeamAction);
        ids.erase(ids.begin());
        EXPECT_EQ(ids, c.expected);
        const double begin = TimeOf(ID::Event_Battle_BeginTeamAction);
        // The tolerance of 0.02 s is slightly more than one frame at 60 frames a second (about
        // 0.017 s), so a delay may end one frame late. Rows with -1 play no card and have no time
        // to compare.
        if (c.cardDelay >= 0.0)
            EXPECT_NEAR(TimeOf(ID::Event_Battle_UseCard) - begin, c.cardDelay, 0.02);
        // The half second between the end of the action and the end of the turn is expected in
        // every row, even with nothing selected.
        EXPECT_NEAR(TimeOf(ID::Event_Battle_EndTeamTurn) - TimeOf(ID::Event_Battle_EndTeamAction), 0.5, 0.02);
        EXPECT_FALSE(allyTeam->IsTurn());
    }
}

// The null entry stands first and a playable card second. One error line, one UseCard and a normal
// end of the turn show that the bad entry costs only itself and does not stall the queue.
TEST_F(TeamTest, AHeadEntryWithoutACardIsReportedAndDropped)
{
    Host(heroes[0]).Script.clear();
    Record({ID::Event_Battle_UseCard, ID::Event_Battle_EndTeamTurn});
    hand->Select({nullptr, MakeCard(heroes[0], 101, Type_Skill::Active, monsters[0])});
    PlayTurn();
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_UseCard, ID::Event_Battle_EndTeamTurn}));
    EXPECT_EQ(GameLog({LogManager::Tag::ERROR}), std::vector<std::string>{"ERROR\tActionTeam!!"});
}

// The four cards cover the combinations: a living user with a living target, a target that dies, a
// user that dies, and a living user whose target is the dying ally. Only the dead user's card may
// leave the selection; a lost target is just emptied.
TEST_F(TeamTest, DeathsDuringTheActionDropCardsAndTargets)
{
    const auto first = MakeCard(heroes[0], 101, Type_Skill::Active, monsters[0]);
    const auto onDead = MakeCard(heroes[1], 101, Type_Skill::Active, monsters[1]);
    const auto byDead = MakeCard(heroes[2], 101, Type_Skill::Active, monsters[0]);
    const auto later = MakeCard(heroes[3], 101, Type_Skill::Active, heroes[2]);
    hand->Select({first, onDead, byDead, later});
    RunFrames(3); // the selection and the team action's begin have arrived; the first card waits
    ASSERT_TRUE(allyTeam->IsTurn());
    Record({ID::Event_Battle_RemoveCard});

    // The deaths are announced by message only, so the units themselves stay intact and can still
    // be compared by pointer below.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(monsters[1]));
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(heroes[2]));
    // A PvP enemy's death leaves cards and targets alone.
    Send(ID::Event_Battle_DeadEnemy, BattleCharacter::ToPayload(heroes[3]));
    RunFrames(1);

    // The card named later belongs to heroes[3], the unit sent with Event_Battle_DeadEnemy. That
    // it is still selected shows that this message removes nothing. Its target is empty because of
    // heroes[2], whose death came as a DeadAlly.
    EXPECT_EQ(allyTeam->SelectionCards(), (std::vector<std::shared_ptr<Data_Card>>{first, onDead, later}));
    EXPECT_EQ(onDead->TargetCharacter.Get(), nullptr);
    EXPECT_EQ(later->TargetCharacter.Get(), nullptr);
    EXPECT_EQ(first->TargetCharacter.Get(), monsters[0]);
    ASSERT_EQ(recorder->Messages().size(), 1u);
    EXPECT_EQ(recorder->Messages()[0].data.As<Data_Card>(), byDead);
}

// CheckTarget is called directly, without a turn. Provocation and automatic play are team state
// set by messages, so both are sent in every row, even when they are off, to overwrite the
// previous row's values.
TEST_F(TeamTest, TargetsBeforeACardIsPlayed)
{
    struct Case
    {
        const char* what;
        bool provocation;
        bool autoPlay;
        int32_t skill;       // 101 attack, 102 recovery
        int targetCondition; // 0 none, 1 frozen, 2 divine, 3 dead, 4 no target
        int expected;        // 0 kept, 1 the mark, 2 the automatic choice
    } cases[] = {
        {"provocation retargets an attack", true, false, 101, 0, 1},
        {"provocation keeps a recovery", true, false, 102, 0, 0},
        {"manual play keeps a frozen target", false, false, 101, 1, 0},
        {"manual play keeps a divine target", false, false, 101, 2, 0},
        {"automatic play replaces a frozen target", false, true, 101, 1, 2},
        {"automatic play replaces a divine target", false, true, 101, 2, 2},
        {"automatic play keeps a dead target", false, true, 101, 3, 0},
        {"automatic play fills an empty target", false, true, 101, 4, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Fresh monsters in each row keep a freeze, shield or zero HP from reaching the next one.
        BattleCharacterMonster* target = Monster(3, 500);
        BattleCharacterMonster* mark = Monster(3, 500);
        if (c.targetCondition == 1)
            Post(Control(target, C::freezing, 2));
        if (c.targetCondition == 2)
            Post(Shield(target, C::shield_devine, 0));
        // Writing the HP directly makes the target count as dead without a death message, which
        // would have emptied the card's target before the check.
        if (c.targetCondition == 3)
            target->Data()->CurrentHp = 0;
        // A Normal message with a null unit takes back the mark of an earlier provocation row.
        Send(ID::Event_Battle_SetTarget,
             engine::Payload(std::make_shared<Msg_BattleTarget>(
                 G::Monster, c.provocation ? Msg_BattleTarget::Type::Provocation : Msg_BattleTarget::Type::Normal,
                 c.provocation ? mark : nullptr)));
        Send(ID::Event_Battle_AutoPlay, engine::Payload(c.autoPlay));
        const auto card = MakeCard(heroes[0], c.skill, Type_Skill::Active, c.targetCondition == 4 ? nullptr : target);
        // The automatic choice is made by the hand, so the test does not predict which unit is
        // picked; it only looks at whether the hand was asked, by comparing its counter before and
        // after.
        const int32_t research = hand->ResearchCount;

        allyTeam->CheckTarget(*card);

        const bool researched = hand->ResearchCount > research;
        switch (c.expected)
        {
        case 0: EXPECT_EQ(card->TargetCharacter.Get(), c.targetCondition == 4 ? nullptr : target); break;
        case 1: EXPECT_EQ(card->TargetCharacter.Get(), mark); break;
        default: EXPECT_TRUE(researched); break;
        }
        // Checked for every row, so a kept target also means that no search took place, not that a
        // search happened to return the same unit.
        EXPECT_EQ(researched, c.expected == 2);
    }
}

// The first card kills both monsters while three cards are still waiting. The awaken card is
// removed after a FullAwakenPoint, the 103 card is still used, and the ordinary 101 attack is
// removed, in selection order. NextPhase comes last. EndTeamAction is recorded only to show that
// it has not been sent by then.
TEST_F(TeamTest, ANonLastPhaseWonWorksOffTheRemainingCards)
{
    KillAllMonstersWith(heroes[0]);
    const auto awaken = MakeCard(heroes[1], 101, Type_Skill::Awaken, monsters[0]);
    const auto remaining = MakeCard(heroes[2], 103, Type_Skill::Active, monsters[0]);
    const auto other = MakeCard(heroes[3], 101, Type_Skill::Active, monsters[0]);
    Record({ID::Event_Battle_FullAwakenPoint, ID::Event_Battle_RemoveCard, ID::Event_Battle_UseCard,
            ID::Event_Battle_ActionSkill, ID::Call_Battle_NextPhase, ID::Event_Battle_EndTeamAction});
    hand->Select({MakeCard(heroes[0], 101, Type_Skill::Active, monsters[0]), awaken, remaining, other});

    RunUntil(600, [this] { return TimeOf(ID::Call_Battle_NextPhase) >= 0.0; });

    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_UseCard, ID::Event_Battle_ActionSkill,
                                      ID::Event_Battle_FullAwakenPoint, ID::Event_Battle_RemoveCard,
                                      ID::Event_Battle_UseCard, ID::Event_Battle_ActionSkill,
                                      ID::Event_Battle_RemoveCard, ID::Call_Battle_NextPhase}));
    EXPECT_EQ(hand->RemovedCards, (std::vector<std::shared_ptr<Data_Card>>{awaken, other}));
    EXPECT_EQ(hand->UsedCards.back(), remaining);
}

// The finish starts when the last unit of a side is reported dead, and its camera zoom goes to the
// position of the latest death. The death message therefore has to come before the matching "all
// dead" message. The unit is placed at x = 3 so that the zoom's position can be recognised.
TEST_F(TeamTest, TheFinishZoomsOnTheLastDeathAndKeepsPausesOpenedMeanwhile)
{
    struct Case
    {
        const char* what;
        int kind; // 0 last-phase win, 1 loss, 2 PvP win, 3 win paused during the finish
        Msg_BattleCameraZoom::Target target;
        float slowScale;
    } cases[] = {
        {"last-phase win", 0, Msg_BattleCameraZoom::Target::Monster, 0.1f},
        {"loss", 1, Msg_BattleCameraZoom::Target::Ally, 1.0f},
        {"PvP win", 2, Msg_BattleCameraZoom::Target::Enemy, 0.1f},
        {"paused during the finish", 3, Msg_BattleCameraZoom::Target::Monster, 0.1f},
    };
    engine::Ref<BattleCharacterTeam_Valkyrie> pvpTeam;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Undoes slow motion or a pause a failed earlier row could have left, so the scale checked
        // below comes from this row's finish.
        TimeManager::SetNormal();
        Send(ID::Event_Battle_StagePhaseReady); // a new phase: the finish may play again
        recorder->Clear();
        Record({ID::Event_Battle_BeginFinishAction, ID::Call_Battle_CameraZoom, ID::Event_Battle_EndFinishAction});
        BattleCharacter* dead = c.kind == 1 ? static_cast<BattleCharacter*>(Heroine()) : Monster(3, 500);
        dead->Transform().SetPosition({3.0f, 1.0f, 0.0f});
        if (c.kind == 0 || c.kind == 3)
        {
            // The last phase has to be entered first; otherwise clearing the monsters leads to the
            // next phase and not to the finish.
            Send(ID::Event_Battle_EnterLastPhase);
            Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(dead));
            Send(ID::Event_Battle_AllMonsterDead);
        }
        else if (c.kind == 1)
        {
            Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(dead));
            Send(ID::Event_Battle_AllValkyrieDead);
        }
        else
        {
            // The existing team is told only of the single death, not that all enemies are dead,
            // so the finish of this row comes from the new team alone.
            BattleCharacter* enemy = Heroine(31, 1000, G::Enemy);
            enemy->Transform().SetPosition({3.0f, 1.0f, 0.0f});
            allyTeam->OnMessage(ID::Event_Battle_DeadEnemy, nullptr, BattleCharacter::ToPayload(enemy));
            // No monster death in this battle.
            auto* fresh = MakeTeam<BattleCharacterTeam_Valkyrie>("PvPTeam");
            fresh->AddCharacter(Heroine());
            fresh->OnMessage(ID::Event_Battle_DeadEnemy, nullptr, BattleCharacter::ToPayload(enemy));
            fresh->OnMessage(ID::Event_Battle_AllEnemyDead, nullptr, {});
            pvpTeam = fresh;
        }
        // Read before any frame runs: the scale has to change inside the message handling itself.
        // A loss stays at full speed.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.slowScale);
        // Two frames put the pause inside the running finish, not before it.
        RunFrames(2);
        if (c.kind == 3)
            TimeManager::Pause();
        RunUntil(300, [this] { return TimeOf(ID::Event_Battle_EndFinishAction) >= 0.0; });

        // The zoom is the second recorded message, after BeginFinishAction. The size is tested
        // first so that a missing zoom fails at the ASSERT and does not read past the end.
        const auto zoom = recorder->Messages().size() > 1 ? recorder->Messages()[1].data.As<Msg_BattleCameraZoom>()
                                                           : nullptr;
        ASSERT_TRUE(zoom);
        EXPECT_EQ(zoom->TargetType, c.target);
        EXPECT_EQ(zoom->TargetPosition.x, 3.0f);
        EXPECT_FLOAT_EQ(zoom->Rate, 0.5f);
        EXPECT_FLOAT_EQ(zoom->Duration, 0.2f);
        // The same 2.5 s is expected at scale 1.0, at 0.1 and while paused, so the finish must not
        // be timed by the scaled clock. With scaled time the paused row would never end.
        EXPECT_NEAR(TimeOf(ID::Event_Battle_EndFinishAction) - TimeOf(ID::Event_Battle_BeginFinishAction), 2.5, 0.04);
        // When the finish ends it restores normal speed, but not over a pause opened meanwhile: in
        // that row the scale has to stay 0.
        EXPECT_EQ(TimeManager::IsPause(), c.kind == 3);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.kind == 3 ? 0.0f : 1.0f);
        TimeManager::SetNormal();
        // The reference reads as false once its object is destroyed, so later rows do not destroy
        // the team again.
        if (pvpTeam)
            pvpTeam->GameObject().Destroy();
        RunFrames(1);
    }
}

// Five messages go in and one voice with one megaphone comes out. The run state is checked after
// each phase number, the silent first and the repeated one included, so running in does not depend
// on the voice.
TEST_F(TeamTest, ThePhaseVoicePlaysOncePerPhaseButNotInTheFirst)
{
    Record({ID::Call_Audio_Voice, ID::Call_Battle_ShowMegaphone});
    const std::pair<ID, int32_t> steps[] = {
        {ID::Event_Battle_MonsterTeam, 0}, {ID::Event_Battle_StagePhaseNumber, 1}, // phase 1: silent
        {ID::Event_Battle_MonsterTeam, 0}, {ID::Event_Battle_StagePhaseNumber, 2}, // phase 2: one line
        {ID::Event_Battle_StagePhaseNumber, 2},                                    // again: nothing
    };
    for (const auto& [id, phase] : steps)
    {
        if (id == ID::Event_Battle_MonsterTeam)
            allyTeam->OnMessage(id, nullptr, {});
        else
            allyTeam->OnMessage(id, nullptr, engine::Payload(phase));
        for (BattleCharacter* hero : heroes)
            EXPECT_TRUE(id == ID::Event_Battle_MonsterTeam || hero->CurrentState() == State::Run);
    }
    RunFrames(2);
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Call_Audio_Voice, ID::Call_Battle_ShowMegaphone}));
    EXPECT_TRUE(recorder->Messages()[0].data.As<std::string>()->starts_with("move3"));
}

// Only one ally is dead, so the random rebirth has a single candidate. The unit is fetched again
// as the last ally instead of through the old pointer.
TEST_F(TeamTest, ARevivedHeroineRunsInFromTheLeft)
{
    heroes[1]->ForceDeath();
    RunFrames(2);
    Record({ID::Event_Battle_RevivalBegin, ID::Event_Battle_RevivalEnd, ID::Call_Battle_ShowValkyrieInfoBar});
    Send(ID::Call_Battle_RandomRebirthAlly, engine::Payload(500));
    RunFrames(3);
    BattleCharacter* revived = Units(G::Ally).back();
    // The info bar message is recorded too, so this also shows that the bar has not been asked for
    // while she is still running in.
    ASSERT_EQ(Ids(), std::vector<ID>{ID::Event_Battle_RevivalBegin});
    EXPECT_EQ(revived->CurrentState(), State::Run);
    const engine::Vector3 home = GameUtil_Rules::GetCharacterLocalPosition(revived->SlotX, revived->SlotY);
    EXPECT_LT(revived->Transform().LocalPosition().x, home.x - 5.5f);

    // The limit of 90 frames is 1.5 s, which leaves room for the expected run of 1.0 s.
    RunUntil(90, [this] { return TimeOf(ID::Event_Battle_RevivalEnd) >= 0.0; });
    EXPECT_NEAR(TimeOf(ID::Event_Battle_RevivalEnd) - TimeOf(ID::Event_Battle_RevivalBegin), 1.0, 0.05);
    EXPECT_EQ(revived->CurrentState(), State::Stand);
    EXPECT_NEAR(revived->Transform().LocalPosition().x, home.x, 1e-4f);
}

// The team and its root are put at different places, so an arrival measured from the wrong one
// gives other numbers. For the slot, the root at (-4, 1, 0) plus the slot (1, 2, 0) gives (-3, 3,
// 0). For the target, 50 px are 0.5 units, so x is 6.0 - 0.5 = 5.5, and z ends 0.001 below the
// target's.
TEST_F(TeamTest, MovesForSkillsAimAtTargetCentreSlotAndHome)
{
    allyTeam->Transform().SetPosition({0.5f, 0.0f, 0.0f});
    allyTeam->TeamRoot->Transform().SetPosition({-4.0f, 1.0f, 0.0f});
    BattleCharacter* mover = heroes[1];
    // Read after the team and root were moved; a home position taken earlier would belong to the
    // old place.
    const engine::Vector3 home = *allyTeam->HomePosition(mover->SlotIndex);
    monsters[0]->Transform().SetPosition({6.0f, 2.0f, 1.0f});
    struct Case
    {
        const char* what;
        ID id;
        BattleCharacter* moving;
        bool moves;
        engine::Vector3 arrival;
    } cases[] = {
        // The monster side is mirrored: the mover stops 50 px in front of the target, on its side.
        {"to a target, 50 px off", ID::Call_Battle_CharacterMoveToTarget, mover, true, {5.5f, 2.0f, 0.999f}},
        {"to the centre", ID::Call_Battle_CharacterMoveToCenter, mover, true, {0.5f, 1.675f, 1.665f}},
        {"to a slot", ID::Call_Battle_CharacterMoveToSlot, mover, true, {-3.0f, 3.0f, 0.0f}},
        {"home", ID::Call_Battle_CharacterMoveToOriginalSpot, mover, true, home},
        {"a unit of another team", ID::Call_Battle_CharacterMoveToCenter, monsters[1], false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // One message type carries the fields for all the moves, and it is filled completely each
        // time, so a handler that reads the wrong field gives a wrong arrival.
        auto move = std::make_shared<Msg_BattleCharacterMoveToTarget>();
        move->MoveCharacter = c.moving;
        move->TargetCharacter = monsters[0];
        move->DistanceFromTarget = 50.0f;
        move->TargetSlotPos = {1.0f, 2.0f, 0.0f};
        // Only the row with another team's unit needs this value: the ally team must leave that
        // unit where it was.
        const engine::Vector3 before = c.moving->MovePosition();
        allyTeam->OnMessage(c.id, nullptr, engine::Payload(move));
        const engine::Vector3 after = c.moving->MovePosition();
        if (!c.moves)
        {
            EXPECT_EQ(after.x, before.x);
            continue;
        }
        EXPECT_NEAR(after.x, c.arrival.x, 1e-4f);
        EXPECT_NEAR(after.y, c.arrival.y, 1e-4f);
        EXPECT_NEAR(after.z, c.arrival.z, 1e-4f);
    }
}

} // namespace
