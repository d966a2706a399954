// The lobby screen with its heroine greeting in her balloon and the HUD, drawn with the SDL2
// backend and compared with the stored PNG src/lobby/testdata/lobby_screen.png; when it is
// missing the test writes it and says so.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string_view>
#include <memory>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/TutorialTemplates.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Tutorial.h"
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
                         "are clear today.\n"
                         "tutorial_text_3001\tThe World Map is open! Let me show you around.\n"
                         "tutorial_ui_tap\tTap to continue\n"}},
                 TextManager::Language::EN);
        RegisterLobbyTemplates();
        RegisterTutorialTemplates();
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

// The tutorial overlay over the lobby: a step with the first left guide, her bubble and the
// tap-anywhere step object.
TEST_F(LobbyScreen, TheTutorialGuideSpeaksOverTheLobby)
{
    engine::Templates::Instantiate("UI/UILobby_01", screen);
    engine::Templates::Instantiate("UI/UITutorial", screen);
    RunFrames(2, 0.05);
    MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
    MessageManager::SendMessage(MessageID::Event_UI_Showed, std::string("UILobby_01"));
    // id, tutorial_type, tutorial_id, guide_type, guide_stringkey, guide_ui, start, touch, story
    const std::array<std::string_view, 9> cells = {"3001", "2", "30", "1", "tutorial_text_3001", "Guide_Next", "", "",
                                                   ""};
    TableRowReader reader(cells);
    MessageManager::SendMessage(MessageID::Event_Tutorial_CurrentInfo,
                                std::make_shared<const Table_Tutorial>(reader));
    RunFrames(20, 0.05);
    ExpectStoredPicture("lobby_tutorial", "src/lobby/testdata/lobby_tutorial.png");
}

} // namespace
