/*
 * Checks the log share from request to sheet, using a recording share sheet and a log kept in a
 * temporary folder. The fixture swaps the data path, the keys and the sheet, and resets the log
 * manager, before it creates the controller. Each test then requests a share and looks at what
 * reached the sheet. The settings page is tested apart from the fixture.
 */
#include "game/ShareController.h"

#include <gtest/gtest.h>

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"
#include "platform/AppSettings.h"
#include "platform/ShareSheet.h"

namespace
{

using Result = platform::ShareSheet::Result;

class ShareControllerTest : public engine::testing::EngineTest
{
protected:
    ShareControllerTest() : resources("share")
    {
        savedDataPath = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(resources.Root());
        // Both strings are 32 bytes long, the key length AES-256 requires. The first test decrypts
        // with this same setup.
        Encrypt::Configure(std::string(32, 'c'), std::string(32, 'l'));
        auto owned = std::make_unique<platform::RecordingShareSheet>();
        sheet = owned.get();
        platform::ShareSheet::SetCurrent(std::move(owned));
        // Reset after the data path has changed, so a log manager created from here on finds the
        // temporary folder.
        LogManager::ResetInstance();
        game_testing::CreateBusRunner();
        rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_InputEvent_Unlock, MessageID::Call_InputEvent_BackKey_Lock,
            MessageID::Call_Net_DisableInputLock});
        share = engine::GameObject::Create("share")->AddComponent<ShareController>();
    }
    ~ShareControllerTest() override
    {
        LogManager::ResetInstance();
        platform::ShareSheet::SetCurrent(nullptr);
        engine::Application::SetPersistentDataPath(savedDataPath);
    }

    void RequestShare()
    {
        MessageManager::SendMessageImmediate(MessageID::Call_Share_Log, engine::Payload(true));
        // The share starts only at the end of a frame, so without this nothing would have reached
        // the sheet yet.
        RunFrames(1);
    }

    game_testing::TempResources resources;
    std::filesystem::path savedDataPath;
    platform::RecordingShareSheet* sheet = nullptr;
    BusRecorder* rec = nullptr;
    ShareController* share = nullptr;
};

TEST_F(ShareControllerTest, SharesTheEncipheredLogAfterFreeingTheScreens)
{
    LogManager::Instance().Init();
    LogManager::Instance().GameLog(LogManager::Tag::INFO, "a line to share");
    RequestShare();
    ASSERT_EQ(sheet->Shares().size(), 1u);
    EXPECT_EQ(sheet->Shares()[0].subject, "");
    auto plain = Encrypt::AESDecrypt256_Key2(sheet->Shares()[0].text);
    ASSERT_TRUE(plain);
    // Searches for the line instead of comparing the whole text, as the log may hold more than the
    // message itself.
    EXPECT_NE(plain->find("a line to share"), std::string::npos);
    // Compares the whole list, so the order of the three messages counts as well as their
    // presence.
    EXPECT_EQ(rec->Ids(), (std::vector<MessageID>{MessageID::Call_InputEvent_Unlock,
                                                  MessageID::Call_InputEvent_BackKey_Lock,
                                                  MessageID::Call_Net_DisableInputLock}));
}

TEST_F(ShareControllerTest, OneShareAtATimeAndACancelDoesNotBlockTheNext)
{
    LogManager::Instance().Init();
    // The false keeps the sheet open until the test calls Close, which gives the second request
    // something to run into.
    sheet->Script(Result::Cancelled, false);
    RequestShare();
    EXPECT_TRUE(sheet->IsOpen());
    RequestShare(); // while the sheet is open: ignored
    EXPECT_EQ(sheet->Shares().size(), 1u);

    sheet->Close(Result::Cancelled);
    EXPECT_FALSE(share->IsSharing());
    RequestShare(); // the player cancelled; a later request shares again
    EXPECT_EQ(sheet->Shares().size(), 2u);
    sheet->Close(Result::Shared);
    RequestShare();
    EXPECT_EQ(sheet->Shares().size(), 3u);
}

TEST_F(ShareControllerTest, AnEmptyLogSharesNothing)
{
    RequestShare(); // the log was never started: nothing to share
    EXPECT_TRUE(sheet->Shares().empty());
    // The early exit must clear the flag, or every later request would be ignored.
    EXPECT_FALSE(share->IsSharing());
}

// Needs no fixture, because OpenAppSetting is static and uses neither a component nor the bus.
TEST(ShareControllerSettings, OpensTheApplicationPage)
{
    platform::AppSettings::ResetOpenCount();
    int opened = 0;
    platform::AppSettings::SetOpener([&] { ++opened; });
    ShareController::OpenAppSetting();
    EXPECT_EQ(platform::AppSettings::OpenCount(), 1);
    EXPECT_EQ(opened, 1);
    // The opener refers to the local counter, so it has to be removed before the test returns.
    platform::AppSettings::SetOpener(nullptr);
}

} // namespace
