// The shared count stepper: steps at the limits, press and hold, the number pad entry, the
// uninitialised state and an inactive object.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/testing/UIFrameworkTest.h"
#include "workshop/UIWorkshopNumberInput.h"

namespace
{

using M = MessageID;
using Input = UIWorkshopNumberInput;

// Puts one stepper under the test canvas and records what it posts. The members and RunFrames are
// public because the case table's lambdas reach them through a reference to this class, which
// protected access would not allow from a generated test class.
class WorkshopNumberInputTest : public ui_testing::UIFrameworkTest
{
public:
    using ui_testing::UIFrameworkTest::RunFrames;

    WorkshopNumberInputTest()
    {
        holder = engine::GameObject::Create("NumberInput", canvasObject);
        input = holder->AddComponent<Input>();
        // Only the value text is assigned. The limit texts and the window stay empty, which the
        // stepper accepts.
        input->Value = engine::GameObject::Create("Value", holder)->AddComponent<engine::ui::Text>();
        recorder = Record({M::Event_Workshop_NumberInputValue, M::Event_Workshop_NumberInputValue_MinCheck,
                           M::Event_Workshop_NumberInputValue_MaxCheck, M::Call_UI_Push_Popup});
        RunFrames(1);
    }

    void Send(M id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        RunFrames(2);
    }
    // Sets the limits before the value, the order owners use, then clears the recorder so that a
    // test sees only what its own action posts. It also arms the buttons again after a reset.
    void Configure(int min, int max, int value)
    {
        Send(M::Call_Workshop_SetNumberInputMinValue, min);
        Send(M::Call_Workshop_SetNumberInputMaxValue, max);
        Send(M::Call_Workshop_SetNumberInput, value);
        recorder->Clear();
    }
    /// The values posted so far, -1 standing for the min check and -2 for the max check.
    std::vector<int> Posted() const
    {
        // Keeps the order of posting, so {-2, 10} means the max check came before the cut value.
        // Popup requests are left out.
        std::vector<int> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_Workshop_NumberInputValue)
                out.push_back(*m.data.As<int>());
            else if (m.id == M::Event_Workshop_NumberInputValue_MinCheck)
                out.push_back(-1);
            else if (m.id == M::Event_Workshop_NumberInputValue_MaxCheck)
                out.push_back(-2);
        return out;
    }
    void Tap(int button)
    {
        // No frame runs between press and release, so no hold time builds up and the step must
        // come from the release.
        input->OnPress(button);
        input->OnRelease();
        RunFrames(1);
    }
    /// Holds a button for `seconds` in frames of 0.03 s, then releases it.
    void Hold(int button, double seconds)
    {
        input->OnPress(button);
        // Adding 0.5 rounds to the nearest frame count, since a quotient just under 43 would
        // otherwise be cut to 42. 1.29 s gives 43 frames and 0.66 s gives 22.
        RunFrames(static_cast<int>(seconds / 0.03 + 0.5), 0.03);
        input->OnRelease();
        RunFrames(1);
    }

    engine::GameObject* holder = nullptr;
    Input* input = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(WorkshopNumberInputTest, StepsPadEntriesAndHolds)
{
    // One row: the limits and starting value, the action, the posts expected in order, and the
    // value held at the end.
    struct Case
    {
        const char* name;
        int min, max, value;
        std::function<void(WorkshopNumberInputTest&)> act;
        std::vector<int> posted;
        int shown;
    };
    // The hold rows follow from frames of 0.03 s, where steps fall on frames 13, 20, 27, 34 and
    // 41. 22 frames therefore give two steps and 43 give five. The minus hold runs 33 frames:
    // frame 13 goes from 2 to 1, frame 20 hits the limit and ends the hold, and the release posts
    // the third 1.
    const Case cases[] = {
        {"minus at the minimum", 1, 10, 1, [](auto& t) { t.Tap(Input::ButtonType_Minus); }, {1}, 1},
        {"plus at the maximum", 1, 10, 10, [](auto& t) { t.Tap(Input::ButtonType_Plus); }, {10}, 10},
        // The hold ends at the minimum, so the release steps once more.
        {"a hold of minus stops at the minimum", 1, 10, 2, [](auto& t) { t.Hold(Input::ButtonType_Minus, 1.0); },
         {1, 1, 1}, 1},
        {"minus below the minimum", 5, 10, 3, [](auto& t) { t.Tap(Input::ButtonType_Minus); }, {3}, 3},
        {"to the minimum below the minimum", 5, 10, 3, [](auto& t) { t.Tap(Input::ButtonType_MaxMinus); }, {3}, 3},
        {"to the minimum", 5, 10, 8, [](auto& t) { t.Tap(Input::ButtonType_MaxMinus); }, {5}, 5},
        {"to the maximum from above it", 1, 10, 14, [](auto& t) { t.Tap(Input::ButtonType_MaxPlus); }, {10}, 10},
        {"a tap steps once on release", 1, 10, 4,
         [](auto& t)
         {
             // Two frames of 0.05 s make 0.1 s, which is inside the 0.2 s delay, so the press
             // still counts as a tap.
             t.input->OnPress(Input::ButtonType_Plus);
             t.RunFrames(2, 0.05);
             EXPECT_TRUE(t.Posted().empty()) << "nothing before the release";
             t.input->OnRelease();
             t.RunFrames(1);
         },
         {5}, 5},
        // Repetition starts once 0.2 s have passed, then steps each time another 0.2 s have.
        {"a hold repeats and adds nothing on release", 1, 20, 4,
         [](auto& t) { t.Hold(Input::ButtonType_Plus, 0.66); }, {5, 6}, 6},
        {"a long hold repeats at a fixed rate", 1, 20, 4, [](auto& t) { t.Hold(Input::ButtonType_Plus, 1.29); },
         {5, 6, 7, 8, 9}, 9},
        {"pad entry below the minimum", 2, 10, 4, [](auto& t) { t.Send(M::Event_NumberPad_InputNumber, 1); }, {-1}, 4},
        {"pad entry above the maximum", 2, 10, 4, [](auto& t) { t.Send(M::Event_NumberPad_InputNumber, 50); },
         {-2, 10}, 10},
        {"pad entry inside", 2, 10, 4, [](auto& t) { t.Send(M::Event_NumberPad_InputNumber, 7); }, {7}, 7},
        {"nothing after a reset", 1, 10, 4,
         [](auto& t)
         {
             t.Send(M::Call_Workshop_ResetNumberInput);
             t.Tap(Input::ButtonType_Plus);
             t.Hold(Input::ButtonType_Plus, 1.0);
             t.input->OnClickValue();
             t.RunFrames(1);
         },
         {}, 4},
        {"an inactive object loses every message", 1, 10, 4,
         [](auto& t)
         {
             // The final tap shows that all three messages were lost: plus from 4 gives 5, whereas
             // an accepted maximum of 3 would have capped it at 3.
             t.holder->SetActive(false);
             t.Send(M::Call_Workshop_SetNumberInputMaxValue, 3);
             t.Send(M::Call_Workshop_SetNumberInput, 9);
             t.Send(M::Event_NumberPad_InputNumber, 8);
             t.holder->SetActive(true);
             t.Tap(Input::ButtonType_Plus);
         },
         {5}, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one stepper, so whatever a row leaves behind must be undone. An inactive
        // object would drop the messages Configure sends.
        holder->SetActive(true);
        Configure(c.min, c.max, c.value);
        c.act(*this);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(input->CurrentValue(), c.shown);
    }
}

// Limits alone do not arm the stepper. Taps, holds and the value tap must post nothing, not even a
// popup request, and the value text must stay empty.
TEST_F(WorkshopNumberInputTest, NothingBeforeTheFirstValue)
{
    Send(M::Call_Workshop_SetNumberInputMinValue, 1);
    Send(M::Call_Workshop_SetNumberInputMaxValue, 10);
    Tap(Input::ButtonType_Plus);
    Hold(Input::ButtonType_Minus, 1.0);
    input->OnClickValue();
    RunFrames(1);
    EXPECT_TRUE(recorder->Messages().empty());
    EXPECT_EQ(input->Value->GetText(), "");
}

TEST_F(WorkshopNumberInputTest, TheValueTapOpensThePadWithTitleAndValue)
{
    Configure(1, 5000, 1200);
    Send(M::Call_Workshop_SetNumberInputSelectionName, std::string("Gold"));
    // The text carries a thousands separator, while the value itself stays a plain int.
    EXPECT_EQ(input->Value->GetText(), "1,200");
    input->OnClickValue();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    // The popup request is the first record because Configure cleared the recorder and the title
    // message is not among the recorded ids.
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "UINumberPad");
}

} // namespace
