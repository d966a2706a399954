/*
 * Drives the stage spawner in a test scene and checks which units its registry holds, what they
 * are named and which messages it posts. Most tests call Ready, which creates the heroines and
 * prepares the monsters, then EnterPhase, which reveals one phase. Recording starts after that
 * setup, so the expected message lists hold nothing from it. RunFrames stands between a death or a
 * result and its checks, because units leave the scene in the frames that follow and not within
 * the call.
 */
#include <gtest/gtest.h>

#include "battle/testing/BattleSceneTestSupport.h"
#include "engine/Random.h"
#include "model/Data_Character_Monster.h"

namespace
{

using namespace battle_testing;
using G = CharacterGroupID;
using State = BattleCharacter::State;

class RegistryTest : public BattleSceneTest
{
};

// A query value may carry several side bits, and the first match in the tested order decides. The
// value 12 is 4 plus 8 and yields the empty list of side 4, not the monsters of side 8. Values
// without a side bit, such as 1 and 0, yield no list at all, which is different from an empty one.
TEST_F(RegistryTest, QueriesTestTheSideBitsInOrder)
{
    Ready(Team({1000, 1000, 1000, 1000}), Stage(200));
    EnterPhase(Stage(200), 1);
    struct Case
    {
        int32_t group;
        bool present;
        size_t count;
    } cases[] = {
        {6, true, 4},  // bit 2 first: the allies
        {12, true, 0}, // bit 4 before 8: the (absent) PvP enemies
        {8, true, 0},  // this stage's own phase is not revealed by this call
        {1, false, 0},
        {0, false, 0},
    };
    for (const Case& c : cases)
    {
        // The size for group 8 is left out of the comparison: monsters are found by the pointer of
        // their model, so what a phase reveals depends on getting the same stage object as the
        // ready call.
        const auto list = registry->GetCharacterList(c.group);
        EXPECT_EQ(list.has_value(), c.present) << c.group;
        if (list && c.group != 8)
            EXPECT_EQ(list->size(), c.count) << c.group;
    }
    EXPECT_TRUE(registry->IsAllDead(G::Enemy)); // an empty side counts as all dead
    EXPECT_TRUE(registry->IsAllDead(1));
    EXPECT_FALSE(registry->IsAllDead(G::Ally));

    // Opposite x values tell the two roots apart. The value 6 contains bit 2 and so gives the
    // heroines' root, while a side without a team gives 0.
    allyTeam->TeamRoot->Transform().SetPosition({-3.0f, 1.0f, 0.0f});
    monsterTeam->TeamRoot->Transform().SetPosition({3.0f, 1.0f, 0.0f});
    EXPECT_EQ(registry->GetTeamPos(6).x, -3.0f);
    EXPECT_EQ(registry->GetTeamPos(8).x, 3.0f);
    EXPECT_EQ(registry->GetTeamPos(4).x, 0.0f); // no PvP team in a stage
    EXPECT_EQ(registry->GetTeamPos(1).x, 0.0f);

    // Emptying the list a caller holds must leave the registry's four heroines in place.
    auto copy = *registry->GetCharacterList(G::Ally);
    copy.clear();
    EXPECT_EQ(Units(G::Ally).size(), 4u);
    EXPECT_EQ(registry->GetAllCharacterList().size(), 4u + Units(G::Monster).size());
}

// Two heroines die and one random record is revived. The checks are written to hold for either
// slot, 1 or 2, so they don't depend on which one the seed picks.
TEST_F(RegistryTest, ARandomRevivalBringsOneRecordBackInItsSlot)
{
    // Leader id 31 falls on slot 1, as id 32 falls on slot 2 in the team test further down.
    Ready(Team({1000, 1000, 1000, 1000}, 31), Stage(200));
    engine::Random::Current().Seed(7);
    const auto allies = Units(G::Ally);
    allies[1]->ForceDeath(); // the leader
    allies[2]->ForceDeath();
    RunFrames(2);
    ASSERT_EQ(registry->DeathList(G::Ally).size(), 2u);
    ASSERT_EQ(Units(G::Ally).size(), 2u);
    // Started after the deaths, so the recorded list holds the revival's own messages, whose order
    // is checked as well.
    Record({ID::Event_Battle_CreatedAlly, ID::Event_Battle_RevivalValkyrie_Stage,
            ID::Call_Battle_RebirthValkyriePassiveCheck});

    Send(ID::Call_Battle_RandomRebirthAlly, engine::Payload(500));
    RunFrames(2);

    ASSERT_EQ(registry->DeathList(G::Ally).size(), 1u);
    // A revived unit is appended to the list, so it is found at the back and not at the place its
    // slot number suggests.
    const auto after = Units(G::Ally);
    ASSERT_EQ(after.size(), 3u);
    BattleCharacter* revived = after.back();
    // The model clamps the payload's HP to its maximum (the fixture's heroines have no table stats).
    EXPECT_EQ(revived->CurrentHp(), std::min(500, revived->MaxHp()));
    EXPECT_EQ(revived->GameObject().Name(), "Ally" + std::to_string(revived->SlotIndex));
    // Leadership returns with the slot: true if slot 1 came back, false if slot 2 did.
    EXPECT_EQ(revived->IsLeader, revived->SlotIndex == 1);
    // The record left over must belong to the other heroine, which shows that the revived one's
    // record was the one used up.
    EXPECT_NE(registry->DeathList(G::Ally).front().Index, revived->SlotIndex);
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_CreatedAlly, ID::Event_Battle_RevivalValkyrie_Stage,
                                      ID::Call_Battle_RebirthValkyriePassiveCheck}));

    Send(ID::Call_Battle_RandomRebirthEnemy, engine::Payload(500)); // no record: nothing
    RunFrames(1);
    EXPECT_TRUE(Units(G::Enemy).empty());
}

// With position 1, 2 and index 4 the tag becomes "_2/3_4": both coordinates are raised by one and
// the index is taken as it is. The object name keeps the coordinates unraised. A boss keeps the
// tag its model already had.
TEST_F(RegistryTest, RevivedMonstersGetTheirNameTagUnlessBosses)
{
    struct Case
    {
        Type_Boss boss;
        const char* tag;
    } cases[] = {
        {Type_Boss::None, "_2/3_4"},
        {Type_Boss::Main, "kept"},
    };
    for (const Case& c : cases)
    {
        BattleCharacterController::DeathCharacterInfo record;
        auto model = MonsterModel(3, 500);
        model->SetNameTag("kept");
        record.CharacterData = model;
        record.Index = 4;
        record.PositionX = 1;
        record.PositionY = 2;
        record.BossType = c.boss;
        BattleCharacter* unit = registry->RebirthMonster(record);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(model->NameTag(), c.tag);
        EXPECT_EQ(unit->GameObject().Name(), "4 Monster[4]_1_2");
    }
}

// The lists are empty as soon as the result message is handled, while the objects themselves are
// checked one frame later. A second result must find nothing left to do.
TEST_F(RegistryTest, TheFirstResultDestroysEveryUnitOnceAndEmptiesTheLists)
{
    // A hit point value of 0 leaves that slot empty, so this team has two heroines.
    Ready(Team({1000, 1000, 0, 0}), Stage(200));
    const auto stage = Stage(200);
    EnterPhase(stage, 1);
    const auto card = MakeCard(Units(G::Ally).front(), 101);
    // Held as engine references, which test false once their object is destroyed; plain pointers
    // could not be checked after the frame below.
    std::vector<engine::Ref<BattleCharacter>> units;
    for (BattleCharacter* unit : registry->GetAllCharacterList())
        units.emplace_back(unit);
    ASSERT_FALSE(units.empty());

    Send(ID::Event_Battle_GameResult_Success);
    EXPECT_TRUE(registry->Destroyed());
    EXPECT_TRUE(registry->GetAllCharacterList().empty());
    EXPECT_TRUE(registry->IsAllDead(G::Ally));
    RunFrames(1);
    for (const auto& unit : units)
        EXPECT_FALSE(unit);
    // The card was made for a heroine, and its reference to her must read as null once she is
    // gone.
    EXPECT_EQ(card->Character.Get(), nullptr);

    Send(ID::Event_Battle_GameResult_Failure);
    RunFrames(1);
    EXPECT_TRUE(registry->GetAllCharacterList().empty());
}

#ifdef GC_DEV_TOOLS
TEST_F(RegistryTest, DeveloperCommandsActOnTheLivingUnitOfTheSlot)
{
    // The cases run in order on the same units, so each expected value builds on the one before:
    // 1000 - 300 = 700, then 700 + 100 = 800, which the command for the absent slot 7 leaves
    // alone.
    Ready(Team({1000, 1000, 1000, 1000}), Stage(200));
    const auto allies = Units(G::Ally);
    struct Case
    {
        const char* what;
        int32_t slot;
        std::function<void()> command;
        int32_t hpAfter; // of the slot's unit
    } cases[] = {
        {"damage", 1, [this] { registry->Test_Damage(G::Ally, 1, 300); }, 700},
        {"heal", 1, [this] { registry->Test_Heal(G::Ally, 1, 100); }, 800},
        {"an empty slot does nothing", 1, [this] { registry->Test_Damage(G::Ally, 7, 300); }, 800},
        {"death", 2, [this] { registry->Test_Death(G::Ally, 2, 0); }, 0},
        {"a dead unit is left alone", 2, [this] { registry->Test_Heal(G::Ally, 2, 100); }, 0},
    };
    // No frame runs inside this loop, so the heroine killed in slot 2 can still be read through
    // the list taken at the start.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.command();
        EXPECT_EQ(allies[static_cast<size_t>(c.slot)]->CurrentHp(), c.hpAfter);
    }
    RunFrames(2); // the dead heroine leaves the registry
    // The sacrifice heals the wounded with the caster's HP.
    Record({ID::Call_Battle_SetCharacterContition});
    // Slot 1 is the only damaged heroine still registered, so she must be the target. The heal is
    // sent before the caster's cost.
    registry->Test_Sacrifice(G::Ally, 0, 0);
    ASSERT_EQ(recorder->Messages().size(), 2u);
    const auto heal = recorder->Messages()[0].data.As<Msg_BattleCharacterCondition_Change>();
    const auto cost = recorder->Messages()[1].data.As<Msg_BattleCharacterCondition_Change>();
    EXPECT_EQ(heal->Target.Get(), allies[1]);
    EXPECT_EQ(heal->Value, 200);
    EXPECT_EQ(cost->ConditionType, Type_Condition::sacrifice);
    EXPECT_EQ(cost->Value, 200); // the pool 1000 lowered by (1 - 0.8) of itself
}
#endif

class StageSpawnTest : public BattleSceneTest
{
};

// The number that opens the object name runs on through all phases, while the one in brackets
// restarts with each phase. The number closing the tag is one higher than the name's, because the
// counter is raised between the two.
TEST_F(StageSpawnTest, EveryPhaseIsPreparedHiddenAtTheReadyCall)
{
    const auto stage = Stage(100);
    ASSERT_EQ(stage->PhaseCount(), 3);
    Ready(Team({1000, 1000, 1000, 1000}), stage);

    std::vector<std::string> names;
    std::vector<std::string> tags;
    for (int32_t phase = 1; phase <= 3; ++phase)
        for (const auto& model : stage->GetPhaseMonsterTeam(phase)->SlotCharacterList())
        {
            BattleCharacterMonster* unit = registry->PreparedMonster(model);
            ASSERT_NE(unit, nullptr);
            names.push_back(unit->GameObject().Name());
            tags.push_back(model->NameTag());
            EXPECT_FALSE(unit->GameObject().ActiveSelf());
            EXPECT_EQ(unit->Transform().Position().x, 10000.0f);
        }
    EXPECT_EQ(names, (std::vector<std::string>{"0 Monster[0]_0_0", "1 Monster[1]_0_1", "2 Monster[0]_0_0",
                                               "3 Monster[1]_1_0", "4 Monster[2]_1_1", "5 Monster[0]_0_0"}));
    EXPECT_EQ(tags, (std::vector<std::string>{"_1/1_1", "_1/2_2", "_1/1_3", "_2/1_4", "_2/2_5", ""}));
    EXPECT_TRUE(Units(G::Monster).empty());

    // Phase 2 is entered without phase 1, so exactly its own three monsters may appear, with one
    // message for each.
    Record({ID::Event_Battle_CreatedMonster});
    EnterPhase(stage, 2);
    EXPECT_EQ(Units(G::Monster).size(), 3u);
    EXPECT_EQ(recorder->Messages().size(), 3u);
    for (BattleCharacter* unit : Units(G::Monster))
    {
        EXPECT_TRUE(unit->GameObject().ActiveSelf());
        EXPECT_EQ(unit->CurrentState(), State::Idle);
        EXPECT_EQ(unit->GameObject().Parent(), monsterTeam->TeamRoot.Get());
    }
}

// Each case sends the messages straight to a spawner of its own, so no unit of an earlier case can
// be counted. The debuff is expected with all four slots filled, whether or not the team has a
// leader.
TEST_F(StageSpawnTest, TeamSlotsLeadersAndTheFormationDebuff)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> hps;
        int32_t leaderID;
        std::vector<int32_t> slots;
        int32_t leaderSlot; // -1: none
        bool debuff;
    } cases[] = {
        {"full team", {1000, 1000, 1000, 1000}, 32, {0, 1, 2, 3}, 2, true},
        {"empty slot", {1000, 0, 1000, 1000}, 30, {0, 2, 3}, 0, false},
        {"leader outside the team", {1000, 1000, 1000, 1000}, 99, {0, 1, 2, 3}, -1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<BattleCharacterController_Stage>();
        const auto stage = Stage(200);
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->AllyTeamData = Team(c.hps, c.leaderID);
        ready->StageData = stage;
        spawner->OnMessage(ID::Call_Battle_Stage_Ready, nullptr, engine::Payload(ready));
        // Read before the monster team is announced, since that message is what brings the debuff.
        // The check below asks whether the value changed, not by how much.
        const int32_t before = stage->GetPhaseMonsterTeam(1)->SlotCharacterList().front()->GetCurrentStat(
            Type_Attribution::HP);
        spawner->OnMessage(ID::Event_Battle_MonsterTeam, nullptr, engine::Payload(stage->GetPhaseMonsterTeam(1)));

        std::vector<int32_t> slots;
        int32_t leaderSlot = -1;
        const auto allies = spawner->GetCharacterList(G::Ally);
        ASSERT_TRUE(allies);
        for (BattleCharacter* unit : *allies)
        {
            slots.push_back(unit->SlotIndex);
            if (unit->IsLeader)
                leaderSlot = unit->SlotIndex;
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(leaderSlot, c.leaderSlot);
        const int32_t after = stage->GetPhaseMonsterTeam(1)->SlotCharacterList().front()->GetCurrentStat(
            Type_Attribution::HP);
        EXPECT_EQ(after != before, c.debuff);
        engine::GameObject::Destroy(&spawner->GameObject());
        RunFrames(1);
    }
}

// The monsters' event is limited to one per phase, even when a death is reported again. The
// heroines' event has no such limit, so two of them are expected below.
TEST_F(StageSpawnTest, OneAllMonsterDeadPerPhaseAndEveryAllValkyrieDead)
{
    const auto stage = Stage(200);
    Ready(Team({1000, 1000, 0, 0}), stage);
    EnterPhase(stage, 1);
    Record({ID::Event_Battle_AllMonsterDead, ID::Event_Battle_AllValkyrieDead});
    const auto monsters = Units(G::Monster);
    ASSERT_EQ(monsters.size(), 2u);
    for (BattleCharacter* unit : monsters)
        unit->ForceDeath();
    RunFrames(2);
    // A repeated death report of the phase posts nothing more.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(monsters.front()));
    RunFrames(2);
    EXPECT_EQ(Ids(), std::vector<ID>{ID::Event_Battle_AllMonsterDead});

    // Drops the monsters' event so that the next check sees the heroines' alone.
    recorder->Clear();
    const auto allies = Units(G::Ally);
    allies[0]->ForceDeath();
    allies[1]->ForceDeath();
    RunFrames(2);
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(allies[1]));
    RunFrames(2);
    EXPECT_EQ(Ids(), (std::vector<ID>{ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_AllValkyrieDead}));
    // The monsters were killed first, so the first death line in the log is one of theirs.
    EXPECT_EQ(GameLog({LogManager::Tag::DEAD}).front(), "DEAD\tBlob [죽음]");
}

#ifdef GC_DEV_TOOLS
TEST_F(StageSpawnTest, TheAiTestEncounterComesOneGameSecondAfterItsReadyCall)
{
    auto ready = std::make_shared<Msg_Test_SkillTestReady>();
    ready->AllyTeamData = Team({1000, 1000, 1000, 1000});
    ready->MonsterTeamData = Stage(200)->GetPhaseMonsterTeam(1);
    Record({ID::Editor_AI_Battle_SetAIMacro, ID::Event_Battle_Encounter});
    Send(ID::Call_Test_Battle_AITestReady, engine::Payload(ready));
    // TimeOf stays negative until the message has been recorded, so the wait ends with the
    // encounter or at its limit of 120.
    RunUntil(120, [this] { return TimeOf(ID::Event_Battle_Encounter) >= 0.0; });
    EXPECT_NEAR(TimeOf(ID::Editor_AI_Battle_SetAIMacro), 0.1, 0.04);
    EXPECT_NEAR(TimeOf(ID::Event_Battle_Encounter), 1.0, 0.04);
    // The monsters are there without a phase being entered, because the test ready call prepares
    // and reveals them in one go.
    EXPECT_EQ(Units(G::Monster).size(), 2u);
}
#endif

// The heroines stand left of their team's root at their formation cells; the monsters stand at
// the mirror image of theirs, right of their root, and face the heroines.
TEST_F(RegistryTest, TheSidesStandAtTheirSlotsFacingEachOther)
{
    const auto stage = Stage(100);
    Ready(Team({1000, 1000, 1000, 1000}), stage);
    // The same stage object must serve both calls, or the phase would find no prepared monsters.
    EnterPhase(stage, 1);
    ASSERT_EQ(Units(G::Ally).size(), 4u);
    ASSERT_EQ(Units(G::Monster).size(), 2u);
    // The last argument selects the mirrored cells: false for the heroines, true for the monsters.
    ExpectAtTheirSlots(Units(G::Ally), *allyTeam, false);
    ExpectAtTheirSlots(Units(G::Monster), *monsterTeam, true);
}

} // namespace
