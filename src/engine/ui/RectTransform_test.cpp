/*
 * Checks rectangle placement against screen pixels worked out by hand, using the engine and canvas
 * of the shared UI fixture. One table covers anchors, pivots, offsets and scale inside a fixed
 * parent, another the canvas scale on several screen shapes. The remaining tests cover nested
 * scale, placing from an edge, and the link between a rectangle and its object's Transform.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/HeadlessBackend.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

using testing::UiTest;

// One row of the placement table: the inputs in the order the test applies them, then the result.
struct PlaceCase
{
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector3 localPosition, localScale;
    Rect expected; // screen pixels; the parent is 400x200 at (100,50)
};

class RectPlacement : public UiTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(RectPlacement, ComputesScreenRect)
{
    const PlaceCase& c = GetParam();
    GameObject* parent = Box("Parent", nullptr, {100, 50, 400, 200});
    GameObject* child = GameObject::Create("Child", parent);
    RectTransform& rt = RectTransform::Of(*child);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    child->Transform().SetLocalPosition(c.localPosition);
    child->Transform().SetLocalScale(c.localScale);

    // Read before any frame has run, so this covers the placement computed on demand.
    EXPECT_EQ(rt.ScreenRect(), c.expected);
    // The layout pass caches the same rectangle.
    RunFrames(1);
    EXPECT_EQ(rt.CachedScreenRect(), c.expected);
}

const Vector3 kOne{1, 1, 1};
// For "stretchInset" the width is 400 - 20 = 380, and the centred pivot splits the 20 evenly, so x
// is 110. For "scaledAboutPivot" the centre stays at (300,150) while 40 x 20 doubles to 80 x 40,
// so the corner is (260,130). The names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacement,
    ::testing::Values(
        //        name            anchorMin  anchorMax  pivot       sizeDelta  anchoredPos localPos   scale        expected
        PlaceCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {40, 20}, {0, 0}, {}, kOne, {280, 140, 40, 20}},
        PlaceCase{"lowerLeft", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {10, 5}, {}, kOne, {110, 55, 40, 20}},
        PlaceCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5}, {}, kOne, {450, 225, 40, 20}},
        PlaceCase{"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {}, kOne, {100, 50, 400, 200}},
        PlaceCase{"stretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -10}, {0, 0}, {}, kOne, {110, 55, 380, 190}},
        PlaceCase{"topStretch", {0, 1}, {1, 1}, {.5f, 1}, {0, 30}, {0, 0}, {}, kOne, {100, 220, 400, 30}},
        PlaceCase{"localOffset", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {0, 0}, {5, 7, 0}, kOne, {105, 57, 40, 20}},
        PlaceCase{"scaledAboutPivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {40, 20}, {0, 0}, {}, {2, 2, 1},
                  {260, 130, 80, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ChildScalesWithItsParent)
{
    GameObject* parent = Box("Parent", nullptr, {0, 0, 100, 100});
    parent->Transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* child = Box("Child", parent, {20, 20, 40, 40});
    // The parent's scale of 0.5 halves the child's offset as well as its size: 20 becomes 10 and
    // 40 becomes 20.
    EXPECT_EQ(RectTransform::Of(*child).ScreenRect(), (Rect{10, 10, 20, 20}));
}

struct ScalerCase
{
    Vector2 screen;
    float match;
    float scale;
    Vector2 canvasSize;
};

class ScalerFit : public UiTest, public ::testing::WithParamInterface<ScalerCase>
{
};

TEST_P(ScalerFit, ScalesReferenceResolutionToScreen)
{
    const ScalerCase& c = GetParam();
    // The screen size must be in place before the scale factor is read, since the factor is
    // derived from it.
    engine->SetRenderBackend(std::make_unique<HeadlessBackend>(c.screen));
    canvasObject->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    // The tolerance allows for table values rounded to four decimals, such as 2.1333 for 1536 /
    // 720.
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    const Vector2 size = RectTransform::Of(*canvasObject).Size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01);
    // A box in the upper-right corner of the reference layout stays in the screen's corner.
    GameObject* corner = GameObject::Create("Corner", canvasObject);
    RectTransform& rt = RectTransform::Of(*corner);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    // The corner box keeps its default size; with anchors and pivot at (1,1) its upper right
    // corner must meet the screen's whatever that size is.
    const Rect r = rt.ScreenRect();
    EXPECT_NEAR(r.x + r.width, c.screen.x, 0.01);
    EXPECT_NEAR(r.y + r.height, c.screen.y, 0.01);
}

// The rows follow from a reference of 1280 x 720. Match 0 fits the width and match 1 the height:
// for 2340 x 1080, match 1 gives 1080 / 720 = 1.5 and a canvas 2340 / 1.5 = 1560 wide, while match
// 0 gives 2340 / 1280 = 1.8281 and a height of 590.77.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerFit,
                         ::testing::Values(
                             //         screen         match scale  canvas size (UI units)
                             ScalerCase{{1280, 720}, 0.0f, 1.0f, {1280, 720}},
                             ScalerCase{{2560, 1440}, 0.0f, 2.0f, {1280, 720}},
                             ScalerCase{{2048, 1536}, 1.0f, 2.1333f, {960, 720}},
                             ScalerCase{{2340, 1080}, 1.0f, 1.5f, {1560, 720}},
                             ScalerCase{{2340, 1080}, 0.0f, 1.8281f, {1280, 590.77f}}));

TEST_F(UiTest, InsetFromParentEdgePlacesFromTopLeft)
{
    GameObject* parent = Box("Parent", nullptr, {0, 0, 300, 200});
    GameObject* child = GameObject::Create("Child", parent);
    RectTransform& rt = RectTransform::Of(*child);
    rt.SetInsetAndSizeFromParentEdge(Edge::Left, 10, 50);
    // The second call sets the vertical axis and must leave the horizontal values of the first
    // alone.
    rt.SetInsetAndSizeFromParentEdge(Edge::Top, 20, 30);
    // Y counts from the bottom: 200 - 20 - 30 = 150.
    EXPECT_EQ(rt.ScreenRect(), (Rect{10, 150, 50, 30}));
    // The top placement left both vertical anchors at 1, so their span is zero and the size delta
    // becomes 60.
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, 60);
    EXPECT_EQ(rt.Size().y, 60);
}

} // namespace
} // namespace engine::ui

namespace engine::ui
{
namespace
{

TEST_F(UiTest, AUiObjectsWorldPositionIsItsScreenPosition)
{
    // A button pivoted at its centre in a canvas scaled 2x: its centre is drawn at
    // (1160, 660) on a 2560 x 1440 screen.
    engine->SetRenderBackend(std::make_unique<HeadlessBackend>(Vector2{2560, 1440}));
    canvasObject->AddComponent<CanvasScaler>();
    GameObject* panel = Box("Panel", canvasObject, {500, 300, 200, 100});
    GameObject* button = Box("Button", panel, {80, 30, 40, 20});
    // The anchored position stays (80,30) and now places the button's centre instead of its
    // corner, which is why the expected values below add no half size.
    RectTransform::Of(*button).SetPivot({0.5f, 0.5f});
    const Rect drawn = RectTransform::Of(*button).ScreenRect();
    const Vector3 world = button->Transform().Position();
    EXPECT_NEAR(world.x, drawn.x + drawn.width * 0.5f, 1e-3f);
    EXPECT_NEAR(world.y, drawn.y + drawn.height * 0.5f, 1e-3f);
    EXPECT_NEAR(world.x, 2 * (500 + 80), 1e-3f);
    EXPECT_NEAR(world.y, 2 * (300 + 30), 1e-3f);
    // The canvas factor of 2 reaches the button through the panel, as neither has a scale of its
    // own.
    EXPECT_NEAR(button->Transform().LossyScale().x, 2.0f, 1e-5f);

    // Setting a world (screen) position moves the rectangle there, through the 2x canvas.
    button->Transform().SetPosition({1500, 700, 0});
    // The rectangle is read back rather than the position, to show that the move reached what is
    // drawn.
    const Rect moved = RectTransform::Of(*button).ScreenRect();
    EXPECT_NEAR(moved.x + moved.width * 0.5f, 1500, 1e-3f);
    EXPECT_NEAR(moved.y + moved.height * 0.5f, 700, 1e-3f);

    // A plain child of the button (an effect over it) is placed in the button's space, and
    // a screen point comes back into canvas-local units.
    GameObject* effect = GameObject::Create("Effect", button);
    effect->Transform().SetLocalPosition({10, 0, 0});
    // The offset of 10 is in the button's units, so it counts as 20 pixels: 1500 + 20.
    EXPECT_NEAR(effect->Transform().Position().x, 1520, 1e-3f);
    // The panel's pivot is drawn at (1000,600), so the point is (500,100) pixels away, or (250,50)
    // units. The Transform's own inverse must agree.
    const Vector2 local = RectTransform::Of(*panel).ScreenPointToLocalPoint({1500, 700});
    const Vector3 back = panel->Transform().InverseTransformPoint({1500, 700, 0});
    EXPECT_NEAR(local.x, back.x, 1e-3f);
    EXPECT_NEAR(local.y, back.y, 1e-3f);
    const Rect panelRect = RectTransform::Of(*panel).ScreenRect();
    EXPECT_NEAR(local.x, (1500 - panelRect.x) / 2, 1e-3f); // the panel's pivot is its lower left

    // Without its rectangle the object is an ordinary one again.
    Component::Destroy(button->GetComponent<engine::ui::RectTransform>());
    RunFrames(1);
    // The rectangle's destructor detaches it from the Transform; a driver left here would point to
    // a destroyed component.
    EXPECT_EQ(button->Transform().Driver(), nullptr);
}

} // namespace
} // namespace engine::ui
