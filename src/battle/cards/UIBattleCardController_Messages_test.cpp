// The hand's messages: automatic selection through the AI graphs against a fixture slot bar,
// the AI graph binding, a dead unit's cards and the log lines.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/CharacterCondition_Base.h"
#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "records/Msg_BattleSkill.h"
#include "resources/testing/BundleFolder.h"
#include "buildpaths/BuildPaths.h"
#include "model/Data_Skill.h"
#include "tables/Table_Condition_info.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

/// A row of action slots on the bus, until the slot bars exist: answers the empty-slot
/// request of its side and takes the side's chosen cards and blanks.
class FixtureSlotBar : public MessageListener
{
public:
    int32_t GroupID = 2;
    // Four slots, one flag each. The tests reset them between cases, since a full row takes
    // nothing more.
    std::vector<bool> Filled = std::vector<bool>(4, false);
    // The frame in which each slot was taken, by a card or by a blank, so its size is the number
    // of slots filled.
    std::vector<int64_t> ChoiceFrames;

    // Closes the loop of automatic selection: the hand asks for an empty slot, gets its index, and
    // its card or blank then fills a slot here, so that the next request finds another one.
    // Requests and choices of another group are ignored.
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == ID::Request_Battle_GetEmptyCardSlot && data.ValueOr<int32_t>(-1) == GroupID)
        {
            auto answer = std::make_shared<Msg_BattleEmptySlot>();
            answer->CheckGroupID = GroupID;
            answer->EmptySlot = EmptySlot();
            SendMessage(ID::Response_Battle_GetEmptyCardSlot, engine::Payload(answer));
        }
        else if (msgID == ID::Event_Battle_SelectionCard)
        {
            auto card = data.As<Data_Card>();
            // The card message names no slot, so the card goes to the first empty one. With a full
            // row, EmptySlot gives -1 and the card is ignored, which keeps Take within range.
            if (card && card->Character && card->Character->GroupID == GroupID && EmptySlot() >= 0)
                Take(EmptySlot());
        }
        else if (msgID == ID::Event_Battle_SelectionBlankSlot_On)
        {
            // A blank names its own slot, so the index is checked at both ends before the cast; a
            // negative one would turn into a huge size_t.
            auto blank = data.As<Msg_BattleSelectionBlankCardSlot>();
            if (blank && blank->GroupID == GroupID && blank->SlotIndex >= 0 &&
                static_cast<size_t>(blank->SlotIndex) < Filled.size())
                Take(blank->SlotIndex);
        }
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        for (ID id : {ID::Request_Battle_GetEmptyCardSlot, ID::Event_Battle_SelectionCard,
                      ID::Event_Battle_SelectionBlankSlot_On})
            AddListener(id);
    }

private:
    // The lowest free index, for example 2 when slots 0 and 1 are filled. A full row gives -1,
    // which also goes out unchanged in the answer to the hand.
    int32_t EmptySlot() const
    {
        for (size_t i = 0; i < Filled.size(); ++i)
            if (!Filled[i])
                return static_cast<int32_t>(i);
        return -1;
    }
    // Does not check the index itself: both callers pass one that is already known to be in range.
    void Take(int32_t slot)
    {
        Filled[static_cast<size_t>(slot)] = true;
        ChoiceFrames.push_back(engine::Time::FrameCount());
    }
};

// Reads a graph from the source tree, so the tests run the real content and not a copy of it. A
// file that cannot be opened gives an empty string and raises nothing here.
std::string ContentGraph(const std::string& name)
{
    std::ifstream file(std::string(GC_SOURCE_DIR) + "/content/graphs/8_CharacterAIMacro/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class CardHandMessagesTest : public CardTest
{
protected:
    CardHandMessagesTest()
    {
        AssetBundleManager::Instance().Init({});
        std::map<std::string, std::string> graphs;
        for (const char* name : {"ai_ally_attack", "ai_ally_defense", "ai_ally_balance", "ai_enemy_card_1",
                                 "ai_phase_normal", "ai_phase_boss"})
            graphs["8_CharacterAIMacro/" + std::string(name) + ".json"] = ContentGraph(name);
        // Handles the request but ends after 0.05 s without a choice.
        graphs["8_CharacterAIMacro/ai_silent.json"] =
            R"({"format": 1, "events": {"Play_FillCardSlots": {"steps": [{"wait": {"seconds": 0.05}}]}}})";
        // Has no handler for the request at all.
        graphs["8_CharacterAIMacro/ai_deaf.json"] = R"({"format": 1, "events": {"Other": {"steps": []}}})";
        graphs["8_CharacterAIMacro/ai_stuck.json"] =
            R"({"format": 1, "events": {"Play_FillCardSlots": {"steps": [{"wait": {"event": "never"}}]}}})";
        // Waits one frame a million times. Unlike the stuck graph it stays busy, but it cannot
        // finish within the 157 frames its test runs.
        graphs["8_CharacterAIMacro/ai_spinning.json"] = R"({"format": 1, "events": {"Play_FillCardSlots": {"steps": [
            {"repeat": 1000000, "do": [{"wait": {"frames": 1}}]}]}}})";
        bundles.Write("macro", graphs);
        bar = engine::GameObject::Create("SlotBar")->AddComponent<FixtureSlotBar>();
    }

    /// Four heroine-side units of kind `id` with a full hand, against two monsters.
    UIBattleCardController* PlayerHand(int32_t id = 3)
    {
        std::vector<BattleCharacter*> own;
        for (int i = 0; i < 4; ++i)
            own.push_back(Unit(id));
        // Kept in the fixture so that a test can check which targets the graph chose.
        enemies = {Unit(3, CharacterGroupID::Monster), Unit(4, CharacterGroupID::Monster)};
        std::vector<BattleCharacter*> all = own;
        all.insert(all.end(), enemies.begin(), enemies.end());
        UIBattleCardController* hand = Hand(own);
        // The hand owns only its four units, while the registry also holds the monsters, from
        // which the graph picks its targets.
        hand->CharacterController = Registry(all);
        hand->CreateFristCard();
        return hand;
    }
    std::vector<std::string> SlotLines() const
    {
        std::vector<std::string> lines;
        // The line that opens the selection has the same tag but no slot, so this filter leaves
        // just one line for each slot.
        for (const std::string& line : GameLog(LogManager::Tag::CARD_SELECTION))
            if (line.find("슬롯:") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    boot_testing::BundleFolder bundles{"gc_cards_macro"};
    FixtureSlotBar* bar = nullptr;
    std::vector<BattleCharacter*> enemies;
};

TEST_F(CardHandMessagesTest, TheAttackGraphFillsFourSlotsAThirdOfASecondApart)
{
    Record({ID::Event_Battle_SelectionCard});
    UIBattleCardController* hand = PlayerHand();
    hand->SetAIMacro("ai_ally_attack");
    ASSERT_NE(hand->AIMacro(), nullptr);
    // Binding alone leaves the graph's object inactive; the selection has to wake it.
    EXPECT_FALSE(hand->AIMacro()->GameObject().ActiveSelf());
    hand->SetEnableAutoPlay(true);
    EXPECT_TRUE(hand->InputBlockShown());
    hand->StartAutoSelect();
    // Three seconds. Four choices with gaps of at most 21 frames need 63 frames after the first,
    // so a fifth choice would have time to show up.
    RunFrames(180);

    ASSERT_EQ(bar->ChoiceFrames.size(), 4u);
    for (size_t i = 1; i < bar->ChoiceFrames.size(); ++i)
    {
        const int64_t gap = bar->ChoiceFrames[i] - bar->ChoiceFrames[i - 1];
        EXPECT_GE(gap, 18) << i; // 0.3 s at 60 frames a second, and the bus's frames
        EXPECT_LE(gap, 21) << i;
    }
    // Four card messages for four filled slots mean that none of them was left blank.
    ASSERT_EQ(recorder->Count(ID::Event_Battle_SelectionCard), 4u);
    for (const auto& message : recorder->Messages())
    {
        auto card = message.data.As<Data_Card>();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->TargetCharacter == enemies[0] || card->TargetCharacter == enemies[1]);
    }
    EXPECT_EQ(GameLog(LogManager::Tag::CARD_SELECTION).front(), "CARD_SELECTION\t아군 카드선택 시작");
    const auto lines = SlotLines();
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with("CARD_SELECTION\t아군 슬롯:" + std::to_string(i) +
                                         " 카드선택 스킬ID:101 카드랭크:"))
            << lines[i];
    EXPECT_TRUE(lines[0].ends_with(" 조건:attack")) << lines[0];
    EXPECT_EQ(Cards(hand).size(), 4u); // the chosen cards left the hand
}

TEST_F(CardHandMessagesTest, SwitchingAutomaticSelectionOffStopsTheLoop)
{
    UIBattleCardController* hand = PlayerHand();
    hand->SetAIMacro("ai_ally_attack");
    hand->SetEnableAutoPlay(true);
    hand->StartAutoSelect();
    // About 0.42 s, longer than one gap of 18 to 21 frames but far too short for four choices.
    RunFrames(25); // the first choice and the request after it
    ASSERT_GE(bar->ChoiceFrames.size(), 1u);
    hand->SetEnableAutoPlay(false);
    const size_t made = bar->ChoiceFrames.size();
    RunFrames(120);
    // A choice already under way at the switch may still arrive, so one more is accepted. In 120
    // frames a running loop would have filled the row.
    EXPECT_LE(bar->ChoiceFrames.size(), made + 1);
    EXPECT_LT(bar->ChoiceFrames.size(), 4u);
}

// A turn must not hang on a missing choice: all four slots are filled with blanks. Without a graph
// there is one error for the whole turn; with a graph that does not answer there is one for each
// slot.
TEST_F(CardHandMessagesTest, WithoutAnAnswerTheSlotsStayBlankAndTheTurnPasses)
{
    struct Case
    {
        const char* graph; // none: no graph bound
        const char* error;
        size_t errors;
    };
    for (const Case& c : {Case{nullptr, "AI ERROR!!", 1}, Case{"ai_silent", "AI FillSlot NO ANSWER!!", 4},
                          Case{"ai_deaf", "AI FillSlot NO ANSWER!!", 4}})
    {
        // The bar is shared by the cases. Still full from the last one, it would leave the next
        // hand no slot to fill.
        bar->Filled.assign(4, false);
        bar->ChoiceFrames.clear();
        UIBattleCardController* hand = PlayerHand();
        if (c.graph != nullptr)
            hand->SetAIMacro(c.graph);
        // Cleared after the binding, so that only errors of the selection are counted.
        log.Clear();
        hand->SetEnableAutoPlay(true);
        hand->StartAutoSelect();
        RunFrames(180);
        EXPECT_EQ(bar->ChoiceFrames.size(), 4u) << (c.graph ? c.graph : "none");
        EXPECT_EQ(log.Count(c.error, engine::LogType::Error), c.errors) << (c.graph ? c.graph : "none");
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
    const auto lines = SlotLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "CARD_SELECTION\t아군 슬롯:0 빈칸");
}

// Fault: an AI graph whose flow waits on an event nobody raises, or loops on frame waits,
// made no choice at all and logged nothing; each request is now answered blank after its bound.
TEST_F(CardHandMessagesTest, AGraphThatNeverAnswersIsAnsweredBlankByItsWatchdog)
{
    for (const char* graph : {"ai_stuck", "ai_spinning"})
    {
        SCOPED_TRACE(graph);
        bar->Filled.assign(4, false);
        bar->ChoiceFrames.clear();
        UIBattleCardController* hand = PlayerHand();
        hand->SetAIMacro(graph);
        log.Clear();
        hand->SetEnableAutoPlay(true);
        hand->StartAutoSelect();
        // 29 frames of a third of a second are about 9.7 s. Up to here the hand must keep waiting,
        // without a blank or an error.
        RunFrames(29, 1.0 / 3.0); // under the bound
        EXPECT_TRUE(bar->ChoiceFrames.empty());
        EXPECT_EQ(log.Count("gave no answer", engine::LogType::Error), 0u);
        // 32 frames are about 10.7 s for each of the four requests. They run one after another,
        // since the next slot is asked for only once the last is filled.
        RunFrames(4 * 32, 1.0 / 3.0); // four requests, each past its bound
        EXPECT_EQ(bar->ChoiceFrames.size(), 4u);
        EXPECT_EQ(log.Count(std::string("AI graph \"") + graph + "\" flow \"Play_FillCardSlots\" gave no answer",
                            engine::LogType::Error),
                  4u);
        EXPECT_EQ(log.Count("NO ANSWER", engine::LogType::Error), 0u); // one line a request
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
}

// The number in the error is the hand's group. The monster side (8) falls back to its default
// graph, while the player's side (2) logs the same error and stays without one.
TEST_F(CardHandMessagesTest, AMonsterPhaseWithoutAGraphNameBindsTheDefault)
{
    UIBattleCardController* hand = Hand({Unit(3, CharacterGroupID::Monster)});
    log.Clear();
    hand->SetAIMacro(hand->GetPhaseMonsterAIMacroFileName(1));
    EXPECT_EQ(log.Count("AIMacro EMPTY!! : 8", engine::LogType::Error), 1u);
    ASSERT_NE(hand->AIMacro(), nullptr);
    EXPECT_EQ(hand->AIMacro()->GameObject().Name(), "ai_enemy_card_1");

    UIBattleCardController* player = Hand({Unit(3)});
    player->SetAIMacro("");
    EXPECT_EQ(log.Count("AIMacro EMPTY!! : 2", engine::LogType::Error), 1u);
    EXPECT_EQ(player->AIMacro(), nullptr);
}

// Asks each graph directly, without the hand's selection loop or the slot bar, so that a graph
// that answers twice is caught as well as one that does not answer.
TEST_F(CardHandMessagesTest, EveryContentGraphAnswersASlotOnce)
{
    for (const char* name : {"ai_ally_attack", "ai_ally_defense", "ai_ally_balance", "ai_enemy_card_1",
                             "ai_phase_normal", "ai_phase_boss"})
    {
        UIBattleCardController* hand = PlayerHand(6); // recovery and attack cards
        hand->SetAIMacro(name);
        ASSERT_NE(hand->AIMacro(), nullptr) << name;
        // A bound graph is inactive until a selection starts. None starts here, so the test
        // activates it.
        hand->AIMacro()->GameObject().SetActive(true);
        int answers = 0;
        hand->AIMacro()->RequestFillSlot(0, [&answers](BoltMacro_Func_AI::SlotType, int32_t, BattleCharacter*,
                                                       UISkillCard*) { ++answers; });
        RunFrames(2);
        EXPECT_EQ(answers, 1) << name;
        engine::GameObject::Destroy(&hand->GameObject());
    }
}

TEST_F(CardHandMessagesTest, ADeadUnitsCardsLeaveAndTheHandRefillsToTheNewLimit)
{
    std::vector<BattleCharacter*> units;
    for (int i = 0; i < 4; ++i)
        units.push_back(Unit(3));
    UIBattleCardController* hand = Hand(units);
    // The owner of each card by position. Unit 0 holds three of the eight, and no two neighbours
    // share an owner. Its death leaves five cards, owned by 1, 2, 3, 1 and 2, and the limit for
    // three units is six, so one card has to be dealt.
    const int order[] = {0, 1, 0, 2, 0, 3, 1, 2};
    for (int i = 0; i < 8; ++i)
        Put(hand, i, units[static_cast<size_t>(order[i])], 1);
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(units[0]));
    RunFrames(2);
    EXPECT_EQ(hand->MaxSkillCardCount(), 6);
    EXPECT_EQ(Cards(hand).size(), 6u);
    for (const auto& card : hand->ActiveCardList())
        EXPECT_TRUE(!card || card->Character() != units[0]);
    // The dead unit must leave the weights too, or a later deal could draw its cards again.
    for (const auto& rate : hand->CardRates())
        EXPECT_NE(rate->Character.Get(), units[0]);
}

// A lock depends on the conditions in force and not on when a card arrived: it covers cards
// already held and cards dealt while it lasts, and spares those of other units.
TEST_F(CardHandMessagesTest, ALockingConditionLocksCardsInHandAndDealtLater)
{
    tables.Set<Table_Condition_info>(
        "condition_enum_name,condition_type,immun_condition,block_condition_skill_type\n"
        "block_attack,2,0,1\n");
    tables.Load();
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    UIBattleCardController* hand = Hand({a, b});
    UISkillCard* held = Put(hand, 0, a, 1);
    UISkillCard* other = Put(hand, 1, b, 1);
    auto condition = std::make_shared<CharacterCondition_Base>(
        "block_attack", nullptr, Table_Manager::Instance().GetDataList<Table_Condition_info>().front(),
        Type_ConditionGroup::None, a, a, false, false);
    // Checks that the table's blocked type was read. With an empty list the lock checks below
    // would fail for a different reason.
    ASSERT_EQ(condition->BlockSkillTypeList(), std::vector<int32_t>{1});
    Send(ID::Event_Battle_ConditionAppy, engine::Payload(condition));
    EXPECT_TRUE(held->IsLock());
    EXPECT_FALSE(other->IsLock());
    UISkillCard* later = Put(hand, 2, a, 3);
    EXPECT_TRUE(later->IsLock());
    Send(ID::Event_Battle_ConditionUnapplied, engine::Payload(condition));
    EXPECT_FALSE(held->IsLock());
    EXPECT_FALSE(later->IsLock());
    // Dealt after the condition ended, so nothing of the lock may linger for new cards of this
    // unit.
    EXPECT_FALSE(Put(hand, 3, a, 1)->IsLock());
}

TEST_F(CardHandMessagesTest, TheCardListAnswerAndTheTurnLines)
{
    Record({ID::Response_Battle_CardList});
    UIBattleCardController* hand = PlayerHand();
    Send(ID::Requset_Battle_CardList);
    ASSERT_EQ(recorder->Count(ID::Response_Battle_CardList), 1u);
    auto list = recorder->Messages()[0].data.As<Msg_BattleCardList>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GroupID, 2);
    EXPECT_EQ(list->CardList.size(), 8u);
    // The same card object as in the hand, not a copy of it.
    EXPECT_EQ(list->CardList[0], hand->ActiveCardList()[0]);

    Send(ID::Event_Battle_BeginCardIssue, engine::Payload(CharacterGroupID::Monster));
    EXPECT_EQ(
        GameLog(LogManager::Tag::TURN),
        std::vector<std::string>{"TURN\t아군 카드 발급 --------------------------------------------------"});
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(CharacterGroupID::Ally));
    EXPECT_TRUE(hand->TurnPlay());
    EXPECT_FALSE(hand->TurnAction());
    // The death of the last monster ends the turn for this hand at once, without a message that
    // the team turn has ended.
    Send(ID::Event_Battle_AllMonsterDead);
    EXPECT_TRUE(hand->AllDead());
    EXPECT_FALSE(hand->TurnPlay());
}

} // namespace
