// The authoring tool's screen, built as the authoring scene builds it: the position window,
// the preview and the panels, driven through their controls.

#include <gtest/gtest.h>

#include <map>

#include "battle/BattleStoryViewer.h"
#include "game/TextManager.h"
#include "devtools/AuthoringToolFixture.h"
#include "story/StoryTemplates.h"
#include "story/UIStoryViewer.h"
#include "ui/UILoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Workbook.h"
#include "ui/UICommonMoveImage.h"
#include "devtools/CommonButton_PlayPause.h"
#include "devtools/CommonButton_Skip.h"
#include "devtools/ProductionController.h"
#include "devtools/UIFiles_TabControl.h"
#include "devtools/UIFiles_Window.h"
#include "devtools/UIProduction.h"
#include "devtools/UIProduction_DataList_Item.h"
#include "devtools/UIProduction_List.h"
#include "devtools/UIProduction_ListItem.h"
#include "devtools/UISequence.h"
#include "devtools/UIStoryTool_Position.h"
#include "devtools/UIStoryTool_PositionWindow.h"
#include "devtools/UIText.h"
#include "devtools/UIText_List.h"
#include "devtools/UIText_List_Item.h"
#include "devtools/UIToolsWindow_Tab.h"

namespace
{

using namespace authoring_test;
using engine::GameObject;

/// Three characters come in at once: mira left, olin right, kai in the centre.
std::vector<Conversation_Sequence> ThreeCharacters()
{
    // Each row fades its character in with the key `In_Immedi`, so a few frames are enough to have
    // all three on stage. The last argument is the character key, the one the position file uses
    // too.
    return {Row(1, TargetTag::Left, "In_Immedi", ProductionTag::Fade, "", "", "", "mira"),
            Row(2, TargetTag::Right, "In_Immedi", ProductionTag::Fade, "", "", "", "olin"),
            Row(3, TargetTag::Center, "In_Immedi", ProductionTag::Fade, "", "", "", "kai")};
}

// Meant for the Left, Right and Center targets, whose objects carry a `UICommonMoveImage`. The
// tests use the result without a null check.
UICommonMoveImage* Character(ProductionController& preview, TargetTag tag)
{
    return preview.TargetObjects[static_cast<size_t>(tag)]->GetComponent<UICommonMoveImage>();
}

// Reads the local position of the character's first image. Without an image it returns (-1, -1,
// -1), so a test comparing with real coordinates fails with a readable value instead of crashing.
engine::Vector3 BodyAt(ProductionController& preview, TargetTag tag)
{
    engine::ui::Image* body = Character(preview, tag)->GetTargetObject().first;
    return body != nullptr ? body->Transform().LocalPosition() : engine::Vector3{-1, -1, -1};
}

// ---- the position window ------------------------------------------------------------------

class PositionWindowTest : public AuthoringToolTest
{
protected:
    // The position file and the scenario must be on disk before `Open`, which loads both. The
    // three frames after it let the entrances play, so the characters stand in the preview before
    // the position window is opened.
    void OpenWith(const std::string& positions)
    {
        WriteFile(pm().PositionFile(), positions);
        WriteScenario("S", ThreeCharacters());
        Open("S");
        RunFrames(3);
        Click(Find<UIStoryTool_Position>()->ButtonPosition);
        RunFrames(1);
        window = Find<UIStoryTool_PositionWindow>();
        ASSERT_TRUE(window->GameObject().ActiveInHierarchy());
    }
    // Only fills the fields, as typing would; nothing is stored until the save button is clicked.
    void Type(const std::string& x, const std::string& y, const std::string& sx, const std::string& sy)
    {
        window->Input_PosX->SetText(x);
        window->Input_PosY->SetText(y);
        window->Input_ScaleX->SetText(sx);
        window->Input_ScaleY->SetText(sy);
    }
    // Returns the fields in the order in which `Type` takes them: x, y, scale x, scale y.
    std::vector<std::string> Fields() const
    {
        return {window->Input_PosX->GetText(), window->Input_PosY->GetText(), window->Input_ScaleX->GetText(),
                window->Input_ScaleY->GetText()};
    }
    UIStoryTool_PositionWindow* window = nullptr;
};

// One line per character: key, x#y and scale x#scale y, separated by tabs. Olin, for example,
// stands at -20, -40 with scale 100, 100. Kai's scale of 0#0 makes zero a stored value that the
// window has to show as it is.
constexpr const char* ThreePositions = "mira\t0#-40\t100#100\nolin\t-20#-40\t100#100\nkai\t5#5\t0#0\n";

TEST_F(PositionWindowTest, ASaveRewritesItsLineMovesThatCharacterAndToastsOneFrameLater)
{
    OpenWith(ThreePositions);
    ProductionController& preview = *Preview();
    // Taken before the save, so that the end of the test can prove these two bodies did not move.
    const engine::Vector3 left = BodyAt(preview, TargetTag::Left);
    const engine::Vector3 center = BodyAt(preview, TargetTag::Center);
    Choose(window->DropDown_Character, "olin");
    EXPECT_EQ(Fields(), (std::vector<std::string>{"-20", "-40", "100", "100"}));
    Type("12.5", "-300", "0", "0");
    // Opening the tool may have left toasts in the recorder; clearing it leaves only what the save
    // sends.
    toasts->Clear();
    Click(window->Button_Save);

    // The whole file is compared: olin's line takes the typed numbers in its old place, between
    // two lines that stay as they were.
    EXPECT_EQ(ReadFile(pm().PositionFile()), "mira\t0#-40\t100#100\nolin\t12.5#-300\t0#0\nkai\t5#5\t0#0\n");
    // Asked of `StoryManager`, not of the tool's manager: a save also has to reach the store that
    // the story player reads, and must leave the other characters' entries there.
    const auto stored = StoryManager::Instance().GetStory_Position("olin");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Posistion.y, -300.0f);
    ASSERT_NE(StoryManager::Instance().GetStory_Position("mira"), nullptr);
    // The preview's olin moves at once; mira and kai stay.
    EXPECT_EQ(BodyAt(preview, TargetTag::Right).x, 13.5f);
    // The typed 12.5 and -300 with scale 0#0 show up as 13.5 and -299, one more on each axis. A
    // change to how the preview places a body shows up in these two numbers.
    EXPECT_EQ(BodyAt(preview, TargetTag::Right).y, -299.0f);
    EXPECT_EQ(BodyAt(preview, TargetTag::Left), left);
    EXPECT_EQ(BodyAt(preview, TargetTag::Center), center);
    EXPECT_TRUE(Toasts().empty());
    // The toast is checked on both sides of this frame: none right after the click, exactly one
    // after the next update.
    RunFrames(1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"위치 저장 완료"}));
}

TEST_F(PositionWindowTest, InitBringsBackTheStoredValuesAndAFieldThatIsNoDecimalStoresNothing)
{
    OpenWith(ThreePositions);
    Choose(window->DropDown_Character, "kai");
    Type("1", "2", "3", "4");
    Click(window->Button_Init);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"5", "5", "0", "0"}));

    // The cases are a decimal comma, a word, an empty field, a number with text behind it and
    // `inf`, which common float parsers accept. Only the y field is bad while x is a valid 1, so
    // finding kai's x still at 5 shows that a save stores all four values or none.
    for (const char* bad : {"1,5", "abc", "", "1.5x", "inf"})
    {
        Type("1", bad, "3", "4");
        toasts->Clear();
        Click(window->Button_Save);
        // A successful save toasts a frame later, so without this frame the check for no toast
        // would pass even if the value had been stored.
        RunFrames(1);
        EXPECT_EQ(ReadFile(pm().PositionFile()), ThreePositions) << bad;
        EXPECT_EQ(pm().GetStory_Position("kai")->Posistion.x, 5.0f) << bad;
        EXPECT_TRUE(Toasts().empty()) << bad;
    }
}

// The position file exists but has no lines, so the list offers no key and there is nothing a save
// could write to. The file has to stay empty even though all four typed values are valid numbers.
TEST_F(PositionWindowTest, WithoutPositionsTheListIsEmptyTheFieldsReadZeroAndASaveDoesNothing)
{
    OpenWith("");
    EXPECT_TRUE(window->DropDown_Character->Options().empty());
    EXPECT_EQ(Fields(), (std::vector<std::string>{"0", "0", "0", "0"}));
    Type("1", "2", "3", "4");
    toasts->Clear();
    Click(window->Button_Save);
    RunFrames(1);
    EXPECT_EQ(ReadFile(pm().PositionFile()), "");
    EXPECT_TRUE(Toasts().empty());
}

// ---- the preview --------------------------------------------------------------------------

class PreviewTest : public AuthoringToolTest
{
protected:
    std::string State() const { return Preview()->PlayState->GetText(); }
    /// The row of the step the preview plays now (0 past the last).
    int32_t PlayingRow() const
    {
        // `CurrentIndex` counts steps, not rows, and some rows make no step, so the row's ID is
        // taken from the step itself. In a scenario whose first two rows make no step, index 0
        // gives row 3.
        const ProductionController& p = *Preview();
        return p.CurrentIndex() < p.Steps().size() ? p.Steps()[p.CurrentIndex()]->Row().SeqId : 0;
    }
};

// Plays a scenario first so that there are characters to clear; the assert on mira makes sure of
// it. Start is then pressed with no current scenario, which has to empty the stage and the step
// list rather than replay the old steps.
TEST_F(PreviewTest, WithoutAScenarioStartClearsTheCharactersAndReadsStop)
{
    WriteScenario("S", ThreeCharacters());
    Open("S");
    RunFrames(3);
    ASSERT_EQ(Character(*Preview(), TargetTag::Left)->ImageKey(), "mira");
    pm().SetCurrentScenario(nullptr);
    Click(Preview()->StartButton);
    RunFrames(1);
    for (TargetTag tag : {TargetTag::Left, TargetTag::Right, TargetTag::Center})
        EXPECT_EQ(Character(*Preview(), tag)->ImageKey(), "");
    EXPECT_TRUE(Preview()->Steps().empty());
    EXPECT_EQ(State(), "Stop");
    EXPECT_EQ(Preview()->CurSequence->GetText(), "");
}

// Rows of the kinds None and Emotion make no step. A scenario of nothing else leaves the step list
// empty, and pressing Start must not make the state read "Play".
TEST_F(PreviewTest, OnlyNoneAndEmotionRowsBuildNothingAndStayStopped)
{
    WriteScenario("S", {Row(1, TargetTag::None, "", ProductionTag::None),
                        Row(2, TargetTag::Left, "", ProductionTag::Emotion, "smile")});
    Open("S");
    Click(Preview()->StartButton);
    RunFrames(2);
    EXPECT_TRUE(Preview()->Steps().empty());
    EXPECT_EQ(State(), "Stop");
}

// Picking a row and pressing Skip starts at that row's step. Since rows without a step shift the
// two counts apart, the start has to be found by row: in AfterNone the steps are rows 3, 4, 5, 7,
// 8 and 9, so picked row 5 is step index 2. Using its row index 4 as a step index would start row
// 8.
TEST_F(PreviewTest, PlayFromTheRowPickedCountsRowsWithoutAStep)
{
    // Makes `count` delay rows with IDs from `from` on. The value 30 is long enough for the step
    // that starts to be still the current one when it is checked.
    const auto waits = [](int32_t from, int32_t count) {
        std::vector<Conversation_Sequence> rows;
        for (int32_t id = from; id < from + count; ++id)
            rows.push_back(Row(id, TargetTag::None, "", ProductionTag::Delay, "", "", "30"));
        return rows;
    };
    std::vector<Conversation_Sequence> afterNone = {Row(1, TargetTag::None, "", ProductionTag::None),
                                                    Row(2, TargetTag::Left, "", ProductionTag::Emotion, "smile")};
    for (const Conversation_Sequence& row : waits(3, 6))
        afterNone.push_back(row);
    // Puts a row without a step in the middle, at index 5. The IDs would now read 1 to 6, 6, 7, 8,
    // so the loop below numbers all nine rows again from 1, which also keeps each ID at its index
    // plus one.
    afterNone.insert(afterNone.begin() + 5, Row(6, TargetTag::None, "", ProductionTag::None));
    for (size_t i = 0; i < afterNone.size(); ++i)
        afterNone[i].SeqId = static_cast<int32_t>(i) + 1;
    // Rows 1, 2 and 6 make no step.
    WriteScenario("Six", waits(1, 6));
    WriteScenario("AfterNone", afterNone);

    const struct
    {
        // `picked` is a row ID, with 0 for no pick; `plays` is the row expected to run. A picked
        // row without a step passes on to the next one that has a step, 6 to 7 and 1 to 3. Without
        // a pick, play begins at the first step and no toast is sent.
        const char* scenario;
        int32_t picked;
        int32_t plays;
        bool toast;
    } cases[] = {
        {"Six", 3, 3, true},       {"Six", 6, 6, true},      {"Six", 0, 1, false},
        {"AfterNone", 5, 5, true}, {"AfterNone", 7, 7, true}, {"AfterNone", 6, 7, true},
        {"AfterNone", 1, 3, true}, {"AfterNone", 0, 3, false},
    };
    Open();
    for (const auto& c : cases)
    {
        // Each case sets its scenario anew, so a case does not depend on where the one before it
        // stopped playing.
        pm().SetCurrentScenario(pm().GetScenarioList().Find(c.scenario));
        RunFrames(1);
        if (c.picked > 0)
            pm().SetSelectSequence(pm().GetCurrentScenario()->ListSequence[static_cast<size_t>(c.picked - 1)]);
        toasts->Clear();
        Click(Find<CommonButton_Skip>()->Skip);
        RunFrames(2);
        EXPECT_EQ(PlayingRow(), c.plays) << c.scenario << " row " << c.picked;
        EXPECT_EQ(State(), "Play");
        EXPECT_EQ(Preview()->CurSequence->GetText(), std::to_string(c.plays) + " / Delay");
        EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{"지점 재생 로드 완료"} : std::vector<std::string>{})
            << c.scenario << " row " << c.picked;
        // A row with ID 0 serves as no pick, and without it the next case would still have this
        // one's row selected. It is static because the row editor holds its picked row by pointer,
        // so the row has to outlive this pass of the loop.
        static const Conversation_Sequence nothing = Row(0, TargetTag::None, "", ProductionTag::None);
        pm().SetSelectSequence(nothing);
    }
}

// The resource of a line row lists its speakers, separated by commas. Row 4 names mira and olin,
// so both are lit and kai is dimmed, while the emotion goes to mira alone, the first named. Row 5
// names `#kai`: the hash is no part of the key but turns the picture round.
TEST_F(PreviewTest, ALineLightsItsSpeakersMirrorsAHashKeyAndGivesTheEmotionToTheFirst)
{
    // Has to come before `WriteScenario`, because the line rows of a scenario workbook are written
    // from the loaded lines.
    WriteScript({Line("S_l1", "Mira", "Two of us speak", "mira")});
    std::vector<Conversation_Sequence> rows = ThreeCharacters();
    rows.push_back(Row(4, TargetTag::TextBox, "", ProductionTag::Text, "smile", "S_l1", "", "mira,olin"));
    rows.push_back(Row(5, TargetTag::TextBox, "", ProductionTag::Text, "", "S_l1", "", "#kai"));
    WriteScenario("S", rows);
    Open("S");
    RunFrames(6);
    ProductionController& preview = *Preview();
    // The three entrances are over by now and the line is the current step; the checks below mean
    // nothing on any other row.
    ASSERT_EQ(PlayingRow(), 4);
    UICommonMoveImage* mira = Character(preview, TargetTag::Left);
    UICommonMoveImage* olin = Character(preview, TargetTag::Right);
    UICommonMoveImage* kai = Character(preview, TargetTag::Center);
    // Red alone is enough to tell a lit picture, 1, from a dimmed one, 0.5.
    const auto brightness = [](UICommonMoveImage* c) { return c->GetTargetObject().first->GetColor().r; };
    EXPECT_EQ(brightness(mira), 1.0f);
    EXPECT_EQ(brightness(olin), 1.0f);
    EXPECT_EQ(brightness(kai), 0.5f);
    EXPECT_EQ(mira->EmotionKey(), "smile");
    EXPECT_EQ(olin->EmotionKey(), "");
    // The line comes from the tool's own lines.
    RunFrames(60);
    const auto talk = Stage(TargetTag::TextBox)->Find("TalkArea/Talk")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(talk->GetText(), "Two of us speak");

    // Moves on from row 4 to row 5. The lighting has to swap, kai up to 1 and mira down to 0.5,
    // and only kai's x scale may become -1.
    Click(preview.NextButton);
    RunFrames(30);
    ASSERT_EQ(PlayingRow(), 5);
    EXPECT_EQ(brightness(kai), 1.0f);
    EXPECT_EQ(brightness(mira), 0.5f);
    EXPECT_EQ(kai->GetTargetObject().first->Transform().LocalScale().x, -1.0f);
    EXPECT_EQ(mira->GetTargetObject().first->Transform().LocalScale().x, 1.0f);
}

// The shakes do not hold up the steps after them: after four frames the delay at index 3 is
// current while the three shake tweens still run. A pause therefore has to reach the tweens of
// steps already passed, not just the current step.
TEST_F(PreviewTest, APauseAfterThreeStepsPausesTheirTweensAndTheButtonKeepsItsOwnLabel)
{
    WriteScenario("S", {Row(1, TargetTag::Left, "", ProductionTag::Shake, "", "", "5#10#10"),
                        Row(2, TargetTag::Right, "", ProductionTag::Shake, "", "", "5#10#10"),
                        Row(3, TargetTag::Center, "", ProductionTag::Shake, "", "", "5#10#10"),
                        Row(4, TargetTag::None, "", ProductionTag::Delay, "", "", "30")});
    Open("S");
    RunFrames(4);
    ProductionController& preview = *Preview();
    ASSERT_EQ(preview.CurrentIndex(), 3u);
    auto* button = Find<CommonButton_PlayPause>();
    // The preview started on its own when the tool opened, without this button. The first click
    // therefore brings the label to "Pause", and it takes the second to pause the preview and turn
    // the label to "Play".
    Click(button->PlayPauseButton);
    EXPECT_EQ(button->Text->GetText(), "Pause");
    Click(button->PlayPauseButton);
    EXPECT_EQ(button->Text->GetText(), "Play");
    EXPECT_FALSE(preview.IsPlaying());
    for (size_t i = 0; i < 3; ++i)
    {
        // Active but not playing means paused, not killed; a killed tween could not go on when the
        // button is pressed again.
        EXPECT_TRUE(preview.Steps()[i]->GetProductionTween().IsActive());
        EXPECT_FALSE(preview.Steps()[i]->GetProductionTween().IsPlaying()) << i;
    }
    // Time passes during the pause, and neither the state nor the step index may move with it.
    RunFrames(3);
    EXPECT_EQ(State(), "Stop");
    EXPECT_EQ(preview.CurrentIndex(), 3u);
    Click(button->PlayPauseButton);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(preview.Steps()[i]->GetProductionTween().IsPlaying()) << i;
    // A restart plays without touching the button's label.
    Click(preview.StartButton);
    // Unlike a pause, which kept index 3, a stop goes back to index 0. It also sets the button's
    // label to "Play".
    Click(button->StopButton);
    EXPECT_EQ(button->Text->GetText(), "Play");
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_EQ(preview.CurrentIndex(), 0u);
}

// ---- the panels ---------------------------------------------------------------------------

class PanelsTest : public AuthoringToolTest
{
};

// Six short delays and a music row at the end. The tests rely on this layout: the music row has ID
// 7 and index 6, and the next free ID is 8.
std::vector<Conversation_Sequence> SevenRows()
{
    std::vector<Conversation_Sequence> rows;
    for (int32_t id = 1; id <= 6; ++id)
        rows.push_back(Row(id, TargetTag::None, "", ProductionTag::Delay, "", "", "0.1"));
    rows.push_back(Row(7, TargetTag::BGM, "", ProductionTag::BGM, "", "", "", "story_bgm_sad"));
    return rows;
}

// With seven rows the cleared editor offers ID 8 and shows the create button instead of the modify
// button. A create appends the row at index 7, and a frame later the editor offers 9 and the row
// list has eight entries.
TEST_F(PanelsTest, TheClearedEditorOffersTheNextIdAndACreateAppendsThere)
{
    WriteScenario("S", SevenRows());
    Open("S");
    UISequence& editor = *Editor();
    EXPECT_EQ(editor.InputID->GetText(), "8");
    EXPECT_TRUE(editor.Create->ActiveSelf());
    EXPECT_FALSE(editor.Modify->ActiveSelf());
    Choose(editor.ObjectNameDrop, "Left");
    // The kind has to be chosen before the key, because the options of `DropProd` depend on the
    // kind; "In" is one of those offered for Fade.
    Choose(editor.DropProdKinds, "Fade");
    Choose(editor.DropProd, "In");
    editor.InputResourcesTexture->SetText("mira");
    editor.InputValue->SetText("0.5");
    Click(editor.CreateButton);
    const auto& rows = pm().GetCurrentScenario()->ListSequence;
    ASSERT_EQ(rows.size(), 8u);
    // Compares the whole row, so the fields left untouched, emotion and script key, must have been
    // stored as empty.
    EXPECT_TRUE(SameRow(rows[7], Row(8, TargetTag::Left, "In", ProductionTag::Fade, "", "", "0.5", "mira")));
    RunFrames(1);
    EXPECT_EQ(Editor()->InputID->GetText(), "9");
    EXPECT_EQ(Entries(Find<UIProduction_List>()->Content.Get()).size(), 8u);
}

// Covers an empty ID, a word, a fraction and a number with text behind it. The last two matter
// most: a parser that stops at the first odd character would read "8x" as 8, the next free ID, and
// "3.5" as 3, an existing row.
TEST_F(PanelsTest, TextThatIsNoWholeNumberInTheIdMakesCreateAndModifyDoNothing)
{
    WriteScenario("S", SevenRows());
    Open("S");
    const std::string before = ReadFile(docs / "Story" / "Scenario" / "S.xlsx");
    UISequence& editor = *Editor();
    for (const char* id : {"", "abc", "3.5", "8x"})
    {
        editor.InputID->SetText(id);
        Click(editor.CreateButton);
        pm().SetSelectSequence(pm().GetCurrentScenario()->ListSequence[0]);
        // Picking a row puts its own ID into the field, so the bad text has to be typed again
        // before the modify.
        editor.InputID->SetText(id);
        // Differs from the stored "0.1", so a modify that went through would show in the row's
        // value.
        editor.InputValue->SetText("9");
        Click(editor.ModifyButton);
        EXPECT_EQ(pm().GetCurrentScenario()->ListSequence.size(), 7u) << id;
        EXPECT_EQ(pm().GetCurrentScenario()->ListSequence[0].Value, "0.1") << id;
        Click(editor.ClearButton);
    }
    // The workbook is compared byte for byte with its state before the loop, so a save that wrote
    // the same rows again could be noticed too.
    EXPECT_EQ(ReadFile(docs / "Story" / "Scenario" / "S.xlsx"), before);
}

// A modify builds the row from the controls, so whatever the editor fails to show on a pick would
// be lost. The test changes only the value and expects the sound key to come back unchanged from
// the sound list.
TEST_F(PanelsTest, APickedMusicRowShowsItsSoundAndAModifyKeepsIt)
{
    WriteScenario("S", SevenRows());
    Open("S");
    // The row list's entry picks the row.
    std::vector<GameObject*> entries = Entries(Find<UIProduction_List>()->Content.Get());
    ASSERT_EQ(entries.size(), 7u);
    auto* item = entries[6]->GetComponent<UIProduction_ListItem>();
    EXPECT_EQ(item->ProductionKey->GetText(), "story_bgm_sad");
    Click(item->Button);
    UISequence& editor = *Editor();
    // The three resource inputs take turns: for a music row only the sound list is visible.
    EXPECT_TRUE(editor.DropResoucesSound->GameObject().ActiveSelf());
    EXPECT_FALSE(editor.InputResourcesTexture->GameObject().ActiveSelf());
    EXPECT_FALSE(editor.DropResourcesBackground->GameObject().ActiveSelf());
    EXPECT_EQ(ShownText(editor.DropResoucesSound), "story_bgm_sad");
    EXPECT_EQ(ShownText(editor.DropProdKinds), "BGM");
    EXPECT_EQ(editor.InputID->GetText(), "7");
    // The pick made in the row list goes to the preview as well as to the editor, so both work on
    // the same row.
    EXPECT_EQ(Preview()->SelectedSeqId(), 7);
    editor.InputValue->SetText("1");
    Click(editor.ModifyButton);
    const Conversation_Sequence& row = pm().GetCurrentScenario()->ListSequence[6];
    EXPECT_EQ(row.ResourceKey, "story_bgm_sad");
    EXPECT_EQ(row.Value, "1");
}

// Which resource input shows depends on target and kind together. A background target brings up
// the background list for Move and Fade alike, but a sound kind outranks the target, so BGM shows
// the sound list even while the target is still Background.
TEST_F(PanelsTest, ChangingTheKindOfABackgroundRowSwitchesTheResourceInput)
{
    WriteScenario("S", {Row(1, TargetTag::Background, "", ProductionTag::Move, "", "", "1#0#0", "story_bg_castle")});
    Open("S");
    UISequence& editor = *Editor();
    pm().SetSelectSequence(pm().GetCurrentScenario()->ListSequence[0]);
    EXPECT_TRUE(editor.DropResourcesBackground->GameObject().ActiveSelf());
    EXPECT_FALSE(editor.InputResourcesTexture->GameObject().ActiveSelf());
    Choose(editor.DropProdKinds, "Fade");
    EXPECT_TRUE(editor.DropResourcesBackground->GameObject().ActiveSelf());
    EXPECT_FALSE(editor.DropResoucesSound->GameObject().ActiveSelf());
    // The key list follows the kind: four keys for Fade, and none for BGM below.
    EXPECT_EQ(editor.DropProd->Options().size(), 4u);
    Choose(editor.DropProdKinds, "BGM");
    EXPECT_TRUE(editor.DropResoucesSound->GameObject().ActiveSelf());
    EXPECT_FALSE(editor.InputResourcesTexture->GameObject().ActiveSelf());
    EXPECT_TRUE(editor.DropProd->Options().empty());
    // With a sound kind a change of target keeps the sound list.
    Choose(editor.ObjectNameDrop, "Left");
    EXPECT_TRUE(editor.DropResoucesSound->GameObject().ActiveSelf());
}

// The list is filled in two passes over the script. The first takes the keys containing "null",
// `null_a` and `Ch1_null`; the second takes the keys of scenario Ch1, `Ch1_1` and `Ch1_null`.
// `Ch1_null` fits both and is offered twice, while `Ch2_1` fits neither.
TEST_F(PanelsTest, TheScriptKeysOfAScenarioAreTheNullKeysThenItsOwn)
{
    WriteScript({Line("Ch1_1", "", ""), Line("Ch2_1", "", ""), Line("null_a", "", ""), Line("Ch1_null", "", "")});
    WriteScenario("Ch1", {Row(1, TargetTag::None, "", ProductionTag::Delay, "", "", "1")});
    Open();
    std::vector<std::string> none;
    for (const auto& option : Editor()->DropScript->Options())
        none.push_back(option.text);
    // Without a current scenario nothing is offered, not even the null keys, although the script
    // is loaded.
    EXPECT_TRUE(none.empty());
    pm().SetCurrentScenario(pm().GetScenarioList().Find("Ch1"));
    // No frame runs between the change of scenario and this read, so the list has to be refilled
    // during the call itself.
    std::vector<std::string> offered;
    for (const auto& option : Editor()->DropScript->Options())
        offered.push_back(option.text);
    EXPECT_EQ(offered, (std::vector<std::string>{"null_a", "Ch1_null", "Ch1_1", "Ch1_null"}));
}

// The search hides entries by switching them off, which is why `Entries` can count the ones shown.
// It matches any part of the name and minds upper and lower case: "1_2" finds only story_1_2,
// "Story" finds nothing, and an empty text finds all three.
TEST_F(PanelsTest, ASearchThatMatchesNothingHidesEveryScenarioAndTheResetShowsThemAll)
{
    for (const char* name : {"story_1_1", "story_1_2", "tutorial"})
        WriteScenario(name, {Row(1, TargetTag::None, "", ProductionTag::Delay, "", "", "1")});
    Open();
    Click(Find<UIToolsWindow_Tab>()->Buttons[1]);
    RunFrames(1);
    UIProduction& panel = *Find<UIProduction>();
    Click(panel.ReloadButton);
    RunFrames(10);
    GameObject* content = panel.Content.Get();
    ASSERT_EQ(Entries(content).size(), 3u);
    const struct
    {
        const char* search;
        size_t shown;
    } cases[] = {{"nothing", 0}, {"story", 2}, {"Story", 0}, {"1_2", 1}, {"", 3}};
    for (const auto& c : cases)
    {
        panel.InputSearch->SetText(c.search);
        Click(panel.SearchButton);
        EXPECT_EQ(Entries(content).size(), c.shown) << c.search;
        // The reset brings back all three entries and empties the field, so each case starts from
        // the full list.
        Click(panel.SearchResetButton);
        EXPECT_EQ(Entries(content).size(), 3u);
        EXPECT_EQ(panel.InputSearch->GetText(), "");
    }
    // A picked entry fills the name and count, and a load makes it current.
    auto* entry = Entries(content)[1]->GetComponent<UIProduction_DataList_Item>();
    Click(entry->Button);
    EXPECT_EQ(panel.InputScenarioName->GetText(), "story_1_2");
    EXPECT_EQ(panel.InputProductionCount->GetText(), "1");
    EXPECT_EQ(entry->Label->GetColor(), (engine::Color{1, 0, 0, 1}));
    // Clicking an entry only fills the panel and turns its label red; the scenario becomes current
    // with this button.
    Click(panel.LoadScenarioButton);
    EXPECT_EQ(pm().GetCurrentScenario()->ScenarioName, "story_1_2");
}

// Follows one edit through the whole chain: line editor, exported CSV files, the store of the
// story player and finally the text its viewer shows.
TEST_F(PanelsTest, AnEditedLineIsExportedAndReadByTheStoryStore)
{
    WriteScript({Line("S_1", "Mira", "Hello"), Line("S_2", "Olin", "Bye")});
    WriteScenario("S", {Row(1, TargetTag::TextBox, "", ProductionTag::Text, "", "S_1", "", "mira")});
    Open("S");
    Click(Find<UIToolsWindow_Tab>()->Buttons[2]);
    RunFrames(1);
    UIText& text = *Find<UIText>();
    std::vector<GameObject*> lines = Entries(Find<UIText_List>()->Content.Get());
    ASSERT_EQ(lines.size(), 2u);
    Click(lines[0]->GetComponent<UIText_List_Item>()->Button);
    EXPECT_EQ(text.ScriptKeyInput->GetText(), "S_1");
    EXPECT_EQ(text.ScriptInput->GetText(), "Hello");
    // Switches the editor to the second language, index 1 of `ListTalk`. The modify below may
    // write that entry only, so the Korean text at index 0 has to survive it, here and again after
    // the export.
    Choose(text.LanguageDrop, "English");
    EXPECT_EQ(text.ScriptInput->GetText(), "Hello en");
    text.ScriptInput->SetText("Good morning");
    Click(text.ModifyButton);
    EXPECT_EQ(pm().GetConversationText("S_1")->ListTalk[1], "Good morning");
    EXPECT_EQ(pm().GetConversationText("S_1")->ListTalk[0], "Hello");

    // The Files window exports the scenario and the lines.
    Click(Find<UIFiles_TabControl>()->FilesButton);
    RunFrames(1);
    UIFiles_Window& files = *Find<UIFiles_Window>();
    EXPECT_EQ(files.CurrentClientPath->GetText(), docs.string());
    Click(files.ButtonConvertSelectedScenarioToCsv);
    Click(files.ButtonConvertScripToCsv);
    const fs::path exports = pm().StoryExportFolder();
    // Hands the exported files to the runtime store, so the checks after this read what the export
    // wrote and not the tool's own lines.
    LoadStory({{"ScenarioData/S.csv", ReadFile(exports / "ScenarioData" / "S.csv")},
               {"ScriptData/Script.csv", ReadFile(exports / "ScriptData" / "Script.csv")}});
    ASSERT_NE(StoryManager::Instance().GetScenario("S"), nullptr);
    const auto line = StoryManager::Instance().GetScriptText("S_1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ListTalk[1], "Good morning");
    EXPECT_EQ(line->ListTalk[0], "Hello");

    // The story player's viewer plays the exported scenario with the new line.
    TextManager::Instance().ChangeLanguage(TextManager::Language::EN, false);
    // The templates and a `UILoader` have to be there before the viewer is asked for: the window
    // is made from a template and then looked up in the loader's window list.
    RegisterStoryTemplates();
    auto* windows = GameObject::Create("Windows", canvasObject)->AddComponent<UILoader>();
    PlayBattleStoryViewer(*toasts, "S");
    RunFrames(90);
    UIStoryViewer* viewer = nullptr;
    for (GameObject* window : windows->WindowList())
        if (auto* found = window->GetComponent<UIStoryViewer>())
            viewer = found;
    ASSERT_NE(viewer, nullptr);
    const auto* talk = viewer->TargetObjects[static_cast<size_t>(TargetTag::TextBox)]->Find("TalkArea/Talk");
    EXPECT_EQ(talk->GetComponent<engine::ui::Text>()->GetText(), "Good morning");
}

TEST_F(PanelsTest, TheRowEditorPageIsShownAtWakeAndATabShowsOnlyItsPage)
{
    Open();
    UIToolsWindow_Tab& tabs = *Find<UIToolsWindow_Tab>();
    // Reads the pages afresh on each call, so the same check serves before and after a click.
    const auto shown = [&tabs] {
        std::vector<bool> pages;
        for (const auto& page : tabs.Tab)
            pages.push_back(page->ActiveSelf());
        return pages;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tabs.ButtonsBacks[0]->Sprite(), tabs.ButtonImages[0]);
    Click(tabs.Buttons[2]);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // Image 0 marks the selected tab and image 1 the others, so a click has to change two buttons:
    // the one left and the one pressed.
    EXPECT_EQ(tabs.ButtonsBacks[0]->Sprite(), tabs.ButtonImages[1]);
    EXPECT_EQ(tabs.ButtonsBacks[2]->Sprite(), tabs.ButtonImages[0]);
    // The Files window covers the file button and the tool window until closed.
    auto& switchFiles = *Find<UIFiles_TabControl>();
    Click(switchFiles.FilesButton);
    EXPECT_TRUE(switchFiles.Window->ActiveSelf());
    EXPECT_FALSE(switchFiles.Tools->ActiveSelf());
    Click(switchFiles.CloseButton);
    EXPECT_FALSE(switchFiles.Window->ActiveSelf());
    EXPECT_TRUE(switchFiles.Tools->ActiveSelf());
}

} // namespace
