// A monster's entrance staging: the begin and end of each encounter, the boss music and sound
// requests, and the ends of a staging that has played or stopped on its own.

#include <gtest/gtest.h>

#include "battle/cards/graph/BattleCharacterAppearDirectionController.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleFX.h"
#include "model/Data_Character_Monster.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

/// Walks in for two frames and ends; notes the ready and start events.
constexpr std::string_view Walks = R"({"format": 1, "events": {
  "AppearDirection_Ready": {"steps": [{"call": "Note", "args": ["ready", null]}]},
  "AppearDirection_Start": {"steps": [
    {"call": "Note", "args": ["start", null]},
    {"wait": {"frames": 2}},
    {"call": "EndBolt"}]}}})";
/// Stops without its end operation.
constexpr std::string_view Stops = R"({"format": 1, "events": {
  "AppearDirection_Start": {"steps": [{"call": "Note", "args": ["start", null]}]}}})";

class AppearDirectionTest : public SkillGraphTest
{
protected:
    AppearDirectionTest()
    {
        engine::Templates::Clear();
        BattleUnitTemplates::Register(
            [](engine::GameObject& root, bool subModel)
            {
                root.AddComponent<RecordingAnimationFx>();
                root.AddComponent<RecordingBlackScreen>();
                // A sub-model gets the animation and black screen parts only. With a staging
                // controller of its own it would answer the encounter too, and each begin and end
                // would be counted twice.
                if (subModel)
                    return;
                root.AddComponent<RecordingUnitSound>();
                root.AddComponent<BattleCharacterSkillController>();
                root.AddComponent<BattleCharacterAppearDirectionController>();
                root.AddComponent<ScriptedConditions>();
            });
        AppearGraph("appear_walk", Walks);
        AppearGraph("appear_stop", Stops);
        // Only these four ids are recorded, so the expected lists below can be compared whole; the
        // encounter message itself does not show up in them.
        Record({ID::Event_Battle_MonsterAearDirectionBegin, ID::Event_Battle_MonsterAearDirectionEnd,
                ID::Call_Battle_BossBGMPlay, ID::Event_BattleSound_AppearDirection});
    }

    /// A monster joined to its team with the named entrance graph ("" for none).
    BattleCharacterMonster* Joined(const std::string& macro, Type_Boss boss = Type_Boss::None)
    {
        BattleCharacterMonster* unit = Unit(3, CharacterGroupID::Monster);
        unit->BossType = boss;
        // The macro name has to be in place before SetAppearDirectionReady, because the entrance
        // graph is built and begun on joining.
        unit->MonsterData()->AppearDirectionMacroName = macro;
        unit->SetAppearDirectionReady();
        return unit;
    }
    // Sends one encounter and returns what was recorded from it, in order. Five frames are enough
    // for the two-frame walk to reach its end; with 0 the list holds only what was sent inside the
    // immediate message.
    std::vector<ID> Encounter(int frames = 5)
    {
        recorder->Clear();
        MessageManager::SendMessageImmediate(ID::Event_Battle_Encounter, {});
        RunFrames(frames);
        return recorder->Ids();
    }
};

// The answer of a unit with nothing to play: no sound or music request between the two.
const std::vector<ID> BeginAndEnd = {ID::Event_Battle_MonsterAearDirectionBegin,
                                     ID::Event_Battle_MonsterAearDirectionEnd};

TEST_F(AppearDirectionTest, EveryEncounterGetsItsBeginAndItsEnd)
{
    struct Case
    {
        const char* macro;
        Type_Boss boss;
        std::vector<ID> first;  // the first encounter
        std::vector<ID> second; // after the staging has ended
    };
    // The sound request separates a played graph from a bare answer, which is how the cases tell
    // that a graph really ran.
    const std::vector<ID> staged = {ID::Event_Battle_MonsterAearDirectionBegin, ID::Event_BattleSound_AppearDirection,
                                    ID::Event_Battle_MonsterAearDirectionEnd};
    // The music request comes before the sound request, and only Type_Boss::Main causes it: the
    // Normal boss below expects the plain staged list.
    const std::vector<ID> bossStaged = {ID::Event_Battle_MonsterAearDirectionBegin, ID::Call_Battle_BossBGMPlay,
                                        ID::Event_BattleSound_AppearDirection, ID::Event_Battle_MonsterAearDirectionEnd};
    const Case cases[] = {
        {"", Type_Boss::None, BeginAndEnd, BeginAndEnd},
        {"", Type_Boss::Main, BeginAndEnd, BeginAndEnd}, // no graph: no boss music either
        {"missing_graph", Type_Boss::Main, BeginAndEnd, BeginAndEnd},
        {"appear_walk", Type_Boss::Normal, staged, BeginAndEnd},
        {"appear_walk", Type_Boss::Main, bossStaged, BeginAndEnd},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.macro) + " " + std::string(EnumToString(c.boss)));
        BattleCharacterMonster* unit = Joined(c.macro, c.boss);
        EXPECT_EQ(Encounter(), c.first);
        EXPECT_EQ(Encounter(), c.second);
        // The unit is removed before the next case, since one left over would answer that
        // encounter as well and add a second begin and end.
        unit->GameObject().Destroy();
        RunFrames(1);
    }
}

TEST_F(AppearDirectionTest, TheGraphHearsReadyOnJoiningAndStartAtTheEncounter)
{
    BattleCharacterMonster* unit = Joined("appear_walk");
    EXPECT_EQ(notes, (std::vector<std::string>{"ready(-)"}));
    // Thirty frames without an encounter leave the notes at one, so time alone does not start the
    // staging.
    RunFrames(30);
    EXPECT_EQ(notes.size(), 1u);
    // With no frames run, the start note must already have been made inside the immediate message.
    Encounter(0);
    EXPECT_EQ(notes, (std::vector<std::string>{"ready(-)", "start(-)"}));
    // The end arrives only once the graph has called the end operation.
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_MonsterAearDirectionEnd), 0u);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_MonsterAearDirectionEnd), 1u);
    auto* staging = unit->GetComponent<BattleCharacterAppearDirectionController>();
    ASSERT_NE(staging->AppearDirectionMacro(), nullptr);
    // The graph object outlives its staging but is switched off.
    EXPECT_FALSE(staging->AppearDirectionMacro()->ActiveSelf());
}

// The graph's one flow finishes right after its note, so the end message can only come from the
// controller. The second encounter shows that a staging ended this way counts as played.
TEST_F(AppearDirectionTest, AStagingThatStopsWithoutItsEndIsEndedForIt)
{
    Joined("appear_stop");
    const std::vector<ID> ids = Encounter();
    EXPECT_EQ(ids, (std::vector<ID>{ID::Event_Battle_MonsterAearDirectionBegin, ID::Event_BattleSound_AppearDirection,
                                    ID::Event_Battle_MonsterAearDirectionEnd}));
    EXPECT_EQ(Encounter(), BeginAndEnd);
}

} // namespace
