// The repeat run's target percent, count popup, progress line and locked controls, and the
// result popup's counters and spent lists.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "heroine/CountSet.h"
#include "heroine/EquipmentFixture.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_Button_Kepad.h"
#include "heroine/UICharacterInfo_Equipment_LowerLeftSet.h"
#include "heroine/UICharacterInfo_Equipment_MultResultCount.h"
#include "heroine/UICharacterInfo_Equipment_MultResultList.h"
#include "heroine/UICharacterInfo_Equipment_MultenCountSet.h"
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"
#include "heroine/UICharacterInfo_Equipment_ToggleSet.h"
#include "model/Data_Equipment.h"

namespace
{

using M = MessageID;

// Drives the repeat run's widgets through messages and clicks, then reads back their texts, their
// active state and the messages they send. The recorder serves both directions: it sends what a
// test plays and keeps only the ids it was created with. Some tests build a bare widget and fill
// in its text references by hand, others instantiate a whole popup template and find its parts by
// path. Frames are run between the steps because part of the widgets' work happens on a later
// frame than the message or click that causes it.
class EnhanceRepeatWidgetsTest : public heroine_testing::EquipmentTest
{
protected:
    // Each call makes a separate child object, so every text a test hands to a widget can be read
    // on its own.
    static engine::ui::Text* NewText(engine::GameObject* parent)
    {
        return engine::GameObject::Create("Text", parent)->AddComponent<engine::ui::Text>();
    }
};

// The pairs cover a value below the range (30 becomes 50), one above it (120 becomes 100), one
// inside it and both bounds, which must pass unchanged.
TEST_F(EnhanceRepeatWidgetsTest, TargetPercentIsHeldBetween50And100)
{
    engine::GameObject* o = engine::GameObject::Create("Kepad", canvasObject);
    auto* pad = o->AddComponent<UICharacterInfo_Equipment_Button_Kepad>();
    pad->QuantityText = NewText(o);
    auto* recorder = Record({M::Event_CharacterInfo_Equipment_AutoPercentLoad});
    RunFrames(1);
    const std::pair<int32_t, int32_t> cases[] = {{30, 50}, {120, 100}, {75, 75}, {50, 50}, {100, 100}};
    for (const auto& [typed, used] : cases)
    {
        // Drops the message of the previous pair, so that the count of one and index 0 below
        // belong to this pair.
        recorder->Clear();
        recorder->SendMessageImmediate(M::Event_NumberPad_InputNumber, typed);
        EXPECT_EQ(pad->QuantityText->GetText(), std::to_string(used) + "%");
        // This has to be an assertion that ends the test, since the next line indexes the first
        // message.
        ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_AutoPercentLoad), 1u);
        // The message carries the clamped number, not the typed one, so its listeners get the same
        // percent as the text shows.
        EXPECT_EQ(*recorder->Messages()[0].data.As<int32_t>(), used);
    }
}

TEST_F(EnhanceRepeatWidgetsTest, ResultShowsCountsReasonAndZeroForUnspentMaterials)
{
    // A text table is lines of key, tab and sentence. Only the sentence of the stop reason used
    // below is supplied.
    UseTexts({{"KO", "ui_equipment_upgrade_expl_result_4\tServer refused\n"}});
    engine::GameObject* o = engine::GameObject::Create("Result", canvasObject);
    auto* count = o->AddComponent<UICharacterInfo_Equipment_MultResultCount>();
    auto* list = o->AddComponent<UICharacterInfo_Equipment_MultResultList>();
    count->CountText = NewText(o);
    count->SuccessText = NewText(o);
    count->FailText = NewText(o);
    count->HistoryText = NewText(o);
    list->GoldText = NewText(o);
    list->LowText = NewText(o);
    list->MiddleText = NewText(o);
    list->HighText = NewText(o);
    auto* recorder = Record({});
    RunFrames(1);

    auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
    // Material 101 is the middle one and was spent four times, while 100 and 102 have no entry and
    // must read "0". Key 7 is neither gold nor one of the three materials, so its 9 must not turn
    // up in any text.
    result->Useitem = std::make_shared<std::map<int32_t, int32_t>>(
        std::map<int32_t, int32_t>{{UICharacterInfo_Equipment::GoldKey, 300}, {101, 4}, {7, 9}});
    // The order is count, successes, failures. Five attempts were chosen and only two have a
    // result, as in a run that stops early; the count text still shows 5.
    result->CountSetting = std::make_shared<CountSet>(CountSet{5, 1, 1});
    result->stringNum = UICharacterInfo_Equipment::StopError;
    result->CurrentEquipment = Heroine(1)->GetEquipment(0);
    // One message feeds both widgets: the counter widget takes the counts and the reason, the list
    // widget the spent map.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultResultInfo, result);

    EXPECT_EQ(count->CountText->GetText(), "5");
    EXPECT_EQ(count->SuccessText->GetText(), "1");
    EXPECT_EQ(count->FailText->GetText(), "1");
    EXPECT_EQ(count->HistoryText->GetText(), "Server refused");
    EXPECT_EQ(list->GoldText->GetText(), "300");
    EXPECT_EQ(list->LowText->GetText(), "0");
    EXPECT_EQ(list->MiddleText->GetText(), "4");
    EXPECT_EQ(list->HighText->GetText(), "0");
}

} // namespace

namespace
{

using M = MessageID;

class EnhanceRunControlsTest : public heroine_testing::EquipmentTest
{
};

// Follows the popup from its opening state through a changed choice to the messages that start the
// run.
TEST_F(EnhanceRunControlsTest, TheCountPopupOffersFiveCountsAndStartsTheRunWithTheChosenOne)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_ReinforceCount", canvasObject);
    ASSERT_NE(popup, nullptr);
    auto* recorder = Record({M::Event_CharacterInfo_Equipment_OnAutoModeEnhance, M::Event_CharacterInfo_Equipment_Click_MultEnhance,
                             M::Call_UI_Pop});
    RunFrames(2);
    auto toggle = [&](int i) { return popup->Find("Frame/Body/Toggle" + std::to_string(i)); };
    const char* shown[] = {"+3", "+5", "+10", "+15", "+30"};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(toggle(i)->GetComponent<UICharacterInfo_Equipment_ToggleSet>()->SetnumText->GetText(), shown[i]);
        // The first count is chosen when the popup opens.
        EXPECT_EQ(toggle(i)->Find("Selected")->ActiveSelf(), i == 0) << i;
    }
    // Toggle 2 is the third entry, "+10", so the run must start with 10. Choosing it must also
    // take the mark off toggle 0, as only one count can be chosen.
    toggle(2)->GetComponent<UIButtonBase>()->OnClick();
    EXPECT_TRUE(toggle(2)->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(toggle(0)->Find("Selected")->ActiveSelf());
    // The whole list of recorded ids is compared next, so a count or a pop sent already during the
    // click would fail the test.
    popup->GetComponent<UICharacterInfo_Equipment_MultenCountSet>()->OnClick();
    // Automatic mode goes on at once; the count and the pop follow on the next frame.
    ASSERT_EQ(recorder->Ids(), std::vector<M>{M::Event_CharacterInfo_Equipment_OnAutoModeEnhance});
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_Click_MultEnhance), 1u);
    // Index 0 holds the automatic mode message, so the count at index 1 also proves that it was
    // sent ahead of the pop.
    EXPECT_EQ(*recorder->Messages()[1].data.As<int32_t>(), 10);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

// Plays a run of three from start to end, then a single enhancement outside a run, because the end
// of an effect is handled differently in the two.
TEST_F(EnhanceRunControlsTest, TheProgressLineCountsDotsInGameTimeAndTheCountersFollowTheResults)
{
    UseTexts({{"KO", "ui_equipment_upgrade_succession_play\tRun\n"}});
    engine::GameObject* o = engine::GameObject::Create("LowerLeft", canvasObject);
    auto* line = o->AddComponent<UICharacterInfo_Equipment_LowerLeftSet>();
    line->BendObj = engine::GameObject::Create("Bend", o);
    for (auto* text : {&line->CountText, &line->SuccText, &line->FailText, &line->Progresstext})
        *text = engine::GameObject::Create("Text", o)->AddComponent<engine::ui::Text>();
    auto* recorder = Record({});
    RunFrames(1);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    EXPECT_TRUE(line->BendObj->ActiveSelf());
    // The chosen count arrives separately from automatic mode and is what the count text shows.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_Click_MultEnhance, 3);
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_Begin);
    // One dot more every 0.3 s, back to none after three: the lines of 1.6 s in 0.1 s frames.
    std::vector<std::string> seen;
    // The four forms of the line last 4 x 0.3 = 1.2 s, so 1.6 s shows each of them once and the
    // return to the bare text.
    for (int frame = 0; frame < 16; ++frame)
    {
        RunFrames(1, 0.1);
        // A form stays for about three frames of 0.1 s, so a text is kept only when it differs
        // from the last one kept.
        if (seen.empty() || seen.back() != line->Progresstext->GetText())
            seen.push_back(line->Progresstext->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Run", "Run.", "Run..", "Run...", "Run"}));
    // One failure and one success of the three attempts: each counter goes up by one, while the
    // count text stays at the chosen 3.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultEnhanResult, UICharacterInfo_Equipment::State::Fail);
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultEnhanResult, UICharacterInfo_Equipment::State::Success);
    // Between the attempts of a run the line keeps going.
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_End);
    // Only checks that some text is left, because the number of dots at this moment does not
    // matter.
    EXPECT_FALSE(line->Progresstext->GetText().empty());
    EXPECT_EQ(line->CountText->GetText(), "3");
    EXPECT_EQ(line->SuccText->GetText(), "1");
    EXPECT_EQ(line->FailText->GetText(), "1");
    // The end of automatic mode, not the end of an effect, is what clears the line and hides the
    // counters' object.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
    EXPECT_EQ(line->Progresstext->GetText(), "");
    EXPECT_FALSE(line->BendObj->ActiveSelf());
    // The Init state is no outcome of an attempt; it sets the counters back, here the count from 3
    // to 0.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultEnhanResult, UICharacterInfo_Equipment::State::Init);
    EXPECT_EQ(line->CountText->GetText(), "0");
    // Outside a run the line stops with the result.
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_Begin);
    RunFrames(1, 0.1);
    EXPECT_EQ(line->Progresstext->GetText(), "Run");
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_End);
    EXPECT_EQ(line->Progresstext->GetText(), "");
}

// Compares the same controls before, during and after a run. The stop button is checked apart from
// them, since its state is the reverse of theirs.
TEST_F(EnhanceRunControlsTest, DuringARunOnlyTheStopButtonCanBePressed)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_MainEquipment", canvasObject);
    ASSERT_NE(popup, nullptr);
    auto* recorder = Record({M::Event_CharacterInfo_Equipment_Button_Stophance, M::Call_UI_Push_Popup});
    RunFrames(1);
    BroadcastLogin();
    // Gives the popup the heroine whose equipment it shows; the controls are checked only after
    // this and one more frame.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_SetValkyrieData, Heroine(1));
    RunFrames(1);
    const char* controls[] = {"NormalPanel/Button_Enhance", "NormalPanel/Button_Kepad", "NormalPanel/Button_AutoEnchant",
                              "NormalPanel/Button_MultiEnhance", "Button_Close", "Button_Next", "Button_Previous"};
    engine::GameObject* frame = popup->Find("Frame/Body");
    engine::GameObject* stop = frame->Find("NormalPanel/Button_Stop");
    // A control may be locked by hiding it or by making its button not interactable; either one
    // counts as not pressable.
    auto pressable = [&](const char* path)
    {
        engine::GameObject* o = frame->Find(path);
        return o->ActiveInHierarchy() && o->GetComponent<engine::ui::Button>()->Interactable();
    };
    // Counts the active add and remove buttons. Three materials with two buttons each give 6 when
    // all are shown and 0 when the run has taken them away.
    auto materialsShown = [&]
    {
        int shown = 0;
        for (int id : EnhanceMaterialIds)
            for (const char* button : {"/Add", "/Remove"})
                shown += frame->Find("NormalPanel/Material" + std::to_string(id) + button)->ActiveSelf() ? 1 : 0;
        return shown;
    };
    for (const char* path : controls)
        EXPECT_TRUE(pressable(path)) << path;
    EXPECT_FALSE(stop->ActiveInHierarchy());
    // Goes through the engine's button as a real tap does. It only asks for the count popup; the
    // run itself begins with the messages below.
    frame->Find("NormalPanel/Button_MultiEnhance")->GetComponent<engine::ui::Button>()->OnPointerClick(engine::PointerEvent{});
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);

    // Automatic mode is switched on before the effect begins, the same order in which the count
    // popup starts a run.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_Begin);
    for (const char* path : controls)
        EXPECT_FALSE(pressable(path)) << path;
    EXPECT_EQ(materialsShown(), 0);
    EXPECT_TRUE(pressable("NormalPanel/Button_Stop"));
    // The result of an attempt of the run gives nothing back.
    recorder->SendMessageImmediate(M::Event_EnhanceDirection_End);
    for (const char* path : controls)
        EXPECT_FALSE(pressable(path)) << path;
    EXPECT_EQ(materialsShown(), 0);
    stop->GetComponent<UIButtonBase>()->OnClick();
    EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_Equipment_Button_Stophance), 1u);

    // Leaving automatic mode is the one step that hands back all controls and the six material
    // buttons, and hides the stop button again.
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
    for (const char* path : controls)
        EXPECT_TRUE(pressable(path)) << path;
    EXPECT_EQ(materialsShown(), 6);
    EXPECT_FALSE(stop->ActiveInHierarchy());
}

} // namespace

namespace
{

class EnhanceResultStatTest : public heroine_testing::EquipmentTest
{
};

// Builds the expected rows independently of the widget, then checks that the piece still has its
// level and attack.
TEST_F(EnhanceResultStatTest, TheStatChangeReadsACopyAtTheLevelBeforeAndNowAndLeavesThePieceAlone)
{
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UICharacterInfo_ReinforceResult", canvasObject);
    ASSERT_NE(popup, nullptr);
    auto* recorder = Record({});
    RunFrames(1);
    auto piece = Heroine(1)->GetEquipment(0);
    piece->SetLevel(3);
    // With an enchantment on the piece, its full value and its own value can differ, which lets
    // the rows show which of the two was read.
    piece->SetEnchant(1, 0);
    // Taken before the message is sent, to be compared with the value after the popup has read the
    // piece.
    const int32_t attackNow = piece->GetValue(Type_Attribution::Attack);
    auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
    result->Useitem = std::make_shared<std::map<int32_t, int32_t>>();
    result->CountSetting = std::make_shared<CountSet>(CountSet{3, 2, 1});
    // Level 1 with the two successes counted above gives the level 3 set on the piece.
    result->PreEquipLevel = 1;
    result->CurrentEquipment = piece;
    recorder->SendMessageImmediate(M::Event_CharacterInfo_Equipment_MultResultInfo, result);
    RunFrames(2);

    // The own stats of the piece, before and after; the enchantment's stats are left out.
    std::vector<std::string> rows;
    for (auto* item : popup->GetComponentsInChildren<UICharacterInfo_Equipment_StatListItem>())
        if (item->GameObject().ActiveInHierarchy())
            rows.push_back(item->StatName->GetText() + " " + item->StatValue->GetText() + ">" +
                           item->NextStatValue->GetText());
    // A second piece with the same slot, heroine and table data can be set to level 1 without
    // changing the real one.
    Data_Equipment before(piece->Slot, piece->ValkyrieData(), piece->TableData());
    before.SetLevel(1);
    std::vector<std::string> expected;
    // The vectors are compared whole, so the rows must come in this order and no further stat may
    // appear.
    for (auto stat : {Type_Attribution::Attack, Type_Attribution::Physics_Defence, Type_Attribution::HP})
        expected.push_back(GameUtil::GetStatName(stat) + " " +
                           GameUtil::ToStatValueString(stat, before.GetValue_OnlyEquipment(stat), 0) + ">" +
                           GameUtil::ToStatValueString(stat, piece->GetValue_OnlyEquipment(stat), 0));
    EXPECT_EQ(rows, expected);
    // If both levels had the same attack, the comparison above could not tell the old value from
    // the new one.
    ASSERT_NE(before.GetValue_OnlyEquipment(Type_Attribution::Attack), piece->GetValue_OnlyEquipment(Type_Attribution::Attack))
        << "the fixture's levels 1 and 3 must differ in attack";
    // A widget that lowered the live piece to level 1 to read the old stats and left it there
    // would be caught here.
    EXPECT_EQ(piece->Level, 3);
    EXPECT_EQ(piece->GetValue(Type_Attribution::Attack), attackNow);
}

} // namespace
