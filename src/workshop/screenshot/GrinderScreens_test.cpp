// The token grinder tab with three heroines in the machine's slots and the gauge's forecast,
// drawn with the SDL2 backend over the pack's pictures and compared with the stored PNG under
// src/workshop/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/testing/ScreenshotTest.h"
#include "workshop/GrinderFixture.h"

namespace
{

class GrinderScreens : public workshop_testing::GrinderTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        GrinderTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(GrinderScreens, GrinderWithThreeFilledSlotsAndTheForecast)
{
    OpenGrinder({{1001, 12}, {1002, 5}, {1003, 3}, {1005, 7}, {1006, 2}}, 250);
    TapToken(1001);
    Press(Stepper()->PlusButton);
    TapToken(1002);
    TapToken(1005);
    Press(Stepper()->PlusButton);
    Press(Stepper()->PlusButton);
    RunFrames(20, 0.05);
    ExpectStoredPicture("workshop_grinder", "src/workshop/testdata/workshop_grinder.png");
}

} // namespace
