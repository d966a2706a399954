// The summary popup of an automatic repeat series, drawn with the SDL2 backend in the content
// pack's own art and texts (the built-in folder and bundles the content build writes) and
// compared with the stored PNG src/stage/testdata/repeat_summary.png; when it is missing the
// test writes it and says so. No labelled box may remain.

#include <gtest/gtest.h>

#include <memory>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "model/UIStateInfoManager.h"
#include "resources/testing/BuiltPack.h"
#include "stage/StageTemplates.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/UIBattleResultAutoNextResult.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

class RepeatSummaryScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        TextManager& texts = TextManager::Instance();
        texts.ChangeLanguage(TextManager::Language::KO, false);
        texts.Init_AssetBundle();
        RegisterCommonWidgetTemplates();
        RegisterStageTemplates();
    }
    void TearDown() override
    {
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u) << "a picture of the screen is missing from the pack";
        EXPECT_EQ(log.Count("has no art in the pack"), 0u);
        UIStateInfoManager::Instance().Clear();
        ScreenshotTest::TearDown();
        TextManager::Instance() = TextManager();
        pack.reset();
    }

    engine::testing::LogRecorder log;
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(RepeatSummaryScreen, ListsTheSeriesRunsGoldAndRewards)
{
    // Four Beginner runs, each with diamonds, stamina and an item; the stamina ran out.
    auto sum = std::make_shared<UIBattleResultAutoNextPlay::RewardInfo>();
    sum->StageType = 2;
    for (int run = 0; run < 4; ++run)
    {
        sum->AddCount();
        sum->AddGold(1250);
        sum->AddRewardItem(1, 0, 10);
        sum->AddRewardItem(3, 0, 5);
        sum->AddRewardItem(6, 1, 1);
    }
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    store.SetInfo(UIStateInfoManager::Key::StageAutoNextPlayReward, engine::Payload(sum));
    store.SetInfo(UIStateInfoManager::Key::StageAutoNextPlayRewardShow,
                  engine::Payload(UIBattleResultAutoNextResult::ResultType::LackHearts));
    engine::Templates::Instantiate("UI/UIBattleResult_AutoNextResult", screen);
    RunFrames(10, 0.05);
    ExpectStoredPicture("repeat_summary", "src/stage/testdata/repeat_summary.png");
}

} // namespace
