// Dealing, weights, merging, layout and dragging of a card hand.

#include <gtest/gtest.h>

#include "battle/cards/CardTestSupport.h"
#include "records/Msg_BattleStageReady.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/UIStateInfoManager.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Rates = std::vector<int32_t>;

// Adds what the hand tests share: making several units at once and reading back the cards that
// recorded messages carry.
class CardHandTest : public CardTest
{
protected:
    // Keeps the order of the ids, which sets the order of the hand's units and weights. A repeated
    // id gives separate units that have the same skills.
    std::vector<BattleCharacter*> Units(std::initializer_list<int32_t> ids)
    {
        std::vector<BattleCharacter*> units;
        for (int32_t id : ids)
            units.push_back(Unit(id));
        return units;
    }
    /// The cards carried by the reports of `id`, in order.
    std::vector<std::shared_ptr<Data_Card>> Reports(ID id) const
    {
        // Returns the very card objects that were sent, so a test can tell by pointer which of two
        // equal cards was reported.
        std::vector<std::shared_ptr<Data_Card>> out;
        for (const auto& message : recorder->Messages())
            if (message.id == id)
                out.push_back(message.data.As<Data_Card>());
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Hand limit and deal allowance

TEST_F(CardHandTest, HandLimitAndAllowanceFollowTheUnitsAndTheirConditions)
{
    struct Case
    {
        int32_t units;
        int32_t carry; // card_carry_add on the first unit
        int32_t get;   // card_get_add on the first unit
        int32_t limit;
        int32_t allowance;
    };
    // The limit is two per unit plus the carry bonus, at most 8; the allowance is the unit count
    // plus two plus the get bonus, without that cap. Five units give 10, cut to 8, and an
    // allowance of 7. Two units with carry 3 give 4 + 3 = 7, and four with carry 5 give 13, cut to
    // 8. Two with get 2 give an allowance of 4 + 2 = 6.
    for (const Case& c : {Case{4, 0, 0, 8, 6}, Case{3, 0, 0, 6, 5}, Case{1, 0, 0, 2, 3}, Case{5, 0, 0, 8, 7},
                          Case{2, 3, 0, 7, 4}, Case{2, 0, 2, 4, 6}, Case{4, 5, 0, 8, 6}})
    {
        std::vector<BattleCharacter*> units;
        for (int32_t i = 0; i < c.units; ++i)
            units.push_back(Unit(3));
        // A bonus of zero is not added at all, which keeps the log checked at the end down to the
        // three real bonuses.
        if (c.carry != 0)
            Conditions(units[0]).Add(Type_Condition::card_carry_add, c.carry);
        if (c.get != 0)
            Conditions(units[0]).Add(Type_Condition::card_get_add, c.get);
        UIBattleCardController* hand = Hand(units);
        EXPECT_EQ(hand->MaxSkillCardCount(), c.limit) << c.units << " units, carry " << c.carry;
        EXPECT_EQ(hand->MaxSkillIssueCardCount(), c.allowance) << c.units << " units, get " << c.get;
    }
    // This further unit serves only to read the name that the log lines contain.
    const std::string name = Unit(3)->Data()->Name();
    // One line per bonus, in the order of the table: carry 3, get 2, carry 5.
    EXPECT_EQ(GameLog(LogManager::Tag::CONDITION),
              (std::vector<std::string>{"CONDITION\t" + name + " [카드 소지 개수 증가]: 3",
                                        "CONDITION\t" + name + " [카드 받는 개수 증가]: 2",
                                        "CONDITION\t" + name + " [카드 소지 개수 증가]: 5"}));
}

// ---------------------------------------------------------------------------------------------
// Weights

TEST_F(CardHandTest, WeightUpdateLowersDrawnEntriesOnceAndRaisesTheOthersWithinTheBounds)
{
    struct Case
    {
        int32_t drawnRate;
        int32_t draws; // how often the first entry is drawn in the issue
        int32_t otherRate;
        int32_t drawnAfter;
        int32_t otherAfter;
    };
    // Drawn weights are halved but never fall below 1000: 1000 and 1999 both end at 1000. The
    // others are multiplied by 2.2 and stop at 1000000: 600000 would reach 1320000. In the third
    // case two draws still halve only once, 4000 to 2000. In the last, 1001 x 2.2 = 2202.2 is
    // expected as 2203, so fractions round up.
    for (const Case& c : {Case{1000, 1, 1000, 1000, 2200}, Case{1999, 1, 600000, 1000, 1000000},
                          Case{4000, 2, 500000, 2000, 1000000}, Case{1000000, 1, 1001, 500000, 2203}})
    {
        BattleCharacter* drawn = Unit(3);
        UIBattleCardController* hand = Hand({drawn});
        for (int32_t i = 0; i < c.draws; ++i)
            ASSERT_TRUE(hand->GetRandomCardData());
        hand->AddCharacter(Unit(4)); // joins after the draws: never drawn
        // Weights are set after the draws, so the table's values cannot influence which entry was
        // drawn.
        hand->CardRates()[0]->Rate = c.drawnRate;
        hand->CardRates()[1]->Rate = c.otherRate;
        hand->UpdateCardRate();
        EXPECT_EQ(hand->CardRates()[0]->Rate, c.drawnAfter) << c.drawnRate;
        EXPECT_EQ(hand->CardRates()[1]->Rate, c.otherAfter) << c.otherRate;
        hand->UpdateCardRate(); // the drawn list was cleared: nothing changes
        EXPECT_EQ(hand->CardRates()[0]->Rate, c.drawnAfter);
    }
}

TEST_F(CardHandTest, TheWeightUpdateFollowsTheSidesOwnEndOfIssue)
{
    UIBattleCardController* hand = Hand(Units({3, 4}));
    const auto& rates = hand->CardRates();
    // Equal starting weights leave just two possible results: 5000 for a drawn entry and 22000 for
    // one that was not.
    rates[0]->Rate = rates[1]->Rate = 10000;
    hand->CreateFristCard();
    // The update hangs on the end-of-issue message, which needs frames to arrive after the deal.
    RunFrames(2);
    for (const auto& rate : rates) // drawn: halved; undealt: raised
        EXPECT_TRUE(rate->Rate == 5000 || rate->Rate == 22000) << rate->Rate;
    const int32_t before = rates[0]->Rate;
    // The end of another group's issue must leave this hand's weights as they are.
    Send(ID::Event_Battle_EndedCardIssue, engine::Payload(CharacterGroupID::Monster));
    EXPECT_EQ(rates[0]->Rate, before);
}

// ---------------------------------------------------------------------------------------------
// Draw

TEST_F(CardHandTest, TheRepeatGuardMakesAtMostAHundredAttemptsAndKeepsTheLast)
{
    BattleCharacter* a = Unit(3);
    UIBattleCardController* hand = Hand({a});
    // The hand now ends in two cards of the only skill this unit can draw, so each attempt would
    // make a third in a row.
    Put(hand, 0, a, 1);
    Put(hand, 1, a, 1);
    constexpr uint64_t seed = 77;
    engine::Random::Current().Seed(seed);
    auto card = hand->GetRandomCardData();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SkillData->ID(), 101); // every attempt is rejected; the 100th stands
    // A second generator with the same seed replays the expected attempts: one draw from 0 to
    // 1000, the single entry's weight, for each. If the hand made one attempt more or fewer, the
    // two generators would be out of step and their next values would differ.
    engine::Random reference(seed);
    for (int i = 0; i < UIBattleCardController::DrawAttempts; ++i)
        reference.RangeInclusive(0, 1000);
    EXPECT_EQ(engine::Random::Current().NextUInt64(), reference.NextUInt64());
}

TEST_F(CardHandTest, TheRepeatGuardRedrawsAThirdCardOfOneSkillInARow)
{
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    // With two equally weighted skills a single draw could be right by luck, so forty seeds are
    // tried.
    for (uint64_t seed = 1; seed <= 40; ++seed)
    {
        UIBattleCardController* hand = Hand({a, b});
        Put(hand, 0, a, 1);
        Put(hand, 1, b, 3);
        Put(hand, 2, a, 1);
        // The rank differs from the card before it, yet the guard must still count the two as the
        // same skill.
        Put(hand, 3, a, 2);
        engine::Random::Current().Seed(seed);
        auto first = hand->GetRandomCardData(); // m = 0: the hand ends in two cards of 101
        EXPECT_EQ(first->SkillData->ID(), 201) << seed;
        // Places the drawn card at the end of the hand, so the next draw sees 201 both as the
        // issue's last draw and as the hand's last card.
        hand->CreateCard(4, first, 0.0f, false, true, false);
        // m = 1: the drawn entry and the hand's last card are both 201.
        EXPECT_EQ(hand->GetRandomCardData()->SkillData->ID(), 101) << seed;
        engine::GameObject::Destroy(&hand->GameObject());
    }
}

TEST_F(CardHandTest, TheDrawIncludesBothEndsOfTheWeightSum)
{
    // A weight of 0 first: only a draw of exactly 0 picks it.
    UIBattleCardController* hand = Hand(Units({3, 4}));
    // The weights add up to 1, so a draw is either 0 or 1: 0 picks the first entry and 1 the
    // second.
    hand->CardRates()[0]->Rate = 0;
    hand->CardRates()[1]->Rate = 1;
    int first = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed)
    {
        engine::Random::Current().Seed(seed);
        first += hand->GetRandomCardData()->SkillData->ID() == 101 ? 1 : 0;
    }
    // About 100 of the 200 draws should pick the first entry. Without the upper end each draw
    // would be 0 and the count 200; the wide bounds only have to rule out such extremes. The seeds
    // are fixed, so the count does not vary between runs.
    EXPECT_GT(first, 50);
    EXPECT_LT(first, 150);
}

TEST_F(CardHandTest, OneSeedDealsTheSameHandTwice)
{
    auto deal = [this](uint64_t seed)
    {
        // Seeded before the hand is built, so anything random from then on starts from the same
        // state in both deals.
        engine::Random::Current().Seed(seed);
        UIBattleCardController* hand = Hand(Units({3, 4, 6, 6}));
        hand->CreateFristCard();
        std::vector<std::string> cards = Cards(hand);
        engine::GameObject::Destroy(&hand->GameObject());
        return cards;
    };
    const auto first = deal(1234);
    // Four units have a limit of eight, and places freed by merging are dealt again, so the hand
    // ends full.
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(deal(1234), first);
}

// ---------------------------------------------------------------------------------------------
// Deals

TEST_F(CardHandTest, TwoReadyUnitsGetTheirAwakenCardsFirstInGaugeOrder)
{
    auto units = Units({3, 4});
    UIBattleCardController* hand = Hand(units);
    // The second unit becomes ready first, so its awaken card, 209, must come before 109 although
    // its unit stands later in the list. Weighted cards start only at the third place.
    hand->ReadyAwakenSkill(units[1]);
    hand->ReadyAwakenSkill(units[0]);
    EXPECT_TRUE(hand->IssueCards(false, nullptr));
    const auto& cards = hand->ActiveCardList();
    ASSERT_TRUE(cards[0] && cards[1] && cards[2]);
    EXPECT_EQ(cards[0]->SkillID(), 209);
    EXPECT_EQ(cards[1]->SkillID(), 109);
    EXPECT_EQ(cards[2]->SkillType(), Type_Skill::Active);
}

TEST_F(CardHandTest, ARegularDealOnAFullHandEndsAtOnceAndSaysSo)
{
    Record({ID::Event_Battle_EndedCardIssue});
    BattleCharacter* a = Unit(3);
    UIBattleCardController* hand = Hand({a});
    // One unit has a limit of two, and two rank 3 cards cannot merge, so there is neither a free
    // place nor any way to gain one.
    Put(hand, 0, a, 3);
    Put(hand, 1, a, 3);
    int ended = 0;
    // False means only that no place was free. The callback still runs, and before IssueCards
    // returns: the count is checked without running a frame.
    EXPECT_FALSE(hand->IssueCards(false, [&ended] { ++ended; }));
    EXPECT_EQ(ended, 1);
    RunFrames(1);
    ASSERT_EQ(recorder->Count(ID::Event_Battle_EndedCardIssue), 1u);
    // The payload names the group whose issue ended, by which other listeners can tell the sides
    // apart.
    EXPECT_EQ(recorder->Messages()[0].data.ValueOr<int32_t>(0), CharacterGroupID::Ally);
}

TEST_F(CardHandTest, MergedPlacesAreDealtAgainUntilTheHandIsFull)
{
    // One unit, one skill: [A1, A1] merges to [A2], then [A2, A1] to [A3], then [A3, A1].
    Record({ID::Event_Battle_EndedCardIssue, ID::Event_Battle_IssueSkillCardSum});
    UIBattleCardController* hand = Hand({Unit(3)});
    hand->CreateFristCard();
    // Rank 3 and rank 1 do not merge, so here the hand is full at its limit of two and the passes
    // stop.
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:3", "101:1"}));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_IssueSkillCardSum), 2u);
    // Three passes were needed, but the issue reports its end just once.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndedCardIssue), 1u);
}

TEST_F(CardHandTest, AnAdditionalDealRefusesRegularDealsAndEndsInOne)
{
    Record({ID::Event_Battle_EndedCardIssue});
    auto units = Units({3, 4, 6, 6});
    // Animated, so the additional deal is still running when the calls below are made.
    UIBattleCardController* hand = Hand(units, true);
    hand->ReadyAwakenSkill(units[0]);
    int ended = 0;
    // Asks for two weighted cards. The ready awaken card goes in front of them without using up
    // the number, so places 0 to 2 are filled and place 3 is empty.
    EXPECT_TRUE(hand->IssueAddCards(2, [&ended] { ++ended; }));
    ASSERT_TRUE(hand->ActiveCardList()[2]);
    EXPECT_FALSE(hand->ActiveCardList()[3]); // the awaken card does not count
    EXPECT_EQ(hand->ActiveCardList()[0]->SkillID(), 109);
    // Refused because an additional deal is in progress and force is false.
    EXPECT_FALSE(hand->IssueCards(false, nullptr));
    // Long enough for the additional deal to finish and for the regular deal that follows to fill
    // the hand to 4 x 2 = 8. The two together report a single end of issue.
    RunFrames(120);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Cards(hand).size(), 8u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndedCardIssue), 1u);
}

TEST_F(CardHandTest, AnimatedCardsLandATenthOfASecondApart)
{
    UIBattleCardController* hand = Hand(Units({3, 4}), true);
    // Cards start far to the left of the hand, so one still under way has a smaller x than its
    // place.
    hand->ReadyBeginPos = engine::Vector3{-1000.0f, 0.0f, 0.0f};
    hand->CreateFristCard();
    // A copy of the list, so the two cards checked below stay the ones from the first pass even if
    // the hand changes.
    const auto cards = hand->ActiveCardList();
    // Places are 90 apart, the first at 315 and the second at 225. After 6/60 s the first card
    // stands exactly on its place, while the second has yet to reach its own.
    RunFrames(6, 1.0 / 60.0); // 0.1 s: the first has landed, the second only starts
    EXPECT_FLOAT_EQ(cards[0]->Transform().LocalPosition().x, 315.0f);
    EXPECT_LT(cards[1]->Transform().LocalPosition().x, 225.0f);
    RunFrames(60);
    // Two units have a limit of four; the extra second lets any repeated passes finish too.
    EXPECT_EQ(Cards(hand).size(), 4u);
}

TEST_F(CardHandTest, ASideWithoutActiveSkillsNeverStartsADeal)
{
    Record({ID::Event_Battle_EndedCardIssue});
    // These units bring no active skill, so the hand has no weights to draw from.
    UIBattleCardController* hand = Hand({Unit(5), Unit(5)});
    EXPECT_EQ(hand->GetRandomCardData(), nullptr);
    // Drops what the draw above may have logged, so the count of three belongs to the three deals
    // alone.
    log.Clear();
    hand->CreateFristCard();
    EXPECT_FALSE(hand->IssueCards(false, nullptr));
    EXPECT_FALSE(hand->IssueAddCards(2, nullptr));
    RunFrames(2);
    EXPECT_TRUE(Cards(hand).empty());
    EXPECT_EQ(log.Count("CardRateInfo EMPTY!! : 2"), 3u); // one line per refused deal
    // A refused deal never starts, and so it reports no end either.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndedCardIssue), 0u);
}

// ---------------------------------------------------------------------------------------------
// Merging

TEST_F(CardHandTest, MergePassesFuseEqualNeighboursAndReportTheLaterCard)
{
    struct Case
    {
        std::vector<int32_t> ranks; // cards of unit a's skill, in hand order
        std::vector<std::string> after;
        std::vector<size_t> reported; // hand positions (before the pass) of the reported cards
    };
    // Two neighbours of one unit and skill add their ranks, with 3 as the ceiling and the rest
    // left as a card: 2 + 2 gives 3 and 1. In {2, 2, 1} that remaining 1 then joins the last card
    // to make 2, so positions 1 and 2 are reported. A card already at rank 3 takes no part: in {1,
    // 2, 3, 1} only the first pair merges.
    for (const Case& c : {Case{{1, 1, 1}, {"101:3"}, {1, 2}}, Case{{2, 2}, {"101:3", "101:1"}, {1}},
                          Case{{2, 2, 1}, {"101:3", "101:2"}, {1, 2}}, Case{{3, 3}, {"101:3", "101:3"}, {}},
                          Case{{1, 2, 3, 1}, {"101:3", "101:3", "101:1"}, {1}}})
    {
        recorder->Clear();
        Record({ID::Event_Battle_IssueSkillCardSum, ID::Event_Battle_MoveSkillCardSum});
        BattleCharacter* a = Unit(3);
        UIBattleCardController* hand = Hand({a, a, a, a});
        std::vector<std::shared_ptr<Data_Card>> data;
        // The card data is kept before merging, because the places shift afterwards and the
        // reports are compared with the original cards.
        for (size_t i = 0; i < c.ranks.size(); ++i)
            data.push_back(Put(hand, static_cast<int32_t>(i), a, c.ranks[i])->CardData());
        bool done = false;
        // Without animation the merging is complete when CheckLink returns, so the callback and
        // the hand are checked before a frame runs.
        hand->CheckLink([&done] { done = true; }, false);
        EXPECT_TRUE(done);
        EXPECT_EQ(Cards(hand), c.after);
        RunFrames(1);
        const auto reports = Reports(ID::Event_Battle_IssueSkillCardSum);
        ASSERT_EQ(reports.size(), c.reported.size()) << c.ranks.size();
        for (size_t i = 0; i < reports.size(); ++i)
            EXPECT_EQ(reports[i], data[c.reported[i]]) << "report " << i;
        // These merges count as part of an issue; the move message belongs to merges that a
        // player's move or choice brings about.
        EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveSkillCardSum), 0u);
        engine::GameObject::Destroy(&hand->GameObject());
    }
}

TEST_F(CardHandTest, CardsOfOtherUnitsOrSkillsAndAwakenCardsNeverMerge)
{
    BattleCharacter* a = Unit(3);
    BattleCharacter* a2 = Unit(3);
    BattleCharacter* d = Unit(6);
    UIBattleCardController* hand = Hand({a, a2, d, d});
    Put(hand, 0, a, 1);
    Put(hand, 1, a2, 1); // same skill, another unit
    Put(hand, 2, d, 1, Type_Skill::Active, 0);
    Put(hand, 3, d, 1, Type_Skill::Active, 1);
    // Two equal awaken cards of one unit would meet the rule for active cards, so they show that
    // the skill's type alone rules a merge out.
    Put(hand, 4, a, 1, Type_Skill::Awaken);
    Put(hand, 5, a, 1, Type_Skill::Awaken);
    hand->CheckLink(nullptr, false);
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:1", "101:1", "301:1", "302:1", "109:1", "109:1"}));
}

TEST_F(CardHandTest, AChosenCardLeavesAndTheRestCloseUpAndMergeAsAMove)
{
    Record({ID::Event_Battle_MoveSkillCardSum});
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    UIBattleCardController* hand = Hand({a, b});
    Put(hand, 0, a, 1);
    // The card of b keeps the two cards of a apart; once it is gone they become neighbours.
    UISkillCard* chosen = Put(hand, 1, b, 1);
    Put(hand, 2, a, 1);
    // Closing up turns [A1, B1, A1] into [A1, A1], which merges to A2.
    Send(ID::Event_Battle_SelectionCard, engine::Payload(chosen->CardData()));
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:2"}));
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveSkillCardSum), 1u);
}

TEST_F(CardHandTest, DragEnds)
{
    struct Case
    {
        int32_t to; // where the dragged B card is moved; -1 for nowhere
        std::vector<std::string> after;
        size_t moves;
        size_t sums;
    };
    // The hand is [A, B, A] and B is dragged. Moving it to 2 gives [A, A, B], which merges to [A2,
    // B]; 7 lies past the last card and ends the same way. With -1 nothing moves and nothing
    // merges. For 0 the row lists the order before the merge, and the branch after the drag checks
    // the merged hand.
    for (const Case& c : {Case{2, {"101:2", "201:1"}, 1, 1}, Case{-1, {"101:1", "201:1", "101:1"}, 0, 0},
                          Case{7, {"101:2", "201:1"}, 1, 1}, Case{0, {"201:1", "101:1", "101:1"}, 1, 0}})
    {
        recorder->Clear();
        Record({ID::Event_Battle_MoveCard, ID::Event_Battle_EndCardMove, ID::Event_Battle_MoveSkillCardSum});
        BattleCharacter* a = Unit(3);
        BattleCharacter* b = Unit(4);
        UIBattleCardController* hand = Hand({a, b});
        Put(hand, 0, a, 1);
        UISkillCard* dragged = Put(hand, 1, b, 1);
        Put(hand, 2, a, 1);
        Send(ID::Event_Battle_BeginCardMove, UISkillCard::ToPayload(dragged));
        // The drag has to begin within the message itself, since the move and the release follow
        // without a frame between them.
        ASSERT_EQ(hand->MoveSelectionCard(), dragged);
        if (c.to >= 0)
            hand->MoveCard(1, c.to);
        hand->EndDrag_Normal();
        if (c.to == 0)
        {
            // [B, A, A] merges too: the two A cards stand side by side.
            EXPECT_EQ(Cards(hand), (std::vector<std::string>{"201:1", "101:2"}));
        }
        else
        {
            EXPECT_EQ(Cards(hand), c.after) << c.to;
        }
        EXPECT_EQ(hand->MoveSelectionCard(), nullptr);
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveCard), c.moves) << c.to;
        // The end of the drag is reported even if the card never changed its place.
        EXPECT_EQ(recorder->Count(ID::Event_Battle_EndCardMove), 1u);
        // Moving B to the front brings the two A cards together, so that case reports one merge
        // whatever its row says.
        EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveSkillCardSum), c.to == 0 ? 1u : c.sums);
        engine::GameObject::Destroy(&hand->GameObject());
    }
}

// The dragged card follows the pointer (pointer x mapped onto the 1280-wide UI), changes
// places with the card it passes over, and the release ends the drag with the layout pass.
TEST_F(CardHandTest, TheDraggedCardFollowsThePointerUntilReleased)
{
    Record({ID::Event_Battle_MoveCard, ID::Event_Battle_EndCardMove, ID::Event_Battle_MoveSkillCardSum,
            ID::Call_Audio_PlayFX});
    BattleCharacter* a = Unit(3);
    BattleCharacter* b = Unit(4);
    UIBattleCardController* hand = Hand({a, b});
    Put(hand, 0, a, 1);
    UISkillCard* dragged = Put(hand, 1, b, 1);
    Put(hand, 2, a, 1);
    const float width = static_cast<float>(engine::Application::ScreenWidth());
    // Turns a UI x between -640 and 640 into a pointer x: 225 becomes 865/1280 of the screen
    // width. The hand maps it back, so the test holds at any screen width.
    auto screenX = [width](float uiX) { return (uiX + 640.0f) / 1280.0f * width; };

    // Pressed on the second place, x 225, where the dragged card lies, so the card does not start
    // with an offset to the pointer.
    engine::Input::PushPointerDown({screenX(225.0f), 100.0f});
    RunFrames(1);
    Send(ID::Event_Battle_BeginCardMove, UISkillCard::ToPayload(dragged));
    // Over nobody's box yet: only the dragged card moves.
    engine::Input::PushPointerMove({screenX(180.0f), 100.0f});
    RunFrames(1);
    EXPECT_NEAR(dragged->Transform().LocalPosition().x, 180.0f, 0.01f);
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:1", "201:1", "101:1"}));
    // Over the third card: the two change places, the other card goes to its slot at once.
    engine::Input::PushPointerMove({screenX(130.0f), 100.0f});
    RunFrames(1);
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:1", "101:1", "201:1"}));
    EXPECT_NEAR(dragged->Transform().LocalPosition().x, 130.0f, 0.01f);
    // The card that was passed over has taken the dragged card's old place, while the dragged card
    // stays under the pointer at 130 and not on its own place.
    EXPECT_FLOAT_EQ(hand->ActiveCardList()[1]->Transform().LocalPosition().x, 225.0f);
    RunFrames(1); // the move sound is posted for the next frame; no further change of places
    EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayFX), 1u);
    EXPECT_EQ(hand->MoveSelectionCard(), dragged);

    engine::Input::PushPointerUp({screenX(130.0f), 100.0f});
    RunFrames(2);
    EXPECT_EQ(hand->MoveSelectionCard(), nullptr);
    // The drag left [A, A, B]; merging waits for the release, which then gives [A2, B].
    EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:2", "201:1"}));
    // The pointer moved twice but the order changed once, so one move is reported.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveCard), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndCardMove), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_MoveSkillCardSum), 1u);
}

// A 3v3 match's ready call gives the hand the two teams of the round being played; a round
// the match does not hold gives none, and a 1v1 match its own two teams.
TEST_F(CardHandTest, ThePvPReadyCallPicksTheTeamsOfTheRoundPlayed)
{
    // The first argument becomes the team's Index, the value by which the checks below recognise a
    // team.
    auto ally = [](int32_t i) { return std::make_shared<Data_Team_Valkyrie>(i, "", 0, nullptr, std::vector<int32_t>{}); };
    auto enemy = [](int32_t i)
    { return std::make_shared<Data_Team_Enemy>(i, "", 0, nullptr, false, std::vector<int32_t>{}, 0); };
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    // The match's own teams carry 9, a number that no round's team has, so the result shows which
    // source was used.
    ready->AllyTeamData = ally(9);
    ready->EnemyTeamData = enemy(9);
    for (int32_t i = 0; i < 3; ++i)
    {
        ready->PvP3vs3AllyTeams.push_back(ally(i));
        ready->PvP3vs3EnemyTeams.push_back(enemy(i));
    }
    struct Case
    {
        bool threeVsThree;
        engine::Payload round; // the stored round index, empty when none is stored
        int32_t team;          // the index of both teams picked; -1 for none
    };
    // A stored round picks the entry at that index; with none stored, round 0 is played. 3 and -1
    // lie outside the three teams, so both sides stay null. Without the 3v3 flag the stored round
    // is ignored and the match's own teams, 9, are taken.
    for (const Case& c : {Case{true, engine::Payload(1), 1}, Case{true, engine::Payload(2), 2},
                          Case{true, {}, 0}, Case{true, engine::Payload(3), -1}, Case{true, engine::Payload(-1), -1},
                          Case{false, engine::Payload(1), 9}})
    {
        // The manager is shared by all cases, so the round stored by the case before has to be
        // removed, not merely left unset.
        if (c.round.IsEmpty())
            UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::PvP3vs3_Play);
        else
            UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::PvP3vs3_Play, c.round);
        ready->PvP3vs3 = c.threeVsThree;
        // A new hand for each case: teams picked earlier would otherwise hide a case that should
        // give none.
        UIBattleCardController* hand = Hand({Unit(3)});
        Send(ID::Call_PvPBattle_Ready, engine::Payload(ready));
        if (c.team < 0)
        {
            EXPECT_EQ(hand->AllyTeam(), nullptr);
            EXPECT_EQ(hand->EnemyTeam(), nullptr);
        }
        else
        {
            ASSERT_NE(hand->AllyTeam(), nullptr);
            ASSERT_NE(hand->EnemyTeam(), nullptr);
            EXPECT_EQ(hand->AllyTeam()->Index, c.team);
            EXPECT_EQ(hand->EnemyTeam()->Index, c.team);
        }
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
    // The shared manager outlives this test, so the last round stored must not reach the tests
    // that run after it.
    UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::PvP3vs3_Play);
}

} // namespace
