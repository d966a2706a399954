// The card info window and the ally target popup, built from their templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/cards/CardTestSupport.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "battle/cards/graph/SkillValueManager.h"
#include "battle/cards/info/CardInfoTemplates.h"
#include "battle/cards/info/UIBattleCardInfo.h"
#include "battle/cards/info/UIBattleTargetSelection.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "core/Type_Attribution.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Card.h"
#include "model/Data_Skill.h"
#include "tables/Table_Skill_info.h"

namespace
{

using ID = MessageID;

// Fixture for a window and popup that get no skill value service of their own: a test picks the
// recorded request out of the recorder and answers it by hand, which lets it look at the window
// both before and after the answer.
class CardInfoTest : public cards_testing::CardTest
{
protected:
    CardInfoTest()
    {
        // Skill 601 describes ranks 1 and 3 only.
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,"
                                     "skill_explication\n"
                                     "601,1#1#1,1#1#1,1#1#1,1000,skill_name_601,skill_expl_601_\n");
        tables.Load();
        // A description's key is the table's prefix with the rank appended, so rank 1 reads
        // skill_expl_601_1. There is no skill_expl_601_2 line, and that gap is what makes rank 2
        // the case without a description.
        tables.UseTexts("skill_name_601\tSlash\n"
                        "skill_expl_601_1\tDeals @1@ damage.\n"
                        "skill_expl_601_3\tDeals @1@ damage twice.\n"
                        "ui_ingame_target_select\tPick the heroine.\n");
        RegisterCardInfoTemplates();
        // Show and hide calls are left out of this list on purpose of the checks below: with them
        // unrecorded, the first message after a show is the pick sound.
        Record({ID::Call_Audio_PlayFX, ID::Call_Info_GetInGameSkillValue, ID::Event_Battle_TargetSelection,
                ID::Event_Battle_TargetSelectionClose, ID::Event_Battle_SelectionCard});
    }

    // Builds a card around skill 601 at level 4. The attack of 250 is written to the unit's own
    // model, not to the card, because the window reads it from there when it builds its request.
    std::shared_ptr<Data_Card> CardOf(BattleCharacter* unit, int32_t rank)
    {
        unit->Data()->SetCurrentStat(Type_Attribution::Attack, 250);
        auto skill = std::make_shared<Data_Skill>(unit->Data()->ID(), Type_Skill::Active, 601, 0, 4, unit->Data().get());
        auto card = std::make_shared<Data_Card>(engine::Ref<BattleCharacter>(unit), skill);
        card->Rank = rank;
        return card;
    }
    size_t Count(ID id) const { return recorder->Count(id); }
    // Searches from the newest message back, and returns null if no request was recorded since the
    // last Clear. Callers use that null to tell that the window asked for nothing.
    std::shared_ptr<Msg_BattleGetSkillValue> LastValueRequest() const
    {
        for (auto it = recorder->Messages().rbegin(); it != recorder->Messages().rend(); ++it)
            if (it->id == ID::Call_Info_GetInGameSkillValue)
                return it->data.As<Msg_BattleGetSkillValue>();
        return nullptr;
    }
};

// Walks one window through three shows in a row, so each case also proves that nothing from the
// case before leaks into it.
TEST_F(CardInfoTest, TheWindowOpensOnlyOnceTheSkillValueServiceHasAnswered)
{
    auto* info = engine::Templates::Instantiate(CardInfoTemplate)->GetComponent<UIBattleCardInfo>();
    ASSERT_FALSE(info->Window->ActiveSelf());
    BattleCharacter* unit = Unit(3);

    struct Case
    {
        const char* what;
        int32_t rank;
        // Sends a hide between the request and its answer, to make that answer a late one.
        bool hideBeforeAnswer;
        bool asks;
        bool opens;
    } cases[] = {
        {"a described rank", 1, false, true, true},
        {"a rank without a description", 2, false, false, false},
        {"hidden before the answer came", 3, true, true, false},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        // The first case leaves the window open. Without this hide the later checks for a closed
        // window would fail on that leftover state.
        Send(ID::Call_Battle_HideCardInfo);
        Send(ID::Call_Battle_ShowCardInfo, engine::Payload(CardOf(unit, c.rank)));
        RunFrames(1);
        ASSERT_EQ(Count(ID::Call_Audio_PlayFX), 1u) << c.what;
        EXPECT_EQ(*recorder->Messages().front().data.As<Audio>(), Audio::ingame_card_pick) << c.what;
        EXPECT_EQ(info->SkillName->GetText(), "Slash") << c.what;
        // No picture for the fixture's unit: the image stays hidden.
        EXPECT_FALSE(info->ValkyrieImage->GameObject().ActiveSelf()) << c.what;
        // The request is already out at this point, yet the window must still be closed: only the
        // callback may open it.
        EXPECT_FALSE(info->Window->ActiveSelf()) << c.what;
        const auto request = LastValueRequest();
        ASSERT_EQ(request != nullptr, c.asks) << c.what;
        // Rank 2 ends here, since without a request there is no callback to call.
        if (!request)
            continue;
        EXPECT_EQ(request->CharacterID, unit->Data()->ID()) << c.what;
        EXPECT_EQ(request->SkillID, 601) << c.what;
        EXPECT_EQ(request->SkillLevel, 4) << c.what;
        EXPECT_EQ(request->SkillRank, c.rank) << c.what;
        EXPECT_EQ(request->Attack, 250) << c.what;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Both described ranks begin with these words, and the placeholder must still be
        // unfilled because filling it is the service's work.
        EXPECT_EQ(request->SkillExplicationInfo.Text.rfind("Deals @1@ damage", 0), 0u) << c.what;
        // The hide raises the window's request count past the number the callback holds. Counting
        // from zero, the third case hides at 4, asks with 5 and hides again at 6, so the answer
        // for 5 is ignored.
        if (c.hideBeforeAnswer)
            Send(ID::Call_Battle_HideCardInfo);
        request->Callback("Deals 120 damage.");
        EXPECT_EQ(info->Window->ActiveSelf(), c.opens) << c.what;
        if (c.opens)
            EXPECT_EQ(info->SkillExplanationText->GetText(), "Deals 120 damage.") << c.what;
    }
    Send(ID::Call_Battle_HideCardInfo);
    EXPECT_FALSE(info->Window->ActiveSelf());
}

// Covers the popup from the ally messages through to the hand's reaction, with every button tapped
// on the same card.
TEST_F(CardInfoTest, TheTargetPopupOffersTheLivingHeroinesBySlotAndClosingItLeavesTheCardInTheHand)
{
    auto* popup = engine::Templates::Instantiate(TargetSelectionTemplate)->GetComponent<UIBattleTargetSelection>();
    ASSERT_EQ(popup->Slot.size(), 4u);
    // The popup says what the tap picks.
    EXPECT_EQ(popup->Window->FindInChildren("Title")->GetComponent<engine::ui::Text>()->GetText(), "Pick the heroine.");
    BattleCharacter* first = Unit(3);  // slot 0
    BattleCharacter* second = Unit(4); // slot 1
    BattleCharacter* third = Unit(6);  // slot 2
    for (BattleCharacter* unit : {first, second, third})
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(unit));
    // The death comes after all three arrivals, so slot 1 goes from shown to hidden, while slot 3
    // has been hidden from the start.
    Send(ID::Event_Battle_DeadAlly, BattleCharacter::ToPayload(second));
    std::vector<bool> shown;
    for (const auto& slot : popup->Slot)
        shown.push_back(slot->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));

    UIBattleCardController* hand = Hand({first, third});
    UISkillCard* widget = Put(hand, 0, first, 1);
    // Shares ownership of the card data, so its target can still be read after the widget has left
    // the hand.
    const std::shared_ptr<Data_Card> card = widget->CardData();
    // Clearing the recorder at each opening limits the counts that follow to a single tap.
    const auto open = [&] {
        recorder->Clear();
        Send(ID::Call_Battle_ShowTargetSelection, engine::Payload(card));
        EXPECT_TRUE(popup->Window->ActiveSelf());
    };
    // Invokes the button's own click event instead of the popup's methods, so the template's
    // bindings are tested as well. Whatever was tapped, the window must close and the close event
    // must come exactly once.
    const auto tap = [&](const char* name) {
        popup->Window->FindInChildren(name)->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(2);
        EXPECT_FALSE(popup->Window->ActiveSelf()) << name;
        EXPECT_EQ(Count(ID::Event_Battle_TargetSelectionClose), 1u) << name;
    };

    // The picking case has to stay last. The three before it rely on the card being in the hand
    // with no target yet, and a pick ends both.
    struct Case
    {
        const char* button;
        BattleCharacter* target; // chosen, or null: the card stays in the hand
    } cases[] = {
        {"CloseButton", nullptr},
        {"Slot_1", nullptr}, // her heroine fell
        {"Slot_3", nullptr}, // never filled
        {"Slot_2", third},
    };
    for (const Case& c : cases)
    {
        open();
        tap(c.button);
        EXPECT_EQ(card->TargetCharacter.Get(), c.target) << c.button;
        EXPECT_EQ(Count(ID::Event_Battle_TargetSelection), c.target ? 1u : 0u) << c.button;
        // The hand's card widget chooses the card only for a picked heroine.
        EXPECT_EQ(Count(ID::Event_Battle_SelectionCard), c.target ? 1u : 0u) << c.button;
        // Left in the hand unless chosen; the chosen card leaves it for the slot bar.
        EXPECT_EQ(hand->ActiveCardList().front().Get() == widget, c.target == nullptr) << c.button;
    }
}

/// The battle's own skill value service answering the window: its in-battle explanation graph
/// fills each placeholder with the unit's attack.
class CardInfoValuesTest : public cards_testing::SkillGraphTest
{
protected:
    // Skill 101 gets one text with a placeholder and one without. The explanation graph hands back
    // its attack parameter as the value, so for a unit with attack 321 the text "Bites for @1@."
    // becomes "Bites for 321."
    CardInfoValuesTest()
    {
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,skill_name,"
                                     "skill_prefab_name,skill_explication\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,s101,mob_101,expl_101_\n"
                                     "109,1#1#1,1#1#1,101#101#101,0,s109,mob_109,\n");
        tables.Load();
        tables.UseTexts("s101\tBite\nexpl_101_1\tBites for @1@.\nexpl_101_2\tA plain bite.\n");
        ExplanationGraph(SkillValueManager::ExplanationGraph_InGame, R"({"format": 1, "events": {
          "GetSkillValue": {"params": ["id", "level", "rank", "attack"], "steps": [
            {"call": "CallbackValue", "args": [{"param": "attack"}]}]}}})");
        SkillValues("mob_101,V1,1\n");
        RegisterCardInfoTemplates();
        // With a real service listening, requests are answered without the test touching the
        // callback.
        engine::GameObject::Create("InGameSkillValueManager")->AddComponent<SkillValueManager>()->InGame = true;
    }
};

// Rank 2 matters as much as rank 1: its text has nothing to fill in, but the window stays closed
// unless the service answers it too.
TEST_F(CardInfoValuesTest, TheServiceFillsTheNumbersAndAnswersATextWithoutAnyToo)
{
    auto* info = engine::Templates::Instantiate(CardInfoTemplate)->GetComponent<UIBattleCardInfo>();
    BattleCharacter* unit = Unit(3);
    // Must be set before the show, because the window copies the attack into the request at that
    // moment.
    unit->Data()->SetCurrentStat(Type_Attribution::Attack, 321);
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
    struct Case
    {
        int32_t rank;
        const char* shown;
    } cases[] = {{1, "Bites for 321."}, {2, "A plain bite."}};
    for (const Case& c : cases)
    {
        // Closes the window left open by the previous rank, so the open window checked below is
        // this rank's own.
        Send(ID::Call_Battle_HideCardInfo);
        auto card = std::make_shared<Data_Card>(engine::Ref<BattleCharacter>(unit),
                                                unit->Data()->GetSkillDataByType(Type_Skill::Active).at(0));
        card->Rank = c.rank;
        Send(ID::Call_Battle_ShowCardInfo, engine::Payload(card));
        RunFrames(2);
        EXPECT_TRUE(info->Window->ActiveSelf()) << c.shown;
        EXPECT_EQ(info->SkillExplanationText->GetText(), c.shown);
    }
}

// Drives the window through the card widget's press and release instead of sending the show and
// hide messages directly.
TEST_F(CardInfoValuesTest, HoldingAHandCardOpensItsInfoWithTheSkillsNameAndNumbersUntilTheRelease)
{
    auto* info = engine::Templates::Instantiate(CardInfoTemplate)->GetComponent<UIBattleCardInfo>();
    BattleCharacter* unit = Unit(3);
    unit->Data()->SetCurrentStat(Type_Attribution::Attack, 321);
    Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
    UIBattleCardController* hand = Hand({unit});
    struct Case
    {
        const char* what;
        double seconds; // the press lasts this long before the release
        bool opens;
    } cases[] = {
        {"a tap", 0.1, false},
        {"just short of the hold", 0.35, false},
        {"a hold", 0.5, true},
    };
    for (const Case& c : cases)
    {
        // Each case needs a fresh card, since a tap sends the card away from the hand.
        UISkillCard* card = Put(hand, 0, unit, 1);
        card->SetEnable(true);
        // Tells after the release whether the widget still exists, which the plain pointer cannot.
        const engine::Ref<UISkillCard> guard(card);
        RunFrames(12); // past the new card's move-start delay
        card->OnPress();
        // Turns seconds into frames at sixty a second, with the added half rounding to the
        // nearest: 0.1 gives 6 frames, 0.35 gives 21 and 0.5 gives 30. The hold therefore has to
        // take effect after frame 21 and by frame 30.
        RunFrames(static_cast<int>(c.seconds * 60.0 + 0.5));
        EXPECT_EQ(info->Window->ActiveSelf(), c.opens) << c.what;
        if (c.opens)
        {
            EXPECT_EQ(info->SkillName->GetText(), "Bite") << c.what;
            EXPECT_EQ(info->SkillExplanationText->GetText(), "Bites for 321.") << c.what;
        }
        card->OnRelease();
        RunFrames(2);
        // Checked for the short presses too: a release must not leave a window that opens
        // afterwards.
        EXPECT_FALSE(info->Window->ActiveSelf()) << c.what;
        if (guard) // a tapped card has gone to the slot bar
            engine::GameObject::Destroy(&guard->GameObject());
        RunFrames(1);
    }
}

} // namespace
