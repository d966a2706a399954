#pragma once
// What the stage screenshot tests share: the content pack's own art and texts (Korean), a
// clean state store, the clocks at 2026-06-01 12:00 UTC, the common widget and stage
// templates, and after each test the check that no picture was missing from the pack.

#include <chrono>
#include <memory>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "stage/StageTemplates.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"

namespace stage_testing
{

class StagePackScreens : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        using namespace std::chrono_literals;
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([] { return std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h; });
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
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
        player.reset();
        pack.reset();
    }

    /// Delivers a message at once and lets the screens redraw.
    void Send(MessageID id, const engine::Payload& data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
        RunFrames(3, 0.05);
    }

    std::unique_ptr<boot_testing::BuiltPack> pack;
    std::shared_ptr<Data_User> player;
};

} // namespace stage_testing
