// The tutorial overlay: what each step shows, the black cover and the three button kinds.

#include "lobby/UITutorial.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/TutorialTemplates.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Tutorial.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class UITutorialTest : public ui_testing::UIFrameworkTest
{
protected:
    UITutorialTest()
    {
        UseTexts({{"KO", "tutorial_a\tHello there\ntutorial_blank\t\n"}});
        RegisterTutorialTemplates();
        recorder = Record({M::Event_Tutorial_OnClick_Touch, M::Event_Tutorial_Press_Touch});
        engine->BeginBuild();
        overlayObject = engine::Templates::Instantiate("UI/UITutorial", canvasObject);
        engine->EndBuild();
        overlay = overlayObject->GetComponent<UITutorial>();
        RunFrames(1);
    }

    // A step row: guide type, text key, step object, touch key, scenario.
    static std::shared_ptr<const Table_Tutorial> Row(int32_t guideType, std::string_view text, std::string_view ui,
                                                     std::string_view touch = {}, std::string_view story = {})
    {
        const std::string guide = std::to_string(guideType);
        const std::array<std::string_view, 9> cells = {"1", "2", "9", guide, text, ui, "", touch, story};
        TableRowReader reader(cells);
        return std::make_shared<const Table_Tutorial>(reader);
    }

    void Show(std::shared_ptr<const Table_Tutorial> row)
    {
        MessageManager::Instance().SendImmediate(M::Event_Tutorial_CurrentInfo, nullptr, engine::Payload(row));
        RunFrames(1);
    }

    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    engine::GameObject* Step(const char* path) const { return overlay->Tutorials->Find(path); }
    // A hand at the screen's foot that the overlay keeps clear of: its root without a size,
    // its cards laid out from it over TestHandArea.
    static constexpr engine::Rect TestHandArea{280, 12, 720, 120};
    engine::GameObject* DealTestHand()
    {
        engine::GameObject* hand = Box("TestHand", nullptr, {0, 0, 1280, 720});
        engine::GameObject* cards = Box("Cards", hand, {0, 0, 0, 0});
        Box("Card0", cards, {280, 12, 90, 120});
        Box("Card1", cards, {910, 12, 90, 120});
        overlay->KeepClear = {"TestHand/Cards"};
        return hand;
    }
    static engine::Rect ScreenRectOf(const engine::Ref<engine::GameObject>& o)
    {
        return engine::ui::RectTransform::Of(*o).ScreenRect();
    }
    static bool Meets(const engine::Rect& a, const engine::Rect& b)
    {
        const engine::Rect both = engine::Intersect(a, b);
        return both.width > 0.0f && both.height > 0.0f;
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* overlayObject = nullptr;
    UITutorial* overlay = nullptr;
};

TEST_F(UITutorialTest, EachStepShowsItsGuideBubbleAndStepObject)
{
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->LeftGuides.size(), 10u);
    ASSERT_EQ(overlay->RightGuides.size(), 10u);
    struct Case
    {
        const char* name;
        int32_t guideType;
        const char* text;
        const char* ui;
        int leftGuide;  // index shown, -1 none
        int rightGuide; // index shown, -1 none
        bool leftSpeech;
        bool rightSpeech;
        const char* stepObject; // null: none
    };
    const Case cases[] = {
        {"left figure", 1, "tutorial_a", "Guide_Next", 0, -1, true, false, "Guide_Next"},
        {"right figure", 11, "tutorial_a", "UIWorld/World_1", -1, 0, false, true, "UIWorld/World_1"},
        // A screen's group holds several spots: one step shows one of them.
        {"one spot of a group", 1, "tutorial_a", "UIBattle/CardSlot", 0, -1, true, false, "UIBattle/CardSlot"},
        {"another spot of the group", 1, "tutorial_a", "UIBattle/ConditionIcons", 0, -1, true, false,
         "UIBattle/ConditionIcons"},
        {"left bubble without a figure", 0, "tutorial_a", "Guide_Detail", -1, -1, true, false, "Guide_Detail"},
        {"tenth left figure", 10, "tutorial_a", "", 9, -1, true, false, nullptr},
        {"no text, no bubble", 2, "", "Guide_Next", 1, -1, false, false, "Guide_Next"},
        {"an empty text, no bubble", 12, "tutorial_blank", "", -1, 1, false, false, nullptr},
        {"guide past the figures", 30, "tutorial_a", "", -1, -1, false, true, nullptr},
        {"an unknown step object shows nothing", 1, "tutorial_a", "UINowhere/Button", 0, -1, true, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Show(Row(c.guideType, c.text, c.ui));
        for (size_t i = 0; i < 10; ++i)
        {
            EXPECT_EQ(Shown(overlay->LeftGuides[i]), static_cast<int>(i) == c.leftGuide) << "left " << i;
            EXPECT_EQ(Shown(overlay->RightGuides[i]), static_cast<int>(i) == c.rightGuide) << "right " << i;
        }
        EXPECT_EQ(Shown(overlay->LeftSpeech), c.leftSpeech);
        EXPECT_EQ(Shown(overlay->RightSpeech), c.rightSpeech);
        if (c.leftSpeech)
            EXPECT_EQ(overlay->LeftSpeechText->GetText(), "Hello there");
        if (c.rightSpeech)
            EXPECT_EQ(overlay->RightSpeechText->GetText(), "Hello there");
        EXPECT_FALSE(Shown(overlay->NextButton));
        if (c.stepObject == nullptr)
            EXPECT_EQ(overlay->CurrentTutorialUI(), nullptr);
        else
        {
            EXPECT_EQ(overlay->CurrentTutorialUI(), Step(c.stepObject));
            EXPECT_TRUE(Step(c.stepObject)->ActiveInHierarchy());
        }
        // Only the current step object shows.
        for (const char* other : {"Guide_Next", "Guide_Detail", "UIWorld/World_1", "UIBattle/CardSlot",
                                  "UIBattle/ActionSlot", "UIBattle/ConditionIcons", "black"})
            if (c.stepObject == nullptr || std::string_view(other) != c.stepObject)
                EXPECT_FALSE(Step(other)->ActiveInHierarchy()) << other;
    }
}

TEST_F(UITutorialTest, AFreshOverlayShowsNoStepObjectBeforeItsFirstFrame)
{
    // The overlay is built again for each battle scene; the frame it is built in draws too.
    engine->BeginBuild();
    engine::GameObject* fresh = engine::Templates::Instantiate("UI/UITutorial", canvasObject);
    engine->EndBuild();
    engine::GameObject* tutorials = fresh->Find("Tutorials");
    ASSERT_NE(tutorials, nullptr);
    for (const char* step : {"Guide_Next", "Guide_Detail", "Guide_Press", "UIWorld/World_1", "UIBattle/CardSlot",
                             "UIBattle/ConditionIcons", "black"})
    {
        ASSERT_NE(tutorials->Find(step), nullptr) << step;
        EXPECT_FALSE(tutorials->Find(step)->ActiveInHierarchy()) << step;
    }
}

TEST_F(UITutorialTest, TheBlackCoverStaysUntilTheScenarioViewerIsShown)
{
    engine::GameObject* black = Step("black");
    MessageManager::Instance().SendImmediate(M::Call_Tutorial_EnableBlack, nullptr, {});
    EXPECT_TRUE(black->ActiveSelf());
    // A step with a scenario keeps it; other screens shown change nothing.
    Show(Row(1, "tutorial_a", "Guide_Next", "", "story_a"));
    EXPECT_TRUE(black->ActiveSelf());
    EXPECT_TRUE(overlay->IsBlackReady());
    MessageManager::Instance().SendImmediate(M::Event_UI_Showed, nullptr, std::string("UILobby_01"));
    EXPECT_TRUE(black->ActiveSelf());
    MessageManager::Instance().SendImmediate(M::Event_UI_Showed, nullptr, std::string("UIStoryViewer"));
    EXPECT_FALSE(black->ActiveSelf());
    EXPECT_FALSE(overlay->IsBlackReady());

    // A step without a scenario takes the cover away at once.
    MessageManager::Instance().SendImmediate(M::Call_Tutorial_EnableBlack, nullptr, {});
    Show(Row(1, "tutorial_a", "Guide_Next"));
    EXPECT_FALSE(black->ActiveSelf());

    // The touch key "black" covers the screen when the step's scenario ends.
    Show(Row(1, "tutorial_a", "Guide_Next", "black"));
    MessageManager::Instance().SendImmediate(M::Event_Story_ScenarioEnd, nullptr, {});
    EXPECT_TRUE(black->ActiveSelf());
}

TEST_F(UITutorialTest, TheNextButtonTakesOneClickPerShowing)
{
    Show(Row(1, "tutorial_a", "Guide_Next"));
    auto* next = Step("Guide_Next")->GetComponent<UITutorial_Button_Next>();
    ASSERT_NE(next, nullptr);
    next->OnClick();
    next->OnClick();
    RunFrames(30);
    next->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_OnClick_Touch), 1u);
    // Shown again for the next step, it takes one click again.
    Show(Row(2, "tutorial_a", "Guide_Detail"));
    Show(Row(1, "tutorial_a", "Guide_Next"));
    RunFrames(30);
    next->OnClick();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_OnClick_Touch), 2u);
}

TEST_F(UITutorialTest, TheDetailButtonReportsAHoldOfMoreThanHalfASecond)
{
    Show(Row(1, "tutorial_a", "Guide_Detail"));
    engine::GameObject* buttonObject = Step("Guide_Detail/Button_Detail");
    ASSERT_NE(buttonObject, nullptr);
    auto* detail = buttonObject->GetComponent<UITutorial_Button_Detail>();
    ASSERT_NE(detail, nullptr);
    // The hold counts unscaled time: it runs while the game time stands still.
    engine::Time::SetTimeScale(0.0f);
    detail->OnPointerDown();
    RunFrames(24); // 0.4 s
    detail->OnPointerUp();
    RunFrames(60);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_OnClick_Touch), 0u);
    EXPECT_TRUE(buttonObject->ActiveSelf());

    detail->OnPointerDown();
    RunFrames(36); // 0.6 s
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_OnClick_Touch), 1u);
    EXPECT_FALSE(buttonObject->ActiveSelf());
    EXPECT_FALSE(detail->IsPressed());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UITutorialTest, ThePressButtonReportsThePressWithoutATouch)
{
    Show(Row(1, "tutorial_a", "Guide_Press"));
    auto* press = Step("Guide_Press/Button_Press")->GetComponent<UITutorial_Button_Press>();
    ASSERT_NE(press, nullptr);
    press->OnPress();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_Press_Touch), 1u);
    EXPECT_EQ(recorder->Count(M::Event_Tutorial_OnClick_Touch), 0u);
}

} // namespace

// The bubble and the guide stand clear of what a step points at: a control of the screen
// below named in KeepClear (here a hand whose root has no size of its own, its cards laid
// out around it) or the step's own highlighted spot. Where nothing shown lies under them
// they keep their places.
TEST_F(UITutorialTest, TheBubbleAndGuideStandClearOfWhatTheStepPointsAt)
{
    using engine::Rect;
    Show(Row(1, "tutorial_a", "Guide_Next"));
    const Rect bubbleHome = ScreenRectOf(overlay->LeftSpeech);
    const Rect guideHome = ScreenRectOf(overlay->LeftGuides[0]);
    const Rect rightGuideHome = ScreenRectOf(overlay->RightGuides[0]);

    engine::GameObject* hand = DealTestHand();
    const Rect handArea = TestHandArea;

    struct Case
    {
        const char* name;
        int32_t guideType;
        const char* ui;
        bool handShown;
        bool moved; // the bubble and the guide left their places
    };
    for (const Case& c : {Case{"the hand under the bubble and the left guide", 1, "Guide_Next", true, true},
                          Case{"the hand under the right guide", 11, "Guide_Next", true, true},
                          Case{"the hand hidden", 1, "Guide_Next", false, false},
                          Case{"a spot low on screen", 1, "UIBattle/CardSlot", false, true},
                          Case{"a spot high on screen", 11, "UIBattle/ConditionIcons", false, false}})
    {
        SCOPED_TRACE(c.name);
        hand->SetActive(c.handShown);
        Show(Row(c.guideType, "tutorial_a", c.ui));
        const bool right = c.guideType >= UITutorial::FirstRightGuide;
        const auto& bubble = right ? overlay->RightSpeech : overlay->LeftSpeech;
        const auto& guide = right ? overlay->RightGuides[0] : overlay->LeftGuides[0];
        const Rect bubbleAt = ScreenRectOf(bubble);
        const Rect guideAt = ScreenRectOf(guide);
        if (!c.moved)
        {
            EXPECT_EQ(bubbleAt, bubbleHome);
            EXPECT_EQ(guideAt, right ? rightGuideHome : guideHome);
            continue;
        }
        Rect pointed = handArea;
        if (!c.handShown)
            pointed = engine::ui::RectTransform::Of(*Step(c.ui)->Find(UITutorial::HighlightName)).ScreenRect();
        EXPECT_FALSE(Meets(bubbleAt, pointed));
        EXPECT_FALSE(Meets(guideAt, pointed));
        // Raised to just above it, not anywhere; the guide only moved sideways.
        EXPECT_FLOAT_EQ(bubbleAt.y, pointed.y + pointed.height + UITutorial::ClearGap);
        EXPECT_EQ(bubbleAt.x, bubbleHome.x);
        EXPECT_EQ(guideAt.y, guideHome.y);
        EXPECT_NE(guideAt.x, (right ? rightGuideHome : guideHome).x);
    }
    // Once the hand is gone again, both are back where they stood.
    hand->SetActive(false);
    Show(Row(1, "tutorial_a", "Guide_Next"));
    EXPECT_EQ(ScreenRectOf(overlay->LeftSpeech), bubbleHome);
    EXPECT_EQ(ScreenRectOf(overlay->LeftGuides[0]), guideHome);
}

// The tap step's prompt sits at the screen's foot; where a hand takes the foot it climbs above
// the hand and above the bubble, which climbed too, on either side; with the foot free it is
// back at its place.
TEST_F(UITutorialTest, TheTapPromptStandsClearOfTheHandAndOfTheBubble)
{
    using engine::Rect;
    ASSERT_TRUE(overlay->TapPrompt);
    Show(Row(1, "tutorial_a", "Guide_Next"));
    ASSERT_TRUE(Shown(overlay->TapPrompt));
    const Rect promptHome = ScreenRectOf(overlay->TapPrompt);

    engine::GameObject* hand = DealTestHand();
    const Rect handArea = TestHandArea;
    ASSERT_TRUE(Meets(promptHome, handArea));

    for (int32_t guideType : {1, UITutorial::FirstRightGuide})
    {
        SCOPED_TRACE(guideType);
        Show(Row(guideType, "tutorial_a", "Guide_Next"));
        const auto& bubble = guideType >= UITutorial::FirstRightGuide ? overlay->RightSpeech : overlay->LeftSpeech;
        const Rect promptAt = ScreenRectOf(overlay->TapPrompt);
        const Rect bubbleAt = ScreenRectOf(bubble);
        EXPECT_FALSE(Meets(promptAt, handArea));
        EXPECT_FALSE(Meets(promptAt, bubbleAt));
        // Just above the bubble, which stands just above the hand; still centred.
        EXPECT_FLOAT_EQ(promptAt.y, bubbleAt.y + bubbleAt.height + UITutorial::ClearGap);
        EXPECT_EQ(promptAt.x, promptHome.x);
        // Still the text the player reads, on screen.
        EXPECT_LE(promptAt.y + promptAt.height, 720.0f);
    }
    hand->SetActive(false);
    Show(Row(1, "tutorial_a", "Guide_Next"));
    EXPECT_EQ(ScreenRectOf(overlay->TapPrompt), promptHome);
}
