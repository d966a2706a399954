// The player's hand: the AI mode setting, the turn-start save and its reset, the all-locked
// notice, the redeal, the revival refill, the tutorial deals and the saved cards' rules.

#include <gtest/gtest.h>

#include "battle/CharacterCondition_Base.h"
#include "battle/cards/CardTestSupport.h"
#include "battle/cards/UIBattleCardController_Ally.h"
#include "battle/cards/graph/BoltMacro_Func_AI.h"
#include "records/Msg_BattleSkill.h"
#include "resources/testing/BundleFolder.h"
#include "core/SaveManager.h"
#include "platform/SecureStorage.h"
#include "model/Data_Skill.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Tutorial.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

// Each test starts with a signed-in user, three harmless AI graphs and a recorder for five
// messages. Tests build their hand with AllyHand, drive it through the message bus as a battle
// would, then read the hand and the recorded counts.
class AllyHandTest : public CardTest
{
protected:
    AllyHandTest()
    {
        // The AI mode is a per-user setting: someone has to be signed in.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user1");
        AssetBundleManager::Instance().Init({});
        // The one event, Other, has no steps, so a bound graph makes no choices of its own. What
        // the tests see in the hand comes from the messages they send.
        const std::string quiet = R"({"format": 1, "events": {"Other": {"steps": []}}})";
        bundles.Write("macro", {{"8_CharacterAIMacro/ai_ally_attack.json", quiet},
                                {"8_CharacterAIMacro/ai_ally_defense.json", quiet},
                                {"8_CharacterAIMacro/ai_ally_balance.json", quiet}});
        Record({ID::Event_Battle_AllyAllCardsLock, ID::Event_Battle_EndedCardReset,
                ID::Event_Battle_ReceiveCardAgainEnd, ID::Call_Battle_NextTurnCheck, ID::Event_Battle_EndedCardIssue});
    }
    // SaveManager is static and outlives the fixture, so the stored mode is removed here. A value
    // left behind would decide which graph the next test's hand binds.
    ~AllyHandTest() override { SaveManager::DeleteKey(SaveManager::Key::InGame_AI); }

    // Units reach the hand through the created-ally message, so the hand must exist before they
    // are sent. UpdateCardCount comes last because the card limit depends on the units that
    // joined: the tests expect 4 cards for two units and 8 for four.
    UIBattleCardController_Ally* AllyHand(const std::vector<BattleCharacter*>& units)
    {
        auto* hand = engine::GameObject::Create("AllyHand")->AddComponent<UIBattleCardController_Ally>();
        hand->BlockRoot = engine::GameObject::Create("BlockRoot");
        hand->SetNonAnimation(true);
        for (BattleCharacter* unit : units)
            Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
        hand->UpdateCardCount();
        return hand;
    }
    size_t Count(ID id) const { return recorder->Count(id); }

    boot_testing::BundleFolder bundles{"gc_cards_ally"};
};

TEST_F(AllyHandTest, TheAIModeSettingBindsItsGraph)
{
    struct Case
    {
        int32_t stored; // -100: nothing stored
        const char* graph;
        size_t errors;
    };
    // A missing setting gives the attack graph silently. 3 and -1 lie just outside the valid 0 to
    // 2 and give the same graph, but with one error each.
    for (const Case& c : {Case{-100, "ai_ally_attack", 0}, Case{0, "ai_ally_attack", 0}, Case{1, "ai_ally_defense", 0},
                          Case{2, "ai_ally_balance", 0}, Case{3, "ai_ally_attack", 1}, Case{-1, "ai_ally_attack", 1}})
    {
        if (c.stored == -100)
            SaveManager::DeleteKey(SaveManager::Key::InGame_AI);
        else
            SaveManager::SetInt(SaveManager::Key::InGame_AI, c.stored);
        // The log keeps growing over the cases, so only the difference from this count belongs to
        // the current one.
        const size_t before = log.Count("is no AI mode", engine::LogType::Error);
        UIBattleCardController_Ally* hand = AllyHand({Unit(3), Unit(4)});
        ASSERT_NE(hand->AIMacro(), nullptr) << c.stored;
        EXPECT_EQ(hand->AIMacro()->GameObject().Name(), c.graph) << c.stored;
        EXPECT_EQ(log.Count("is no AI mode", engine::LogType::Error) - before, c.errors) << c.stored;
        // The default of -100 is no stored value of this branch, so a key that the hand had
        // deleted would fail the comparison too.
        if (c.stored != -100)
            EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::InGame_AI, -100), c.stored); // left as stored
        // The hand listens on the bus. It has to be gone before the next case sends its units, or
        // two hands would react.
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
}

TEST_F(AllyHandTest, ATurnWithAnEmptyOrAllLockedHandSaysSo)
{
    struct Case
    {
        const char* what;
        std::vector<bool> locked; // the hand's cards, locked or not
        size_t notices;
    };
    // An empty hand counts like a locked one, because neither leaves a card to play. A single free
    // card is enough to suppress the notice.
    for (const Case& c : {Case{"empty", {}, 1}, Case{"all locked", {true, true}, 1}, Case{"one free", {true, false}, 0}})
    {
        recorder->Clear();
        BattleCharacter* a = Unit(3);
        UIBattleCardController_Ally* hand = AllyHand({a});
        for (size_t i = 0; i < c.locked.size(); ++i)
        {
            // Ranks 1 and 2 differ, so the two cards of this unit are no equal pair that could
            // merge.
            UISkillCard* card = Put(hand, static_cast<int32_t>(i), a, 1 + static_cast<int32_t>(i));
            if (c.locked[i])
                card->SetLockSkillAttribution({1});
        }
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
        EXPECT_EQ(Count(ID::Event_Battle_AllyAllCardsLock), c.notices) << c.what;
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
}

// Cards are written as skill id and rank, so 101:1 is a rank 1 card of unit a. The two chosen
// cards leave the hand, but their saved copies must still follow the rank changes made before the
// reset.
TEST_F(AllyHandTest, AResetGivesBackTheTurnStartHandWithChangedRanks)
{
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    UIBattleCardController_Ally* hand = AllyHand({a, b});
    Put(hand, 0, a, 1);
    UISkillCard* chosen1 = Put(hand, 1, b, 2);
    UISkillCard* chosen2 = Put(hand, 2, a, 3);
    Put(hand, 3, b, 1, Type_Skill::Awaken);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    ASSERT_EQ(hand->SaveCardList().size(), 4u);
    Send(ID::Event_Battle_SelectionCard, engine::Payload(chosen1->CardData()));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(chosen2->CardData()));
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:1", "209:1"}));
    // Rank changes reach the saved cards by the hand's rule: active cards only, within 1 to 3.
    auto up = std::make_shared<Msg_BattleSkillCardLevelUpDown>();
    up->Character = a;
    up->AddLevel = 1;
    Send(ID::Call_Battle_SkillCardLevelUpDown, engine::Payload(up));
    auto down = std::make_shared<Msg_BattleSkillCardLevelUpDown>();
    down->Character = b;
    down->AddLevel = -5;
    // In the saved hand, a's cards go from 1 to 2 and from 3 to 4, held at 3. b's active card goes
    // from 2 to -3, held at 1, and the awakening card stays at 1. The order is that of the turn
    // start.
    Send(ID::Call_Battle_SkillCardLevelUpDown, engine::Payload(down));
    RunFrames(1);

    Send(ID::Call_Battle_SelectionCardReset);
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:2", "201:1", "101:3", "209:1"}));
    RunFrames(28); // (4 + 1) × 0.1 s is 30 frames
    EXPECT_EQ(Count(ID::Event_Battle_EndedCardReset), 0u);
    // This makes 33 frames in all, three past the 30 of the reset, so the end message must have
    // come exactly once.
    RunFrames(5);
    EXPECT_EQ(Count(ID::Event_Battle_EndedCardReset), 1u);
}

// Saved cards take their locks from the very card they were copied from, wherever it stands
// after the choices of the turn, never from the card that now holds their position.
TEST_F(AllyHandTest, SavedCardsTakeLocksFromTheirOwnCard)
{
    tables.Set<Table_Condition_info>("condition_enum_name,condition_type,immun_condition,block_condition_skill_type\n"
                                     "block_attack,2,0,1\n");
    tables.Load();
    BattleCharacter* a = Unit(3);
    // Same kind of unit as a, so both cards have the same skill and rank. Only the owner tells
    // them apart, and a match by skill would lock the wrong copy.
    BattleCharacter* c = Unit(3);
    UIBattleCardController_Ally* hand = AllyHand({a, c});
    UISkillCard* chosen = Put(hand, 0, a, 1);
    Put(hand, 1, c, 1);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(chosen->CardData()));
    auto condition = std::make_shared<CharacterCondition_Base>(
        "block_attack", nullptr, Table_Manager::Instance().GetDataList<Table_Condition_info>().front(),
        Type_ConditionGroup::None, c, c, false, false);
    // The condition arrives after the save and after a's card has left the hand, so the lock has
    // to be carried over to the saved copy of c's card at index 1.
    Send(ID::Event_Battle_ConditionAppy, engine::Payload(condition));
    ASSERT_EQ(hand->SaveCardList().size(), 2u);
    EXPECT_EQ(hand->SaveCardList()[0]->Character.Get(), a);
    EXPECT_TRUE(hand->SaveCardList()[0]->LockSkillAttributionList.empty());
    EXPECT_EQ(hand->SaveCardList()[1]->LockSkillAttributionList, std::vector<int32_t>{1});
    Send(ID::Event_Battle_ConditionUnapplied, engine::Payload(condition));
    EXPECT_TRUE(hand->SaveCardList()[1]->LockSkillAttributionList.empty());
}

// Four units allow eight cards. The hand holds six rank 3 cards and two awakening cards, and a
// redeal may replace only the six.
TEST_F(AllyHandTest, ARedealKeepsTheAwakeningCardsAndEndsFull)
{
    std::vector<BattleCharacter*> units{Unit(3), Unit(4), Unit(6), Unit(6)};
    UIBattleCardController_Ally* hand = AllyHand(units);
    for (int32_t i = 0; i < 6; ++i)
        Put(hand, i, units[static_cast<size_t>(i % 2)], 3); // rank 3: nothing merges
    UISkillCard* awakenA = Put(hand, 6, units[0], 1, Type_Skill::Awaken);
    UISkillCard* awakenB = Put(hand, 7, units[1], 1, Type_Skill::Awaken);
    // The card data is held here because the comparison below is by identity: an equal but newly
    // dealt awakening card would not pass.
    const auto keptA = awakenA->CardData();
    const auto keptB = awakenB->CardData();
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    // Eight cards less the two awakening ones.
    EXPECT_EQ(hand->BeginCardCount(), 6);
    recorder->Clear();
    Send(ID::Call_Battle_ReceiveCardAgain);
    RunFrames(2);
    size_t cards = 0;
    bool hasA = false;
    bool hasB = false;
    for (const auto& entry : hand->ActiveCardList())
        if (entry)
        {
            ++cards;
            hasA = hasA || entry->CardData() == keptA;
            hasB = hasB || entry->CardData() == keptB;
        }
    EXPECT_EQ(cards, 8u);
    EXPECT_TRUE(hasA && hasB);
    EXPECT_EQ(Count(ID::Event_Battle_ReceiveCardAgainEnd), 1u);
    EXPECT_EQ(hand->SaveCardList().size(), 8u);
    EXPECT_EQ(Count(ID::Call_Battle_NextTurnCheck), 0u); // inside the turn: no request
}

TEST_F(AllyHandTest, ARevivedUnitResetsTheWeightsAndRefills)
{
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    UIBattleCardController_Ally* hand = AllyHand({a});
    // Any weight other than 1000 would do here; it makes the reset visible.
    for (const auto& rate : hand->CardRates())
        rate->Rate = 250000;
    // The unit has to join the hand before its revival is announced, so that the reset and the new
    // limit include it.
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(b));
    Send(ID::Event_Battle_RevivalValkyrie_Stage, BattleCharacter::ToPayload(b));
    RunFrames(2);
    ASSERT_EQ(hand->CardRates().size(), 2u);
    for (const auto& rate : hand->CardRates())
        EXPECT_EQ(rate->Rate, 1000);
    EXPECT_EQ(hand->MaxSkillCardCount(), 4);
    EXPECT_EQ(Cards(hand).size(), 4u); // filled to the new limit: a merged card still takes a place
    // The deal ended outside a turn: the hand asks for the next one.
    EXPECT_EQ(Count(ID::Call_Battle_NextTurnCheck), 1u);
}

// The four units would allow eight cards, but the script yields three. The deal must therefore end
// because its queue is empty, not because the hand is full, and still report its end once and
// release the input.
TEST_F(AllyHandTest, TheTutorialDealRunsDryWithoutFailing)
{
    tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n1,2,stage2_loading\n");
    tables.Load();
    SetTutorialStep(1);
    // Only the unit of model id 3 exists: the script holds three of its cards.
    BattleCharacter* three = Unit(3);
    UIBattleCardController_Ally* hand = AllyHand({three, Unit(4), Unit(5), Unit(6)});
    hand->CreateFristCard();
    RunFrames(2);
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:3"})); // three rank-1 cards merged
    EXPECT_EQ(Count(ID::Event_Battle_EndedCardIssue), 1u);
    EXPECT_FALSE(hand->InputBlockShown());
}

} // namespace
