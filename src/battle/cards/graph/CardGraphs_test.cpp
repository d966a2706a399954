// Target lists and their read-outs, the AI operations, and the events and relays into graphs.

#include <gtest/gtest.h>

#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "battle/cards/graph/BoltMacro_Listener.h"
#include "records/Msg_BattleSkill.h"
#include "engine/Random.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/GraphRunner.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;
using AI = BoltMacro_Func_AI;
using SC = Type_AIMacro_SkillCondition;

// Gives units a known HP and maximum, so the tests can work out rates and HP orders by hand.
class CardGraphTest : public CardTest
{
protected:
    /// A unit of kind `id` at `hp` of `maxHp` on `group`.
    BattleCharacterMonster* UnitAt(int32_t id, int32_t hp, int32_t maxHp,
                                   int32_t group = CharacterGroupID::Monster)
    {
        auto* unit = Unit(id, group);
        unit->Data()->SetCurrentStat(Type_Attribution::HP, maxHp);
        unit->Data()->CurrentHp = hp;
        return unit;
    }
    // An empty vector gives a list without entries, which is not the same as a null Ptr; the tests
    // use both.
    static Target::Ptr List(std::vector<BattleCharacter*> units) { return std::make_shared<Target>(units); }
};

// ---------------------------------------------------------------------------------------------
// Target lists

TEST_F(CardGraphTest, ReadOutsNeedAListOfExactlyOneUnit)
{
    BattleCharacter* a = UnitAt(3, 1, 3);
    BattleCharacter* b = UnitAt(4, 3, 3);
    using ST = Type_SkillEditor_StatType;
    using SA = Type_SkillEditor_Attribution;
    // 1 of 3 HP in ten-thousandths is 3333.3, and 3334 shows that the rate is rounded up.
    EXPECT_EQ(Target::GetStat(List({a}), ST::StatType_Current, SA::Attribution_HPRate), 3334);
    EXPECT_EQ(Target::GetStat(List({a}), ST::StatType_Current, SA::Attribution_HP), 1);
    // The same rate asked for as the UI kind is 0, not the -1 of an unusable list.
    EXPECT_EQ(Target::GetStat(List({a}), ST::StatType_UI, SA::Attribution_HPRate), 0);
    // The three unusable lists: two units, no unit, and no list at all. Only the condition count
    // answers 0 for them, the others -1.
    for (const Target::Ptr& list : {List({a, b}), List({}), Target::Ptr()})
    {
        EXPECT_EQ(Target::GetAwakenGage(list), -1);
        EXPECT_EQ(Target::GetStat(list, ST::StatType_Current, SA::Attribution_HP), -1);
        EXPECT_EQ(Target::GetInfo(list, Type_SkillEditor_CharacterInfo::CharacterInfo_GroupID), -1);
        EXPECT_EQ(Target::GetConditionCount(list, Type_SkillEditor_ConditionCount::all), 0);
    }
    EXPECT_EQ(Target::GetInfo(List({a}), Type_SkillEditor_CharacterInfo::CharacterInfo_GroupID), 8);
    EXPECT_EQ(Target::GetInfo(List({a}), Type_SkillEditor_CharacterInfo::CharacterInfo_SkillRankSum), 0);
}

TEST_F(CardGraphTest, ListOperations)
{
    BattleCharacter* a = UnitAt(3, 30, 100);
    BattleCharacter* b = UnitAt(4, 10, 100);
    BattleCharacter* c = UnitAt(6, 20, 100);
    // The unit a stands in the list twice on purpose, so that removing it once can be told from
    // removing it altogether.
    Target list(std::vector<BattleCharacter*>{a, b, a, c});
    list.Remove(a); // the first entry only
    EXPECT_EQ(list.Count(), 3);
    // b, a, c are left: b has moved to the front, and a is still found by its second entry.
    EXPECT_EQ(list.Character(), b);
    EXPECT_TRUE(list.IsExistence(a));
    // With 10, 20 and 30 HP the rising order is b, c, a; the falling sort below brings a to the
    // front.
    list.Sort(Type_SkillEditor_SortType::SortType_HP_Low);
    EXPECT_EQ(list.GetCharacter(0), b);
    EXPECT_EQ(list.GetCharacter(1), c);
    EXPECT_EQ(list.GetCharacter(2), a);
    list.Sort(Type_SkillEditor_SortType::SortType_HP_Hight);
    EXPECT_EQ(list.Character(), a);
    // One below the first index, one past the last (3 with three entries) and one far outside.
    for (int32_t index : {-1, 3, 100})
        EXPECT_EQ(list.GetCharacter(index), nullptr) << index;
    // Three entries become one; taking away a single entry would have left two.
    list.RemoveRange(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(Target().Character(), nullptr);
    // The cast picks the constructor for one unit. Its null pointer still counts as an entry,
    // unlike the default constructor's empty list.
    EXPECT_EQ(Target(static_cast<BattleCharacter*>(nullptr)).Count(), 1);
}

// ---------------------------------------------------------------------------------------------
// Targets

class AITest : public CardGraphTest
{
protected:
    /// The AI of the player's side (group 2 against monsters) on a hand of `own`.
    AI* MakeAI(std::vector<BattleCharacter*> own, std::vector<BattleCharacter*> enemies,
               const char* graph = nullptr)
    {
        // The registry knows both sides, the hand only the own units. Own units come first, so the
        // order of the enemies in the registry is the one the test passed.
        std::vector<BattleCharacter*> all = own;
        all.insert(all.end(), enemies.begin(), enemies.end());
        registry = Registry(all);
        hand = Hand(own);
        auto* object = engine::GameObject::Create("ai");
        if (graph != nullptr)
        {
            auto parsed =
                engine::graph::GraphLoader::Parse("ai", graph, engine::graph::OperationRegistry::Current());
            // EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in
            // a function that returns a pointer.
            EXPECT_TRUE(parsed.asset) << parsed.error;
            object->AddComponent<engine::graph::GraphRunner>()->SetGraph(parsed.asset);
        }
        object->AddComponent<BoltMacro_Event>();
        auto* ai = object->AddComponent<AI>();
        ai->Set(CharacterGroupID::Ally, CharacterGroupID::Monster, registry, hand, nullptr, nullptr);
        return ai;
    }
    // Gives null both for no list and for an empty one; a test that must tell them apart has to
    // look at the list itself.
    static BattleCharacter* Chosen(const Target::Ptr& list) { return list ? list->Character() : nullptr; }

    // Replaced by each MakeAI call, so in a test that loops they belong to the latest AI.
    BattleCharacterController* registry = nullptr;
    UIBattleCardController* hand = nullptr;
};

TEST_F(AITest, TheAggroDrawIncludesBothEnds)
{
    // Three distinct addresses serve as unit identities; the test only compares them and never
    // reads a unit through them.
    int marker[3];
    auto* first = reinterpret_cast<BattleCharacter*>(&marker[0]);
    auto* third = reinterpret_cast<BattleCharacter*>(&marker[2]);
    const std::vector<AI::AggroInfo> table = {
        {first, 0}, {reinterpret_cast<BattleCharacter*>(&marker[1]), 0}, {third, 5}};
    // The running sums of the weights are 0, 0 and 5, and the first entry whose sum reaches the
    // draw wins. A draw of 0 therefore goes to the first entry in spite of its weight 0, and 1 to
    // 5 go to the third. The second entry can never win, as its sum is no higher than the first
    // one's.
    EXPECT_EQ(AI::PickByAggro(table, 0), first);
    for (int32_t r = 1; r <= 5; ++r)
        EXPECT_EQ(AI::PickByAggro(table, r), third) << r;
}

TEST_F(AITest, SneakAndFreezingFiltersBothWays)
{
    struct Case
    {
        bool snake;
        bool freezing;
        int chosen; // 0 the sneaking unit, 1 the frozen one, 2 the plain one
    };
    // Sneaking has 10 HP, frozen 20 and plain 30, so the lowest unit admitted wins. Without the
    // first flag the sneaking unit is passed over and the frozen one is next; with it the sneaking
    // unit wins. The second flag changes neither answer.
    for (const Case& c :
         {Case{false, false, 1}, Case{true, false, 0}, Case{true, true, 0}, Case{false, true, 1}})
    {
        BattleCharacter* sneaking = UnitAt(3, 10, 100);
        BattleCharacter* frozen = UnitAt(3, 20, 100);
        BattleCharacter* plain = UnitAt(3, 30, 100);
        // With 1 HP this unit would win each case if it were admitted, so each case also checks
        // that shield_devine keeps it out.
        BattleCharacter* divine = UnitAt(3, 1, 100);
        Conditions(sneaking).Add(Type_Condition::sneak);
        Conditions(frozen).Add(Type_Condition::freezing);
        Conditions(divine).Add(Type_Condition::shield_devine);
        AI* ai = MakeAI({Unit(3)}, {divine, sneaking, frozen, plain});
        const BattleCharacter* expected[] = {sneaking, frozen, plain};
        // HPRate is in ten-thousandths: 10 of 100 HP is 1000 and a full unit is 10000. The limit
        // of 10000 therefore rules nobody out here, and only the conditions and the HP order
        // decide.
        EXPECT_EQ(Chosen(ai->GetTarget(Type_AIMacro_Target::Enemy, Type_AIMacro_Condition::HPRate, 10000,
                                       Type_AIMacro_TargetSelection::HPLower, c.snake, c.freezing)),
                  expected[c.chosen])
            << c.snake << c.freezing;
    }
}

TEST_F(AITest, AttackReadyKeepsTheMostReadiedUnits)
{
    BattleCharacter* x = UnitAt(3, 50, 100);
    BattleCharacter* y = UnitAt(3, 40, 100);
    BattleCharacter* z = UnitAt(3, 10, 100);
    AI* ai = MakeAI({Unit(3)}, {x, y, z});
    // Announces one card of the unit as selected; the AI hears the message and adds one to that
    // unit's tally.
    auto select = [](BattleCharacter* unit)
    {
        Send(ID::Event_Battle_SelectionCard, Card(unit, 1));
    };
    auto target = [ai]
    {
        return Chosen(ai->GetTarget(Type_AIMacro_Target::Enemy, Type_AIMacro_Condition::AttackReady, 0,
                                    Type_AIMacro_TargetSelection::HPLower, false, false));
    };
    // z has the lowest HP of all, 10, so it is the answer for as long as the tally does not narrow
    // the choice.
    EXPECT_EQ(target(), z); // no tally: every living unit
    // x and y get two each and z one. The highest tally comes before HP, which is why z drops out
    // although it has the least.
    for (BattleCharacter* unit : {x, x, y, y, z})
        select(unit);
    EXPECT_EQ(ai->AttackReadyEnemys().at(x), 2);
    EXPECT_EQ(target(), y); // x and y with 2; y has less HP
    // Only the message is sent and y keeps its 40 HP, so it is the message that takes y out of the
    // choice.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(y));
    EXPECT_EQ(target(), x);
    // The tally lasts for one turn of the enemy side and is emptied when that side's turn ends.
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(CharacterGroupID::Monster));
    EXPECT_TRUE(ai->AttackReadyEnemys().empty());
}

TEST_F(AITest, MonstersNeverUseAggro)
{
    AI* ai = MakeAI({Unit(3)}, {UnitAt(3, 10, 100), UnitAt(3, 20, 100), UnitAt(3, 30, 100)});
    // Seeded after MakeAI, so that nothing drawn during the set-up can shift the sequence. The
    // reference generator has the same seed and predicts the pick.
    engine::Random::Current().Seed(9);
    engine::Random reference(9);
    const auto all = registry->GetCharacterList(CharacterGroupID::Monster).value();
    // The upper end of Range is not included: 0 to 3 gives the indexes 0, 1 and 2 of the three
    // monsters.
    const BattleCharacter* expected = all[static_cast<size_t>(reference.Range(0, 3))];
    EXPECT_EQ(Chosen(ai->GetTarget(Type_AIMacro_Target::Enemy, Type_AIMacro_Condition::HPRate, 10000,
                                   Type_AIMacro_TargetSelection::Random, false, false)),
              expected);
    // Both generators give the same next number only if they have advanced equally far, so a
    // second draw inside GetTarget would show here.
    EXPECT_EQ(engine::Random::Current().NextUInt64(), reference.NextUInt64()); // one draw only
}

// ---------------------------------------------------------------------------------------------
// Cards

TEST_F(AITest, GetSkillCardPrefersAwakeningThenRankAndChecksTheSideOnce)
{
    BattleCharacter* a = Unit(3, CharacterGroupID::Ally);
    BattleCharacter* b = Unit(4, CharacterGroupID::Ally);
    BattleCharacter* enemy = UnitAt(3, 10, 100);
    AI* ai = MakeAI({a, b}, {enemy});
    // The awaken card is last in the hand and lowest in rank, so neither position nor rank can
    // explain its being picked. The buff lies before the attack card at the same rank 3, which
    // makes it the first top-rank card.
    Put(hand, 0, b, 3); // buff_atk
    Put(hand, 1, a, 3); // attack
    UISkillCard* awaken = Put(hand, 2, a, 1, Type_Skill::Awaken);
    auto target = ai->GetTarget(Type_AIMacro_Target::Enemy, Type_AIMacro_Condition::HPRate, 10000,
                                Type_AIMacro_TargetSelection::HPLower, false, false);
    // awaken_attack is only the third condition, yet its card wins: the order of the conditions
    // does not outweigh awakening.
    auto card = ai->GetSkillCard(target, SC::attack, SC::buff_atk, SC::awaken_attack, SC::attack, SC::attack);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SkillCard(), awaken);
    // The first top-rank card is the buff: refused for an enemy, and the attack card is not
    // tried.
    EXPECT_EQ(ai->GetSkillCard(target, SC::buff_atk, SC::attack, SC::attack, SC::attack, SC::attack),
              nullptr);
    // An attack card for an own unit is refused too.
    auto own = std::make_shared<Target>(a);
    EXPECT_EQ(ai->GetSkillCard(own, SC::attack, SC::attack, SC::attack, SC::attack, SC::attack), nullptr);
    ASSERT_TRUE(ai->GetSkillCard(own, SC::buff_atk, SC::buff_atk, SC::buff_atk, SC::buff_atk, SC::buff_atk));
    // Only the two successful calls left a record, one for the awaken card and one for the buff;
    // refused calls leave none.
    EXPECT_EQ(ai->AISelectionTargetInfo().size(), 2u);
    EXPECT_EQ(ai->GetSkillCard(nullptr, SC::attack, SC::attack, SC::attack, SC::attack, SC::attack), nullptr);
}

TEST_F(AITest, RecordsKeepTheCardDataAndEndWithTheSidesOwnTurn)
{
    BattleCharacter* a = Unit(3, CharacterGroupID::Ally);
    BattleCharacter* enemy = UnitAt(3, 10, 100);
    AI* ai = MakeAI({a}, {enemy});
    Put(hand, 0, a, 1);
    auto target = ai->GetTarget(Type_AIMacro_Target::Enemy, Type_AIMacro_Condition::HPRate, 10000,
                                Type_AIMacro_TargetSelection::HPLower, false, false);
    auto card = ai->GetSkillCard(target, SC::attack, SC::attack, SC::attack, SC::attack, SC::attack);
    ASSERT_TRUE(card);
    // Taken before the message, because the widget is gone afterwards. The shared pointer keeps
    // the data alive, and with it the key to the record.
    const std::shared_ptr<Data_Card> data = card->SkillCard()->CardData();
    Send(ID::Event_Battle_SelectionCard, engine::Payload(data)); // the hand destroys the widget
    // One frame has to pass before the slot is checked for being empty.
    RunFrames(1);
    EXPECT_EQ(hand->ActiveCardList()[0], nullptr);
    EXPECT_EQ(Chosen(ai->GetTarget(*data)), enemy);
    // Records are found by the identity of the card data, not by its content, so two equal cards
    // in a hand can have different targets.
    EXPECT_EQ(ai->GetTarget(Data_Card(*data)), nullptr); // an equal copy is another card
    // The other side's turn end leaves the record alone; only the end of the AI's own side, Ally,
    // clears it.
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(CharacterGroupID::Monster));
    EXPECT_EQ(ai->AISelectionTargetInfo().size(), 1u);
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(CharacterGroupID::Ally));
    EXPECT_TRUE(ai->AISelectionTargetInfo().empty());
    EXPECT_EQ(ai->GetTarget(*data), nullptr);
}

TEST_F(AITest, MoveOrBlankMovesOnlyMergeableCards)
{
    struct Case
    {
        std::vector<std::pair<char, int32_t>> hand; // unit ('a', 'b' or 'w' for a's awaken card) and rank
        AI::SlotType answer;
        std::vector<std::string> after;
    };
    // In the first case b moves aside and the two a cards merge, 1 + 1 = 2. With ranks 3 and 1
    // there is no merge in either order, and equal awaken cards do not merge either, so the hand
    // stays as it was and the answer is Blank. In the last case a's ranks 2 and 1 become a 3,
    // while the a card already at rank 3 is passed over.
    const Case cases[] = {
        {{{'a', 1}, {'b', 1}, {'a', 1}}, AI::SlotType::Move, {"101:2", "201:1"}},
        {{{'a', 3}, {'b', 1}, {'a', 1}}, AI::SlotType::Blank, {"101:3", "201:1", "101:1"}},
        {{{'a', 1}, {'b', 1}, {'a', 3}}, AI::SlotType::Blank, {"101:1", "201:1", "101:3"}},
        {{{'w', 1}, {'b', 1}, {'w', 1}}, AI::SlotType::Blank, {"109:1", "201:1", "109:1"}},
        {{{'a', 2}, {'b', 1}, {'a', 3}, {'a', 1}}, AI::SlotType::Move, {"101:3", "201:1", "101:3"}},
    };
    for (const Case& c : cases)
    {
        BattleCharacter* a = Unit(3, CharacterGroupID::Ally);
        BattleCharacter* b = Unit(4, CharacterGroupID::Ally);
        // No enemies are needed. The graph answers each request with a single step, so the test
        // covers the path from the request through the event and back to the AI.
        AI* ai = MakeAI(
            {a, b}, {},
            R"({"format": 1, "events": {"Play_FillCardSlots": {"steps": [{"call": "FillSlot_MoveOrBlank"}]}}})");
        for (size_t i = 0; i < c.hand.size(); ++i)
        {
            const auto [unit, rank] = c.hand[i];
            Put(hand, static_cast<int32_t>(i), unit == 'b' ? b : a, rank,
                unit == 'w' ? Type_Skill::Awaken : Type_Skill::Active);
        }
        // Collected in a list, so that a second answer to the same request would show as a second
        // entry.
        std::vector<AI::SlotType> answers;
        ai->RequestFillSlot(4,
                            [&answers](AI::SlotType type, int32_t slot, BattleCharacter*, UISkillCard*)
                            {
                                EXPECT_EQ(slot, 4);
                                answers.push_back(type);
                            });
        // The graph has already answered inside RequestFillSlot, so no request is open any more.
        ai->FillSlot_MoveOrBlank(); // a second answer does nothing
        EXPECT_EQ(answers, std::vector<AI::SlotType>{c.answer});
        EXPECT_EQ(Cards(hand), c.after);
        // -1 means that no slot is waiting for an answer.
        EXPECT_EQ(ai->CurrentSlot(), -1);
    }
}

// ---------------------------------------------------------------------------------------------
// Events and the listener

/// Graphs note what they hear through an operation of the test's own.
class GraphEventTest : public CardGraphTest
{
protected:
    // Registered in the constructor, so the operation is there before a test parses a graph that
    // calls it. The two arguments are plain graph values, which lets a note show a missing one
    // too.
    GraphEventTest()
    {
        engine::graph::OperationRegistry::Current().Free(
            "Note",
            std::function<void(std::string, engine::graph::Value, engine::graph::Value)>(
                [this](std::string what, engine::graph::Value a, engine::graph::Value b)
                { notes.push_back(what + "(" + Text(a) + "," + Text(b) + ")"); }),
            {"what", "a", "b"});
    }
    // A missing value becomes "-" and an unexpected type "?", so a wrong argument shows in the
    // compared text instead of stopping the test.
    static std::string Text(const engine::graph::Value& v)
    {
        if (const std::string* s = v.IfString())
            return *s;
        if (const int32_t* i = v.IfInt())
            return std::to_string(*i);
        return v.IsNone() ? "-" : "?";
    }
    /// A graph object noting `events` with their first two arguments.
    engine::GameObject* NotingGraph(const std::string& name, std::initializer_list<const char*> events)
    {
        // Builds one JSON handler per event, with a comma before each but the first. Name and
        // event go in without escaping, so they must hold no quotes or backslashes. For "g" and
        // "SkillStart" the note begins with "g:SkillStart".
        std::string handlers;
        for (const char* event : events)
            handlers += std::string(handlers.empty() ? "" : ",") + "\"" + event +
                        "\": {\"params\": [\"a\", \"b\"], \"steps\": [{\"call\": \"Note\", \"args\": [\"" +
                        name + ":" + event + "\", {\"param\": \"a\"}, {\"param\": \"b\"}]}]}";
        auto parsed =
            engine::graph::GraphLoader::Parse(name, "{\"format\": 1, \"events\": {" + handlers + "}}",
                                              engine::graph::OperationRegistry::Current());
        EXPECT_TRUE(parsed.asset) << parsed.error;
        auto* object = engine::GameObject::Create(name);
        object->AddComponent<engine::graph::GraphRunner>()->SetGraph(parsed.asset);
        object->AddComponent<BoltMacro_Event>();
        return object;
    }
    // Kept in the order of the calls and compared as a whole, so a note too many or out of order
    // fails as well.
    std::vector<std::string> notes;
};

TEST_F(GraphEventTest, EventsCarryTheirArgumentsInOrder)
{
    engine::GameObject* object = NotingGraph("g", {"Play_TeamTurnStart", "CelAnimation_Start",
                                                   "SDAnimation_Event", "Play_FillCardSlots", "SkillStart"});
    auto* events = object->GetComponent<BoltMacro_Event>();
    events->OnPlay_TeamTurnStart(3, 8);
    // The clip name is not passed on to the graph, hence "(-,-)" in the note.
    events->OnCelAnimation_Start("clip");
    events->OnSDAnimation_Event("Skill_1", "hit");
    EXPECT_TRUE(events->OnPlay_FillCardSlots(2).heard);
    // The method is OnSkill_Start but the graph event is "SkillStart", and a null argument arrives
    // as none.
    events->OnSkill_Start(nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"g:Play_TeamTurnStart(3,8)", "g:CelAnimation_Start(-,-)",
                                               "g:SDAnimation_Event(Skill_1,hit)",
                                               "g:Play_FillCardSlots(2,-)", "g:SkillStart(-,-)"}));
}

TEST_F(GraphEventTest, TheListenerRelaysToTheBegunGraphOnly)
{
    BattleCharacter* unit = Unit(3);
    BattleCharacter* sub = Unit(4);
    auto* listener = engine::GameObject::Create("host")->AddComponent<BoltMacro_Listener>();
    listener->SetBoltListener(unit);
    listener->AddSubCharacterAnimationEvent(sub);
    // Both graphs note the same events and differ only in their name prefix, so each note tells
    // which graph heard it.
    const std::initializer_list<const char*> relayed = {"SDAnimation_Start", "SDAnimation_Event",
                                                        "SDAnimation_End", "CelAnimation_End"};
    engine::GameObject* first = NotingGraph("first", relayed);
    engine::GameObject* second = NotingGraph("second", relayed);

    listener->BeginBolt(first);
    listener->BeginBolt(first);  // linked once
    listener->BeginBolt(second); // the first stops hearing the unit
    unit->CallAnimationStart("Skill_1");
    // A sub-character's start and end must leave no note; only its event "hit" gets through.
    sub->CallAnimationStart("Skill_1");
    sub->CallAnimationEvent("Skill_1", "hit");
    sub->CallAnimationEnd("Skill_1");
    // Sent as a battle message, not through a unit, so this also covers the path through
    // OnMessage.
    Send(ID::Event_Battle_CelAnimation_End, engine::Payload(std::string("clip")));
    EXPECT_EQ(notes, (std::vector<std::string>{"second:SDAnimation_Start(Skill_1,-)",
                                               "second:SDAnimation_Event(Skill_1,hit)",
                                               "second:CelAnimation_End(-,-)"}));
    listener->EndBolt();
    EXPECT_FALSE(second->ActiveSelf());
    notes.clear();
    // The unit still calls the listener, whose handlers stay attached; the silence comes from the
    // relay lists, which no longer hold an entry of the graph.
    unit->CallAnimationEvent("Skill_1", "hit");
    unit->CallAnimationEnd("Skill_1");
    EXPECT_TRUE(notes.empty());
}

} // namespace
