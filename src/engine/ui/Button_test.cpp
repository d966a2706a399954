/*
 * Drives a Button with simulated pointer input and counts how often OnClick fires. The fixture
 * builds one button on the test canvas; the tests queue input, run a frame so that the engine
 * routes it, and only then check the counter. The cases cover gestures, the interactable switches,
 * listener order and how clicks pass between parent and child graphics.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/TreeDump.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class ButtonTest : public testing::UiTest
{
protected:
    ButtonTest()
    {
        // Covers x 100 to 300 and y 100 to 180, so (150, 120) is inside and (50, 50) outside.
        object = Box("Button", nullptr, {100, 100, 200, 80});
        object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
    }

    GameObject* object = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// How the pointer moves, and whether that is a click.
struct Gesture
{
    const char* name;
    Vector2 down;
    Vector2 up;
    bool interactable;
    bool groupInteractable;
    int clicks;
};

class ButtonGesture : public ButtonTest, public ::testing::WithParamInterface<Gesture>
{
};

TEST_P(ButtonGesture, ClicksOnlyWhenInteractableAndUnderPointer)
{
    const Gesture& g = GetParam();
    button->SetInteractable(g.interactable);
    // The group sits on the canvas, above the button, so its switch must reach the button through
    // the parent chain.
    canvasObject->AddComponent<CanvasGroup>()->SetInteractable(g.groupInteractable);
    Input::PushPointerDown(g.down);
    RunFrames(1);
    Input::PushPointerUp(g.up);
    RunFrames(1);
    EXPECT_EQ(clicks, g.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonGesture,
    ::testing::Values(
        //      name                down        up          inter. group  clicks
        Gesture{"tap", {150, 120}, {150, 120}, true, true, 1},
        Gesture{"smallSlide", {150, 120}, {155, 124}, true, true, 1},
        Gesture{"releasedOutside", {150, 120}, {50, 50}, true, true, 0},
        Gesture{"pressedOutside", {50, 50}, {150, 120}, true, true, 0},
        Gesture{"notInteractable", {150, 120}, {150, 120}, false, true, 0},
        Gesture{"groupNotInteractable", {150, 120}, {150, 120}, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, DragAcrossTheButtonIsNoClick)
{
    Input::PushPointerDown({110, 120});
    // Moves 90 pixels and stays over the button, so only the drag can rule out the click;
    // smallSlide moves about 6 and still counts.
    Input::PushPointerMove({200, 120});
    Input::PushPointerUp({200, 120});
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ListenersRunInOrderAndCanBeRemoved)
{
    std::string order;
    const int a = button->OnClick().AddListener([&] { order += "a"; });
    button->OnClick().AddListener([&] {
        order += "b";
        // Removes the first listener while the event is being raised: the first click gives "ab",
        // the second only "b", hence "abb".
        button->OnClick().RemoveListener(a);
    });
    Input::PushClick({150, 120});
    RunFrames(1);
    Input::PushClick({150, 120});
    RunFrames(1);
    EXPECT_EQ(order, "abb");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClickOnAChildGraphicReachesTheButton)
{
    GameObject* label = Box("Label", object, {10, 10, 50, 20});
    label->AddComponent<Image>();
    Input::PushClick({115, 115});
    RunFrames(1);
    // The label lands at (110, 110), 50 by 20, and is the topmost hit; it has no click handler, so
    // the click goes on to its parent.
    EXPECT_EQ(Input::Raycast({115, 115}), label);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledButtonStillSwallowsTheClick)
{
    // A parent button must not fire through a disabled child button.
    GameObject* child = Box("Child", object, {10, 10, 50, 20});
    child->AddComponent<Image>();
    child->AddComponent<Button>()->SetInteractable(false);
    Input::PushClick({115, 115});
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(DumpTree(*canvasObject).find("Child [RectTransform: rect=(110,110,50,20)] [Image: solid color=#ffffffff] [Button: not-interactable]"),
              std::string::npos)
        << DumpTree(*canvasObject);
}

} // namespace
} // namespace engine::ui
