// Figures draw through the cameras: where a camera looks, at its zoom, on the layers it
// sees, and nowhere without one.

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::skeleton
{
namespace
{

constexpr const char* FigureJson = R"({
  "bounds": {"x": -0.5, "y": 0, "width": 1, "height": 2},
  "bones": [{"name": "root"}],
  "animations": [{"name": "Idle", "duration": 1.0, "loop": true}]
})";

using FigureDrawingTest = engine::ui::testing::UiTest;

std::vector<Rect> FilledRects(const engine::ui::testing::RecordingBackend& backend)
{
    std::vector<Rect> out;
    for (const auto& call : backend.calls)
        if (call.kind == "rect")
            out.push_back(call.rect);
    return out;
}

TEST_F(FigureDrawingTest, AFigureIsDrawnWhereEachCameraThatSeesItsLayerShowsIt)
{
    GameObject* side = GameObject::Create("EnemySide");
    side->Transform().SetLocalScale({-1, 1, 1});
    GameObject* unit = GameObject::Create("Unit", side);
    unit->SetLayer(16);
    unit->Transform().SetLocalPosition({-1, 0, 0}); // world x 1
    auto* figure = unit->AddComponent<SkeletonAnimation>();
    figure->SetStartingAnimation("Idle", true);
    figure->Initialize(SkeletonData::Parse("sd_draw_SkeletonData", FigureJson));
    RunFrames(1);
    EXPECT_TRUE(FilledRects(*recorder).empty()) << "no camera, no world";

    GameObject* cameraObject = GameObject::Create("InGameCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);
    camera->SetCullingMask(Camera::LayerBit(16));
    RunFrames(1);
    ASSERT_EQ(FilledRects(*recorder).size(), 1u);
    EXPECT_EQ(FilledRects(*recorder)[0], (Rect{740 - 50, 360, 100, 200}));

    // Zoomed in to half the size onto the unit: twice as large, centred.
    camera->SetOrthographicSize(1.8f);
    cameraObject->Transform().SetPosition({1, 0, -10});
    RunFrames(1);
    ASSERT_EQ(FilledRects(*recorder).size(), 1u);
    EXPECT_EQ(FilledRects(*recorder)[0], (Rect{640 - 100, 360, 200, 400}));

    // Lifted to the detail layer the main camera does not see, a detail camera draws it.
    unit->SetLayerRecursively(26);
    RunFrames(1);
    EXPECT_TRUE(FilledRects(*recorder).empty());
    auto* detail = GameObject::Create("DetailCamera")->AddComponent<Camera>();
    detail->SetCullingMask(Camera::LayerBit(26));
    detail->SetOrthographicSize(3.6f);
    detail->SetDepth(5);
    RunFrames(1);
    EXPECT_EQ(FilledRects(*recorder).size(), 1u);
}

} // namespace
} // namespace engine::skeleton
