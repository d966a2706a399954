/*
 * Opens, picks from and dismisses a Dropdown with simulated clicks, running a frame after each so
 * that it is routed. The fixture's listener records the notified values, so the tests can tell a
 * silent change from a reported one.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class DropdownTest : public testing::UiTest
{
protected:
    DropdownTest()
    {
        GameObject* o = Box("Formation", nullptr, {100, 400, 200, 40});
        o->AddComponent<Image>();
        dropdown = o->AddComponent<Dropdown>();
        GameObject* label = Box("Label", o, {0, 0, 200, 40});
        caption = label->AddComponent<Text>();
        caption->SetRaycastTarget(false);
        // Set while there are no options yet; AddOptions then fills the caption with the first
        // one.
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions(std::vector<std::string>{"공격형", "방어형", "균형형"});
        dropdown->OnValueChanged().AddListener([this](int v) { chosen.push_back(v); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, PickingARowSetsTheValueAndCloses)
{
    EXPECT_EQ(caption->GetText(), "공격형");
    Input::PushClick({150, 420});
    RunFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows of 40 hang below the dropdown: the third spans y 280 to 320.
    Input::PushClick({150, 300});
    RunFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "균형형");
    // A single entry shows that the pick was reported exactly once.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(DropdownTest, PressOutsideClosesWithoutChoosing)
{
    Input::PushClick({150, 420});
    RunFrames(1);
    // Far from the rows, this lands on the blocker that spans the canvas.
    Input::PushClick({900, 100});
    RunFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTest, ReplacingOptionsResetsTheChoice)
{
    dropdown->SetValue(1);
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"A"});
    // ClearOptions dropped the choice of 1, and adding options does not bring it back.
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "A");
    // Clamped to the only index, 0.
    dropdown->SetValue(5);
    EXPECT_EQ(dropdown->Value(), 0);
}

} // namespace
} // namespace engine::ui
