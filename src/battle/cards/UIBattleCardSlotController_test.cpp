// The player's action slot bar: slot counts, card, move and blank marks, the hand-over in
// slot order, resets, pauses, and a chosen card the bar cannot take.

#include <gtest/gtest.h>

#include "battle/cards/CardTemplates.h"
#include "battle/cards/CardTestSupport.h"
#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"
#include "records/Msg_BattleSkill.h"
#include "core/TimeManager.h"
#include "core/Type_Condition.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

// Drives the bar by the messages a battle sends and reads the result from the bar's state and from
// the recorder. The recorder is given its ids in the constructor, so a test that counts another
// message has to add it there.
class SlotBarTest : public CardTest
{
protected:
    SlotBarTest()
    {
        RegisterCardTemplates();
        Record({ID::Event_Battle_SeletAllSkillCards_Ready, ID::Event_Battle_SelectAllSkillCards,
                ID::Call_Audio_PlayFX, ID::Call_Battle_SelectionCardReset, ID::Event_Battle_ResetCardList,
                ID::Call_Battle_ShowCardInfo, ID::Response_Battle_GetEmptyCardSlot});
    }
    // A failed ASSERT leaves a test early; this keeps a pause from reaching the next test.
    ~SlotBarTest() override { TimeManager::SetNormal(); }

    /// A bar whose side is made of `units` heroine-side units.
    UIBattleCardSlotController_Valkyrie* Bar(const std::vector<BattleCharacter*>& units)
    {
        // The bar is created before the units are announced, since it learns its side from those
        // messages.
        auto* bar = engine::Templates::Instantiate(PlayerSlotBarTemplate)->GetComponent<UIBattleCardSlotController_Valkyrie>();
        for (BattleCharacter* unit : units)
            Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
        return bar;
    }
    std::vector<BattleCharacter*> Units(size_t n)
    {
        std::vector<BattleCharacter*> units;
        for (size_t i = 0; i < n; ++i)
            units.push_back(Unit(3));
        return units;
    }
    static std::shared_ptr<Data_Card> CardOf(BattleCharacter* unit)
    {
        // Each call makes a new object, so two cards of one unit stay apart when the bar compares
        // pointers. The at(0) throws when the unit has no active skill.
        return std::make_shared<Data_Card>(unit, unit->Data()->GetSkillDataByType(Type_Skill::Active).at(0));
    }
    static void Blank(int32_t slot, bool on)
    {
        // Stands in for a tap on a slot of the player's group 2. An index of -1, which
        // GetEmptySlotIndex gives for a full bar, is ignored by the bar.
        auto blank = std::make_shared<Msg_BattleSelectionBlankCardSlot>();
        blank->GroupID = 2;
        blank->SlotIndex = slot;
        Send(on ? ID::Event_Battle_SelectionBlankSlot_On : ID::Event_Battle_SelectionBlankSlot_Off,
             engine::Payload(blank));
    }
    /// The list of the last hand-over, empty when none came.
    std::vector<std::shared_ptr<Data_Card>> HandedOver() const
    {
        std::vector<std::shared_ptr<Data_Card>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_Battle_SelectAllSkillCards)
                if (auto list = m.data.As<Msg_BattleSeletAllSkillCards>())
                    out = list->SelectionCardList;
        return out;
    }
    size_t Count(ID id) const { return recorder->Count(id); }
};

TEST_F(SlotBarTest, SlotCountsFollowTheLivingUnitsAtTheSidesTurnBegin)
{
    struct Case
    {
        size_t units;
        std::vector<int32_t> selectAdd; // card_select_add of the first units
        int32_t slots;
    };
    // The count is living units plus the condition's extra slots, and it stops at 8: 4 units with
    // 2 extra give 6, 9 units give 8, and 2 units with 5 extra each would be 12 but give 8. An
    // extra of 0 adds nothing.
    for (const Case& c : {Case{4, {}, 4}, Case{4, {2}, 6}, Case{9, {}, 8}, Case{2, {5, 5}, 8}, Case{1, {0}, 1}})
    {
        std::vector<BattleCharacter*> units = Units(c.units);
        for (size_t i = 0; i < c.selectAdd.size(); ++i)
            Conditions(units[i]).Add(Type_Condition::card_select_add, c.selectAdd[i]);
        auto* bar = Bar(units);
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
        EXPECT_EQ(bar->MaxSlotCountNow(), c.slots) << c.units;
        EXPECT_EQ(bar->ActiveSlots().size(), static_cast<size_t>(c.slots)) << c.units;
        // Goes over the authored slots, not the active ones, to catch a dropped slot that is still
        // visible.
        size_t shown = 0;
        for (const auto& slot : bar->CardSlotList)
            shown += slot->GameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<size_t>(c.slots)) << c.units;
        // The old bar has to be gone before the next case, or it would listen to that case's
        // messages too.
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
    // One unit in the second case, two in the fourth and one in the fifth make 4; the extra of 0
    // is logged as well.
    EXPECT_EQ(GameLog(LogManager::Tag::CONDITION).size(), 4u); // one line per unit with the condition
}

TEST_F(SlotBarTest, ADeadUnitsSlotStaysUntilTheSidesNextTurn)
{
    std::vector<BattleCharacter*> units = Units(4);
    auto* bar = Bar(units);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(units[1]));
    EXPECT_EQ(bar->ActiveSlots().size(), 4u);
    // The other side's turn must leave the row alone; only the turn of group 2 brings it from 4 to
    // 3.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(8));
    EXPECT_EQ(bar->ActiveSlots().size(), 4u);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    EXPECT_EQ(bar->ActiveSlots().size(), 3u);
}

TEST_F(SlotBarTest, MarksAndTheHandOverInSlotOrder)
{
    struct Case
    {
        const char* what;
        // Steps: 'c' a card, 'm' a move, 'b' blank on at the first empty slot, 'o' blank off
        // at slot 0.
        const char* steps;
        std::vector<size_t> cards; // the hand-over as indices of the cards chosen
    };
    // In bcocb the blank marks slot 0, card 0 goes to slot 1, slot 0 is freed, card 1 takes it and
    // the last blank marks slot 2. The slots then read card 1, card 0, blank, which gives 1, 0.
    // The blanks and the move hand over nothing.
    for (const Case& c : {Case{"card, move and blank", "cmb", {0}}, Case{"all blank", "bbb", {}},
                          Case{"a card into a freed earlier slot plays first", "bcocb", {1, 0}}})
    {
        recorder->Clear();
        std::vector<BattleCharacter*> units = Units(3);
        auto* bar = Bar(units);
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
        std::vector<std::shared_ptr<Data_Card>> chosen;
        for (const char* step = c.steps; *step != '\0'; ++step)
        {
            // Checked before each step including the last, so the ready message may only come from
            // the step that fills the third slot.
            EXPECT_EQ(Count(ID::Event_Battle_SeletAllSkillCards_Ready), 0u) << c.what;
            switch (*step)
            {
            case 'c':
                chosen.push_back(CardOf(units[chosen.size() % units.size()]));
                Send(ID::Event_Battle_SelectionCard, engine::Payload(chosen.back()));
                break;
            case 'm': Send(ID::Event_Battle_MoveCard, engine::Payload(2)); break;
            case 'b': Blank(bar->GetEmptySlotIndex(), true); break;
            case 'o': Blank(0, false); break;
            default: break;
            }
        }
        EXPECT_EQ(Count(ID::Event_Battle_SeletAllSkillCards_Ready), 1u) << c.what;
        // The two waits enclose the delay: nothing is handed over after 25 frames, and the list is
        // there by frame 35.
        RunFrames(25); // under 0.5 s
        EXPECT_EQ(Count(ID::Event_Battle_SelectAllSkillCards), 0u) << c.what;
        RunFrames(10);
        ASSERT_EQ(Count(ID::Event_Battle_SelectAllSkillCards), 1u) << c.what;
        std::vector<std::shared_ptr<Data_Card>> expected;
        for (size_t index : c.cards)
            expected.push_back(chosen[index]);
        EXPECT_EQ(HandedOver(), expected) << c.what;
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
}

TEST_F(SlotBarTest, SlotTapsBlankMarksAndTheResetButton)
{
    std::vector<BattleCharacter*> units = Units(3);
    auto* bar = Bar(units);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    RunFrames(1);
    UIBattleCardSlot_Valkyrie* first = bar->ActiveSlots()[0].Get();
    first->OnClick();
    RunFrames(1);
    EXPECT_TRUE(first->UnselectionShown());
    EXPECT_TRUE(bar->ResetButtonEnable());
    first->OnClick(); // a second tap gives the blank up; the bar is empty again
    RunFrames(1);
    EXPECT_FALSE(first->UnselectionShown());
    EXPECT_TRUE(first->Empty());
    EXPECT_FALSE(bar->ResetButtonEnable());
    EXPECT_FALSE(bar->ResetButton->ActiveSelf());

    // A card and a move fill two of the three slots. One stays empty, so no hand-over starts while
    // the taps are tried.
    Send(ID::Event_Battle_SelectionCard, engine::Payload(CardOf(units[0])));
    Send(ID::Event_Battle_MoveCard, engine::Payload(2));
    first->OnClick(); // a card: nothing
    bar->ActiveSlots()[1]->OnClick(); // a move: nothing
    RunFrames(1);
    EXPECT_FALSE(first->UnselectionShown());
    EXPECT_FALSE(bar->ActiveSlots()[1]->UnselectionShown());
    ASSERT_NE(first->CardUI(), nullptr);
    EXPECT_EQ(first->CardUI()->CardData(), first->CardData());
}

TEST_F(SlotBarTest, AResetOnlyPlaysItsSoundWhileFullActingOrAutomatic)
{
    struct Case
    {
        const char* what;
        int state; // 0 choosing, 1 full, 2 acting, 3 automatic
        size_t resets;
    };
    // Two units give two slots. With one card the bar is still choosing; a blank in slot 1 fills
    // it, and then a click is refused, as it is during the action and under auto play.
    for (const Case& c : {Case{"choosing", 0, 1}, Case{"full", 1, 0}, Case{"acting", 2, 0}, Case{"automatic", 3, 0}})
    {
        recorder->Clear();
        std::vector<BattleCharacter*> units = Units(2);
        auto* bar = Bar(units);
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
        Send(ID::Event_Battle_SelectionCard, engine::Payload(CardOf(units[0])));
        if (c.state == 1)
            Blank(1, true);
        else if (c.state == 2)
            Send(ID::Event_Battle_BeginTeamAction, engine::Payload(2));
        else if (c.state == 3)
            Send(ID::Event_Battle_AutoPlay, engine::Payload(true));
        RunFrames(1);
        // Choosing a card and marking a blank play sounds as well. They are let out by the frame
        // above and cleared here, so the one sound counted below belongs to the click.
        recorder->Clear();
        bar->OnClickReset();
        RunFrames(1);
        EXPECT_EQ(Count(ID::Call_Audio_PlayFX), 1u) << c.what;
        EXPECT_EQ(Count(ID::Call_Battle_SelectionCardReset), c.resets) << c.what;
        EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), c.resets) << c.what;
        if (c.resets > 0)
            EXPECT_TRUE(bar->ActiveSlots()[0]->Empty()) << c.what;
        Send(ID::Event_Battle_AutoPlay, engine::Payload(false));
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
}

TEST_F(SlotBarTest, NothingIsHandedOverAndNoInfoOpensWhileThePauseHolds)
{
    std::vector<BattleCharacter*> units = Units(2);
    auto* bar = Bar(units);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(CardOf(units[0])));
    UIBattleCardSlot_Valkyrie* filled = bar->ActiveSlots()[0].Get();
    TimeManager::Pause();
    filled->OnPress();
    Blank(1, true);
    // Far longer than the 35 frames the hand-over needs otherwise. The ready message does not wait
    // for running time; the hand-over and the card info do.
    RunFrames(120);
    EXPECT_EQ(Count(ID::Event_Battle_SeletAllSkillCards_Ready), 1u);
    EXPECT_EQ(Count(ID::Event_Battle_SelectAllSkillCards), 0u);
    EXPECT_EQ(Count(ID::Call_Battle_ShowCardInfo), 0u);
    TimeManager::Resume();
    // The press was never released, so its hold goes on counting after the pause; 40 frames are
    // enough for it and for the hand-over.
    RunFrames(40);
    EXPECT_EQ(Count(ID::Event_Battle_SelectAllSkillCards), 1u);
    EXPECT_EQ(Count(ID::Call_Battle_ShowCardInfo), 1u); // held past 0.2 s of running time
}

TEST_F(SlotBarTest, TargetsOfTheOwnSideAndEmptySlotAnswers)
{
    std::vector<BattleCharacter*> units = Units(2);
    BattleCharacter* monster = Unit(4, CharacterGroupID::Monster);
    auto* bar = Bar(units);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    Send(ID::Event_Battle_SetTarget, engine::Payload(std::make_shared<Msg_BattleTarget>(
                                         8, Msg_BattleTarget::Type::Normal, engine::Ref<BattleCharacter>(monster))));
    // A target in the own group comes second and must not replace the monster.
    Send(ID::Event_Battle_SetTarget, engine::Payload(std::make_shared<Msg_BattleTarget>(
                                         2, Msg_BattleTarget::Type::Normal, engine::Ref<BattleCharacter>(units[0]))));
    EXPECT_EQ(bar->TargetCharacter(), monster);
    auto card = CardOf(units[0]);
    Send(ID::Event_Battle_SelectionCard, engine::Payload(card));
    EXPECT_EQ(card->TargetCharacter.Get(), monster);

    std::vector<int32_t> answers;
    for (int i = 0; i < 2; ++i)
    {
        // Cleared in each round, or the first answer would be collected twice.
        recorder->Clear();
        Send(ID::Request_Battle_GetEmptyCardSlot, engine::Payload(2));
        Send(ID::Request_Battle_GetEmptyCardSlot, engine::Payload(8)); // not this bar's side
        RunFrames(1);
        for (const auto& m : recorder->Messages())
            if (auto answer = m.data.As<Msg_BattleEmptySlot>())
                answers.push_back(answer->EmptySlot);
        Blank(1, true);
    }
    // Slot 0 holds the card, so the first answer is 1; after the blank in slot 1 the bar is full
    // and the answer is -1. A reply to the request for group 8 would show up as extra entries.
    EXPECT_EQ(answers, (std::vector<int32_t>{1, -1}));
}

// A choice the full bar cannot take stays in the hand: the hand asks the bar for its slots
// before it lets the card go, whichever of the two heard the choice first.
TEST_F(SlotBarTest, AChosenCardTheBarCannotTakeStaysInTheHand)
{
    // The order of creation decides which of the two hears a message first, so both orders are
    // run.
    for (bool barFirst : {true, false})
    {
        BattleCharacter* a = Unit(3);
        UIBattleCardController* hand = nullptr;
        UIBattleCardSlotController_Valkyrie* bar = nullptr;
        if (barFirst)
        {
            bar = Bar({a});
            hand = Hand({a});
        }
        else
        {
            hand = Hand({a});
            bar = Bar({a});
        }
        // One unit gives one slot, so the first choice already fills the bar.
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
        UISkillCard* first = Put(hand, 0, a, 1);
        auto firstData = first->CardData();
        UISkillCard* second = Put(hand, 1, a, 3);
        auto secondData = second->CardData();
        Send(ID::Event_Battle_SelectionCard, engine::Payload(firstData));
        EXPECT_EQ(bar->ActiveSlots()[0]->CardData(), firstData) << barFirst;
        EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:3"})) << barFirst;
        Send(ID::Event_Battle_SelectionCard, engine::Payload(secondData));
        EXPECT_EQ(Cards(hand), (std::vector<std::string>{"101:3"})) << barFirst;
        EXPECT_EQ(hand->ActiveCardList()[0]->CardData(), secondData) << barFirst;
        // The log is kept across both rounds: one refused card in the first makes 1, a second one
        // makes 2.
        EXPECT_EQ(log.Count("EmptySlotIndex:-1", engine::LogType::Error), barFirst ? 1u : 2u);
        engine::GameObject::Destroy(&bar->GameObject());
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
}

} // namespace
