// The recruit window: the slot mode with a slot in each state, the production panel with a
// recipe under way and the latest productions popup, drawn with the SDL2 backend over the
// pack's pictures and compared with the stored PNGs under src/workshop/testdata; a missing PNG
// is written and the test says so.

#include <gtest/gtest.h>

#include <chrono>

#include "buildpaths/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/testing/ScreenshotTest.h"
#include "workshop/RecruitFixture.h"
#include "workshop/UIRecruitLatestList.h"

namespace
{

using M = MessageID;

// Opens the recruit window under the screenshot's screen with the pack's real pictures. The wall
// clock is frozen for the length of a test, because a picture can only match its stored PNG if the
// time shown is the same in every run.
class RecruitScreens : public workshop_testing::RecruitTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        RecruitTestOf::SetUp();
        // The resource root and the bundle folder are set before the bundle manager is
        // initialised.
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        // A fixed moment, 500000 hours after the clock's epoch, so that a remaining time does not
        // depend on when the test runs.
        engine::Time::SetUtcClock([] { return std::chrono::system_clock::time_point{} + std::chrono::hours(500000); });
    }
    void TearDown() override
    {
        // The clock is static; left frozen, it would reach the tests that run afterwards.
        engine::Time::ResetWallClocks();
        RecruitTestOf::TearDown();
    }
    engine::GameObject* Parent() override { return screen; }
};

TEST_F(RecruitScreens, SlotModeWithASlotInEachState)
{
    Slot(false, 0, -1);
    Slot(false, 1, 3661);
    Slot(false, 2, 0);
    Slot(true, 0, -1);
    OpenRecruit(1000, {7});
    // 20 frames of 0.05 s let one second pass, so the picture is taken at the same point of any
    // opening motion.
    RunFrames(20, 0.05);
    ExpectStoredPicture("recruit_slots", "src/workshop/testdata/recruit_slots.png");
}

TEST_F(RecruitScreens, ProductionPanelWithARecipe)
{
    OpenRecruit();
    // The panel is driven by messages alone, and the switch to production mode comes before the
    // choices made in it.
    Send(M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode, 0);
    for (int item : {1, 2})
        Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, item);
    Send(M::Event_Workshop_NumberInputValue, 240);
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 4);
    Send(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, 3);
    RunFrames(20, 0.05);
    ExpectStoredPicture("recruit_production", "src/workshop/testdata/recruit_production.png");
}

TEST_F(RecruitScreens, LatestList)
{
    OpenRecruit();
    // Built directly under the screen without a push message, so the test has to send the popup
    // its entries itself.
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIRecruitLatestList", screen);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    UIRecruitLatestListSlot::InfoList entries;
    const char* names[] = {"Aster", "Brielle", "Corra"};
    // The entries differ so that a mixed-up column shows in the picture: the second gets grade 4,
    // faction 5 and materials 15, 150, 200 and 300.
    for (int i = 0; i < 3; ++i)
    {
        UIRecruitLatestListSlot::Info info;
        info.ValkyrieName = names[i];
        info.ValkyrieResourceKey = i == 1 ? "brielle" : "aster";
        info.ValkyrieGrade = 3 + i % 2;
        info.FactionID = 4 + i;
        info.FactionMaterial = 10 + 5 * i;
        info.BaseMaterial1 = 100 + 50 * i;
        info.BaseMaterial2 = 200;
        info.BaseMaterial3 = 320 - 20 * i;
        entries.push_back(info);
    }
    Send(M::Event_Workshop_ValkyrieProductionLatestListInfo, std::make_shared<UIRecruitLatestListSlot::InfoList>(entries));
    RunFrames(20, 0.05);
    ExpectStoredPicture("recruit_latest", "src/workshop/testdata/recruit_latest.png");
}

} // namespace
