// The rune research tab with a rune selected under a running research event, and the
// automatic study popup halfway through its bar, drawn with the SDL2 backend over the pack's
// pictures and compared with the stored PNGs under src/workshop/testdata; a missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include <memory>

#include "buildpaths/BuildPaths.h"
#include "core/Msg_DeliveryData.h"
#include "engine/Resources.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/testing/ScreenshotTest.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Window.h"
#include "workshop/WorkshopFixture.h"

namespace
{

using M = MessageID;

class WorkshopScreens : public workshop_testing::WorkshopTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        WorkshopTestOf::SetUp();
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder(GC_BUNDLE_DIR);
        AssetBundleManager::Instance().Init({});
        EventController::GameEventInfo event;
        event.EventInfo.type = 8;
        event.EventInfo.value = 15;
        event.EventInfo.from = "2000-01-01T00:00:00Z";
        event.EventInfo.until = "2099-12-31T00:00:00Z";
        gameEvents->push_back(event);
    }
    engine::GameObject* Parent() override { return screen; }

    void OpenOnRune()
    {
        builder.Rune(11, 3).Rune(12, 1).Rune(13, 2);
        OpenResearch();
        Select(11);
        RunFrames(6, 0.05);
    }
};

TEST_F(WorkshopScreens, ResearchTabWithARuneSelectedAndTheEventBonus)
{
    OpenOnRune();
    ExpectStoredPicture("workshop_research_rune", "src/workshop/testdata/workshop_research_rune.png");
}

TEST_F(WorkshopScreens, AutomaticStudyRunning)
{
    OpenOnRune();
    recorder->Clear();
    Send(M::Event_Workshop_Affiliation_Click_AutoStudy);
    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIWorkshopAffiliation_AutoStudy_Window", screen);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>())
                recorder->SendMessage(delivery->SendMessageID, delivery->SendMessageData);
    RunFrames(3);
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Type, UIWorkshopAffiliation_AutoStudy_Window::AutoStudyType::Type2);
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Start);
    // The first answer: a success; the bar then runs for half its second.
    player->SetRuneLevel(11, 4);
    Send(M::Event_Workshop_Affiliation_RuneUpgradeResult, true);
    RunFrames(10, 0.05);
    ExpectStoredPicture("workshop_auto_study", "src/workshop/testdata/workshop_auto_study.png");
}

} // namespace
