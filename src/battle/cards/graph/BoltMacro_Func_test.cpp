// The shared graph operations: target lists, slot positions, move requests and their end
// events, waits, pauses and the run back to a unit's slot.

#include <gtest/gtest.h>

#include "battle/BattleCharacterSpine.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleSkill.h"
#include "core/TimeManager.h"
#include "engine/graph/GraphRuntime.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;
using F = BoltMacro_Func;

/// Opens the protected slot position to the tests.
class SlotProbe : public BoltMacro_Func_Skill
{
public:
    using BoltMacro_Func::GetSlotPos;
};

// A graph without handlers, for tests that call the operations directly and need no reaction from
// a graph.
constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

/// Notes the end events of moves and the delays.
constexpr std::string_view NotesEnds = R"({"format": 1, "events": {
  "character_dash_key1": {"steps": [{"call": "Note", "args": ["character_dash_key1", null]}]},
  "character_move_key1": {"steps": [{"call": "Note", "args": ["character_move_key1", null]}]},
  "character_move_key2": {"steps": [{"call": "Note", "args": ["character_move_key2", null]}]},
  "character_move_key3": {"steps": [{"call": "Note", "args": ["character_move_key3", null]}]},
  "delay_trigger": {"params": ["index"], "steps": [{"call": "Note", "args": ["delay_trigger", {"param": "index"}]}]}}})";

// Fixture for the shared operations, with helpers that turn unit vectors into target lists and
// back so that whole lists can be compared.
class FuncTest : public SkillGraphTest
{
protected:
    static Target::Ptr List(std::vector<BattleCharacter*> units) { return std::make_shared<Target>(units); }
    // A null list and an empty one both come out as an empty vector. Where the difference matters,
    // a test compares the returned pointer itself.
    static std::vector<BattleCharacter*> Units(const Target::Ptr& list)
    {
        std::vector<BattleCharacter*> out;
        if (list)
            for (const auto& unit : list->CharacterList())
                out.push_back(unit.Get());
        return out;
    }
};

TEST_F(FuncTest, TargetListsBySide)
{
    BattleCharacter* h1 = Heroine(30); // slot index 0
    BattleCharacter* h2 = Heroine(30); // 1
    BattleCharacter* dead = Heroine(30);
    BattleCharacter* m = Monster(3);
    // Marked dead but still registered, so the lists below have to filter it out themselves.
    dead->IsDead = true;
    BattleCharacterController* registry = Registry({h1, h2, dead, m});
    F* monster = GraphObject(NoGraph, m, registry);
    F* heroine = GraphObject(NoGraph, h2, registry);
    using T = Type_SkillEditor_Target;
    // Sides are relative to the unit that owns the graph: Target_Enemy means the heroines to the
    // monster and the monster to a heroine. Target_Each is the own side including the own unit, as
    // h2 shows by getting {h1, h2}. The value 7 names no side and gives an empty list.
    const struct
    {
        F* func;
        T side;
        std::vector<BattleCharacter*> expected;
    } cases[] = {
        {monster, T::Target_Enemy, {h1, h2}}, // the living heroines
        {monster, T::Target_Each, {m}},
        {monster, T::Target_Me, {m}},
        {heroine, T::Target_Enemy, {m}},
        {heroine, T::Target_Each, {h1, h2}},
        {heroine, static_cast<T>(7), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Units(c.func->Get_TargetData(c.side)), c.expected) << EnumToString(c.side);
    // Slot number 1 is slot index 0, so h2's graph gets h1 here; number 0 lies below the first
    // slot and finds nobody.
    EXPECT_EQ(Units(heroine->Get_TargetData_AllySlot(1)), std::vector<BattleCharacter*>{h1}); // numbered from 1
    EXPECT_TRUE(Units(heroine->Get_TargetData_AllySlot(0)).empty());
    EXPECT_TRUE(Units(monster->Get_TargetData_AllySlot(4)).empty()); // heroines only
}

TEST_F(FuncTest, ListOperations)
{
    BattleCharacter* a = Monster(3);
    BattleCharacter* b = Monster(3);
    BattleCharacter* c = Monster(3);
    using V = std::vector<BattleCharacter*>;
    // The unit b is in both lists but is kept once, at the place where it first appears.
    EXPECT_EQ(Units(F::Sum_Target(List({a, b}), List({b, c}))), (V{a, b, c}));
    // A null list counts as empty in the sum.
    EXPECT_EQ(Units(F::Sum_Target(nullptr, List({c}))), (V{c}));
    const struct
    {
        int32_t count;
        V expected;
    } limits[] = {{2, {a, b}}, {5, {a, b, c}}, {0, {}}, {-1, {}}}; // a negative count keeps nothing
    // A limit above the size, 5 for three units, keeps the whole list.
    for (const auto& l : limits)
        EXPECT_EQ(Units(F::SetTargetLimitCount(List({a, b, c}), l.count)), l.expected) << l.count;
    EXPECT_EQ(Units(F::GetTargetData(List({a, b}), 1)), (V{b}));
    // The valid indexes of two units are 0 and 1. Outside them the result is a null list, not an
    // empty one, so the pointer is compared.
    for (int32_t index : {2, -1})
        EXPECT_EQ(F::GetTargetData(List({a, b}), index), nullptr) << index;
    // Starting at -5 shows that the count is written even when there is no list; the null list
    // itself is handed back.
    int32_t count = -5;
    EXPECT_EQ(F::GetTargetCount(nullptr, count), nullptr);
    EXPECT_EQ(count, 0);
    F* func = GraphObject(NoGraph, a);
    // For these monsters both values are reported as -1.
    for (auto info : {Type_SkillEditor_CharacterInfo::CharacterInfo_Level,
                      Type_SkillEditor_CharacterInfo::CharacterInfo_SkillRankSum})
        EXPECT_EQ(func->GetTargetInfo(List({a, b}), info), -1);
}

// A graph that asks the kind of stage loads, and hears the one handed to the battle, or None.
TEST_F(FuncTest, AGraphAsksTheStageType)
{
    // The graph keeps the stage in a local, compares it with two enum constants and notes the name
    // of the one that matches. A stage other than these two would leave no note.
    constexpr std::string_view AsksStage = R"({"format": 1, "events": {
      "probe": {"steps": [{"call": "GetStageType", "args": [], "result": "stage"},
        {"call": "Equal", "args": [{"local": "stage"}, {"value": "Maze", "type": "Type_Stage"}], "result": "maze"},
        {"call": "Equal", "args": [{"local": "stage"}, {"value": "None", "type": "Type_Stage"}], "result": "none"},
        {"if": {"local": "maze"}, "then": [{"call": "Note", "args": ["maze", null]}]},
        {"if": {"local": "none"}, "then": [{"call": "Note", "args": ["none", null]}]}]}}})";
    auto& store = UIStateInfoManager::Instance();
    // The store is shared by the whole process, so a stage left by other code has to go before the
    // first raise.
    store.Remove(UIStateInfoManager::Key::StageType);
    F* func = GraphObject(AsksStage, Monster(3));
    engine::graph::GraphRuntime::Raise(&func->GameObject(), "probe");
    store.SetInfo(UIStateInfoManager::Key::StageType, engine::Payload(Type_Stage::Maze));
    // The same graph object is raised again after the stage was stored, so the operation has to
    // read the store on each call and not once at load.
    engine::graph::GraphRuntime::Raise(&func->GameObject(), "probe");
    store.Remove(UIStateInfoManager::Key::StageType);
    // Each note reads as name(value), with a dash for the null value the graph passes.
    EXPECT_EQ(notes, (std::vector<std::string>{"none(-)", "maze(-)"}));
    EXPECT_EQ(F::GetStageType(), Type_Stage::None);
}

TEST_F(FuncTest, SlotPositionsMirrorToTheWayASideFaces)
{
    BattleCharacter* unit = Monster(3);
    auto* probe = GraphObject<SlotProbe>(NoGraph, unit);
    // GetSlotPos numbers columns and rows from 1 and this helper from 0, so slot (1, 1) there is
    // (0, 0) here.
    const engine::Vector3 offset = GameUtil_Rules::GetCharacterLocalPosition(0, 0);
    // With an offset of 0 the mirrored and the plain position would be equal and the cases below
    // would prove nothing.
    ASSERT_NE(offset.x, 0.0f);
    const struct
    {
        float scaleX;
        bool myTeam;
        float x;
    } cases[] = {{-1.0f, true, -offset.x}, {-1.0f, false, offset.x}, {1.0f, true, offset.x}, {1.0f, false, -offset.x}};
    // The sign of x is the sign of the unit's scale, turned round once more for the opposing team.
    // At scale -1 the own slot lies at -offset.x and the opposing one at +offset.x.
    for (const auto& c : cases)
    {
        unit->GameObject().Transform().SetLocalScale({c.scaleX, 1.0f, 1.0f});
        EXPECT_FLOAT_EQ(probe->GetSlotPos(c.myTeam, 1, 1).x, c.x) << c.scaleX << " " << c.myTeam;
    }
}

TEST_F(FuncTest, MoveEndEventsAreNumberedAcrossMoves)
{
    BattleCharacter* own = Heroine(30);
    BattleCharacter* other = Heroine(30);
    F* func = GraphObject(NotesEnds, own);
    Record({ID::Call_Battle_CharacterMoveToTarget, ID::Call_Battle_CharacterMoveToCenter});
    using M = Type_MoveAnimationType;
    // The returned name is the event the graph will hear when the move ends; the request carries
    // the same name as BoltEndTrigger.
    EXPECT_EQ(func->MoveToTarget(List({own}), List({other}), M::Dash, 100, 800, engine::tween::Ease::Linear),
              "character_dash_key1");
    // A move without an animation has no end event: it returns an empty name and uses up no
    // number, so the next move gets 2 and not 3. Dashes and moves share one counter, though their
    // names differ.
    EXPECT_EQ(func->MoveToCenter(List({own}), M::None, 800, engine::tween::Ease::Linear), "");
    EXPECT_EQ(func->MoveToOriginalSpot_Move(List({own}), 800, engine::tween::Ease::Linear), "character_move_key2");
    EXPECT_TRUE(recorder->Messages().empty()); // requests go out next frame
    RunFrames(1);
    // Two requests for three calls: the run back to the slot sends neither of these messages.
    ASSERT_EQ(recorder->Ids(), (std::vector<ID>{ID::Call_Battle_CharacterMoveToTarget, ID::Call_Battle_CharacterMoveToCenter}));
    const auto request = recorder->Messages()[0].data.As<Msg_BattleCharacterMoveToTarget>();
    EXPECT_EQ(request->MoveCharacter, own);
    EXPECT_EQ(request->TargetCharacter, other);
    EXPECT_EQ(request->BoltEndTrigger, "character_dash_key1");

    // Only the own unit's arrival raises the end event.
    for (BattleCharacter* arrived : {other, own})
    {
        // The other unit arrives first, with the very same trigger name, and must leave no note.
        // Matching the name alone is therefore not enough; the arriving unit has to be the graph's
        // own.
        auto end = std::make_shared<Msg_BattleCharacterAttackDashEnd>();
        end->Character = arrived;
        end->BoltEndTrigger = "character_dash_key1";
        Send(ID::Event_Battle_CharacterAttackDashEnd, engine::Payload(end));
        EXPECT_EQ(notes.size(), arrived == own ? 1u : 0u);
    }
}

TEST_F(FuncTest, RunningBackTakesDistanceOverSpeedAndRestoresTheAnimation)
{
    // The cast gives access to CurrentAnimationName and relies on the test heroine being a spine
    // unit.
    auto* unit = static_cast<BattleCharacterSpine*>(Heroine(30));
    F* func = GraphObject(NotesEnds, unit);
    const engine::Vector3 slot = GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY);
    unit->GameObject().Transform().SetLocalPosition({slot.x + 1.0f, slot.y, slot.z}); // one world unit away
    // A known animation is set before the run, so its return on arrival can be checked.
    unit->PlayAnimation("Idle", false);
    // One world unit is 100 px, so at 200 px per second the run takes 0.5 s. The frame counts
    // below look at it shortly before and shortly after that moment.
    EXPECT_EQ(func->MoveToOriginalSpot_Move(List({unit}), 200, engine::tween::Ease::Linear), "character_move_key1");
    EXPECT_EQ(unit->CurrentAnimationName, "Run");
    RunFrames(27, 1.0 / 60.0); // 0.45 s
    EXPECT_TRUE(notes.empty());
    RunFrames(6, 1.0 / 60.0); // 0.55 s
    EXPECT_EQ(notes, (std::vector<std::string>{"character_move_key1(-)"}));
    EXPECT_EQ(unit->CurrentAnimationName, "Idle");
    EXPECT_NEAR(unit->GameObject().Transform().LocalPosition().x, slot.x, 1e-4);

    // Fault: a speed of 0 (or less) would never arrive; it arrives at once.
    unit->GameObject().Transform().SetLocalPosition({slot.x + 1.0f, slot.y, slot.z});
    // The unit is a full world unit away, so it cannot count as already arrived. Each call still
    // takes its own number and raises its own end event, 2 and then 3.
    for (float speed : {0.0f, -50.0f})
        func->MoveToOriginalSpot_Move(List({unit}), speed, engine::tween::Ease::Linear);
    RunFrames(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"character_move_key1(-)", "character_move_key2(-)",
                                               "character_move_key3(-)"}));
}

TEST_F(FuncTest, DelaysRunOnGameTime)
{
    F* func = GraphObject(NotesEnds, Monster(3));
    // Index 0 is refused with a logged warning, which is why just one raise is pending after two
    // calls.
    func->SetDelay(0, 1.0f);
    func->SetDelay(3, 0.5f);
    EXPECT_EQ(func->PendingRaises(), 1);
    bool warned = false;
    for (const auto& line : log.Lines())
        warned = warned || line.message == "SetDelay 0";
    EXPECT_TRUE(warned);
    RunFrames(27); // 0.45 s
    // 0.45 s of the 0.5 s have passed. The 60 paused frames would be far more than enough to fire
    // the delay if it did not follow the game clock.
    TimeManager::Pause();
    RunFrames(60); // held while paused
    EXPECT_TRUE(notes.empty());
    TimeManager::Resume();
    // 0.05 s remain, about 3 frames, so 6 are enough. The handler receives the index given to
    // SetDelay, here 3.
    RunFrames(6);
    EXPECT_EQ(notes, (std::vector<std::string>{"delay_trigger(3)"}));
    // By now more than the 1 s asked for with index 0 has passed on the game clock.
    RunFrames(60);
    EXPECT_EQ(notes.size(), 1u); // index 0 never fires
}

// Fault: a pause the graph took and did not resume would stop the battle clock for good.
TEST_F(FuncTest, PausesLeftOpenCloseWhenTheGraphObjectGoesInactive)
{
    F* func = GraphObject(NoGraph, Monster(3));
    func->Pause_InGame();
    func->Pause_InGame();
    // Pauses are counted: two were taken and one given back, so one is still open and the clock
    // stays stopped.
    func->Resume_InGame();
    EXPECT_TRUE(TimeManager::IsPause());
    // Deactivating the object gives back the pause that is still open, so the count returns to 0
    // and the clock runs again.
    func->GameObject().SetActive(false);
    EXPECT_FALSE(TimeManager::IsPause());
    EXPECT_EQ(func->OpenPauses(), 0);
    size_t warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.message.find("pause") != std::string::npos ? 1 : 0;
    // The one leftover pause is reported by a single warning; the pair that was closed properly
    // adds none.
    EXPECT_EQ(warnings, 1u);
}

} // namespace
