// The lobby screen with its heroine greeting in her balloon and the HUD, drawn with the SDL2
// backend and compared with the stored PNG src/lobby/testdata/lobby_screen.png; when it is
// missing the test writes it and says so.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "lobby/LobbyTemplates.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using namespace std::chrono_literals;

class LobbyScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        // The pack as the content build writes it: the heroine's illustration is her own art.
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([] { return std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h; });
        UIStateInfoManager::Instance().Clear();
        UseTexts({{"EN", "ui_lobby_world\tWorld\noption_title\tSettings\nui_lobby_menu\tMenu\n"
                         "ui_lobby_arena\tArena\nui_lobby_arena_3vs3\tArena 3v3\nui_lobby_event\tEvents\n"
                         "ui_lobby_hide_ui\tHide\nui_lobby_mail\tMail\nui_lobby_achievement\tGoals\n"
                         "ui_lobby_aster_lines_0\tWelcome back, commander! The skies "
                         "are clear today.\n"}},
                 TextManager::Language::EN);
        RegisterLobbyTemplates();
        // The audio controller answers the greeting's clip at once with a three-second length.
        Record({MessageID::Call_Audio_Voice_LastOne})
            ->SetReaction([](BusRecorder& self, const BusRecorder::Received& m) {
                if (m.id == MessageID::Call_Audio_Voice_LastOne)
                    self.SendMessageImmediate(MessageID::Event_Audio_Voice_LastOne_Length, 3.0f);
            });
        Network::UserInfo login;
        login.name = "Mira";
        login.level = 12;
        login.profile_hero_id = 1; // the lobby heroine, as the login stores it
        user->User = std::make_shared<Data_User>();
        user->User->SetLoginData(login);
    }
    void TearDown() override
    {
        UIStateInfoManager::Instance().Clear();
        ScreenshotTest::TearDown();
        pack.reset();
    }

    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(LobbyScreen, TheHeroineGreetsOverTheHud)
{
    engine::Templates::Instantiate("UI/UILobby_01", screen);
    RunFrames(2, 0.05);
    MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
    MessageManager::SendMessage(MessageID::Event_UI_Showed, std::string("UILobby_01"));
    // The greeting comes 0.5 s after her choice and fades in over 0.2 s.
    RunFrames(20, 0.05);
    ExpectStoredPicture("lobby_screen", "src/lobby/testdata/lobby_screen.png");
}

} // namespace
