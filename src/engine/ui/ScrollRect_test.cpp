/*
 * Runs a ScrollRect through whole frames, driving it by code and by pushed pointer input, and
 * reads the result from the content's local y and the normalised position. The fixture builds a
 * vertical view 200 high over content 600 high, so 400 units are hidden: local y 0 is the top
 * (normalised 1) and local y 400 the bottom (normalised 0). Changes take effect when frames run,
 * so the tests call RunFrames between changing something and checking it. Y grows upwards, so
 * dragging up raises local y and moves towards the end of the content.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/TreeDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

// A 200 by 200 view at (100, 100) over a content 600 high, pinned to the view's top as a
// vertical list's content is.
class ScrollTest : public testing::UiTest
{
protected:
    // Anchors on the view's top edge and a top pivot make the content grow downwards, so local y
    // stays 0 at the top whatever the height. The closing frame gives the view a layout pass
    // before a test starts.
    ScrollTest()
    {
        view = Box("View", nullptr, {100, 100, 200, 200});
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = GameObject::Create("Content", view);
        content = &RectTransform::Of(*c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 600});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        RunFrames(1);
    }

    float LocalY() const { return content->Transform().LocalPosition().y; }
    // Moves the content by `to - from`, not counting the 11 pixels spent on starting the drag.
    // Those 11 pixels stay in each later position: from y 150 to y 250 the pointer goes 150, 161,
    // then in four steps to 261, a counted move of 100.
    void Drag(Vector2 from, Vector2 to, int steps = 4)
    {
        Input::PushPointerDown(from);
        RunFrames(1);
        // Past the drag threshold first, so the drag starts where the counted move begins.
        Input::PushPointerMove({from.x, from.y + 11});
        RunFrames(1);
        for (int i = 1; i <= steps; ++i)
        {
            const float t = static_cast<float>(i) / steps;
            Input::PushPointerMove({from.x + (to.x - from.x) * t, from.y + 11 + (to.y - from.y) * t});
            RunFrames(1);
        }
        // Released where the last move ended, so letting go adds no further movement.
        Input::PushPointerUp({to.x, to.y + 11});
        RunFrames(1);
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, StartsAtTheTop)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(LocalY(), 0.0f);
}

// The hidden height goes from 400 to 800 and then to 100, so at 0.5 the local y has to go from 200
// to 400 and then to 50.
TEST_F(ScrollTest, KeepsNormalizedPositionThroughAContentResize)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(LocalY(), 200.0f); // half of the 400 hidden
    content->SetSizeDelta({0, 1000});
    RunFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(LocalY(), 400.0f);
    content->SetSizeDelta({0, 300});
    RunFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NE(DumpTree(*view).find("[ScrollRect: normalized=(0,0.5) no-horizontal]"), std::string::npos)
        << DumpTree(*view);
}

TEST_F(ScrollTest, PositionSetWithTheResizeWins)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    RunFrames(1);
    // A list refilled: new height, back to the top.
    content->SetSizeDelta({0, 1000});
    // Without this line the resize would keep 0.5 and put local y at 400, as in the test before.
    content->Transform().SetLocalPosition({0, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(LocalY(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

// At 100 high the content is smaller than the view and there is no range to divide by, so the top
// pivot decides the position: 1.
TEST_F(ScrollTest, ContentThatFitsRestsAtItsPivotEnd)
{
    content->SetSizeDelta({0, 100});
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // Growing from there keeps it at the top.
    content->SetSizeDelta({0, 900});
    RunFrames(1);
    EXPECT_FLOAT_EQ(LocalY(), 0.0f);
}

TEST_F(ScrollTest, DragScrollsAndClampsInsideBounds)
{
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetInertia(false);
    Drag({200, 150}, {200, 250});
    EXPECT_FLOAT_EQ(LocalY(), 100.0f);
    // Starting from local y 100, a move of 500 would reach 600; clamping stops it at 600 - 200 =
    // 400.
    Drag({200, 150}, {200, 650});
    EXPECT_FLOAT_EQ(LocalY(), 400.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, ElasticPullSpringsBack)
{
    // With inertia off, the spring alone has to bring the content back after the release.
    scroll->SetInertia(false);
    Input::PushPointerDown({200, 250});
    Input::PushPointerMove({200, 239});
    Input::PushPointerMove({200, 139});
    RunFrames(1);
    // Pulled down past the top: it follows, but less than the finger.
    EXPECT_LT(LocalY(), 0.0f);
    EXPECT_GT(LocalY(), -100.0f);
    Input::PushPointerUp({200, 139});
    RunFrames(60);
    EXPECT_NEAR(LocalY(), 0.0f, 0.5f);
}

// Velocity is in screen pixels per second, and a positive y carries the content up, away from the
// top end, so local y rises.
TEST_F(ScrollTest, InertiaGlidesUntilStopped)
{
    scroll->SetVelocity({0, 600});
    RunFrames(1);
    const float first = LocalY();
    EXPECT_GT(first, 0.0f);
    RunFrames(5);
    EXPECT_GT(LocalY(), first);
    scroll->StopMovement();
    const float stopped = LocalY();
    RunFrames(5);
    EXPECT_FLOAT_EQ(LocalY(), stopped);
}

TEST_F(ScrollTest, ScrollbarFollowsAndDrives)
{
    GameObject* barObject = Box("Bar", nullptr, {300, 100, 10, 200});
    auto* bar = barObject->AddComponent<Scrollbar>();
    // Bottom to top matches the view's own axis, where 1 is the top, so value and normalised
    // position agree without flipping.
    bar->SetDirection(ScrollbarDirection::BottomToTop);
    GameObject* handle = GameObject::Create("Handle", barObject);
    bar->SetHandleRect(&RectTransform::Of(*handle));
    scroll->SetVerticalScrollbar(bar);
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_NEAR(bar->Size(), 200.0f / 600.0f, 1e-5);
    // Set with notification, since the view follows the bar through its listener. A value of 0.25
    // leaves three quarters of the 400 hidden units above the view: local y 300.
    bar->SetValue(0.25f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(LocalY(), 300.0f);
    EXPECT_NEAR(RectTransform::Of(*handle).AnchorMin().y, 0.25f * (1.0f - 1.0f / 3.0f), 1e-5);
}

// The button fills the content, so the press lands on it first. The drag must reach the scroll
// view and cancel the click, while a plain click afterwards must still count.
TEST_F(ScrollTest, DragOverAButtonScrollsInsteadOfClicking)
{
    scroll->SetInertia(false);
    scroll->SetMovementType(MovementType::Clamped);
    GameObject* item = GameObject::Create("Item", content->GameObject().Parent() ? &content->GameObject() : nullptr);
    RectTransform& ir = RectTransform::Of(*item);
    ir.StretchToParent();
    item->AddComponent<Image>();
    int clicks = 0;
    item->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Drag({200, 150}, {200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(LocalY(), 50.0f);
    Input::PushClick({200, 150});
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::ui
