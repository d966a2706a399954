// The lobby wallpaper of the built pack at two hours of the local clock, and the lobby
// customisation screen over it on each tab, and the wallpaper presentation popup, drawn with
// the SDL2 backend and compared with the stored PNGs of src/lobby/testdata
// (lobby_wallpaper_*.png, lobby_change_*.png, lobby_reward_wallpaper.png); a missing one is
// written and reported.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyBackgroundController.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/UILobbyBackgroundThumbnail.h"
#include "lobby/UILobbyChangeBackGroundList.h"
#include "lobby/UILobbyChangeTap.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/HeroInfo.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/ScreenshotTest.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"

namespace
{

using namespace std::chrono_literals;

// Pins the clock to a chosen hour, shows the built pack's lobby wallpaper and lays the lobby's
// screens and popups over it for comparison. SetUp prepares what the tests share: the open pack, a
// save held in memory, the English texts, the templates and a logged-in player. SetHour moves the
// clock and ShowWallpaper then builds the scene, so the picture tests call them in that order. The
// last test needs neither: it walks the wallpaper table and checks each row's popup without
// drawing a picture.
class LobbyWallpaperScreen : public ui_testing::ScreenshotTest
{
protected:
    void SetUp() override
    {
        // The pack is opened before the base fixture starts and TearDown releases it after the
        // base has finished, so it outlives all that the base does. If it does not open, the
        // assertion leaves SetUp and the test body does not run.
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        ScreenshotTest::SetUp();
        // The wallpaper shows where the screen leaves it uncovered.
        screen->GetComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // The manager is a singleton whose flag outlives a single test, so the value is set here
        // and not assumed.
        TutorialDataManager::Instance().IsTutorialPlay = false;
        engine::Time::SetLocalOffset(0s);
        // The clock reads the member on each call, so a later SetHour takes effect without
        // installing a new clock.
        engine::Time::SetUtcClock([this] { return now; });
        std::ifstream texts(std::filesystem::path(GC_SOURCE_DIR) / "content" / "texts" / "String_EN.txt");
        UseTexts({{"EN", std::string(std::istreambuf_iterator<char>(texts), {})}}, TextManager::Language::EN);
        RegisterCommonWidgetTemplates();
        RegisterLobbyTemplates();
        Network::UserInfo login;
        login.name = "Mira";
        login.profile_hero_id = 1;
        user->User = std::make_shared<Data_User>();
        user->User->SetLoginData(login);
    }
    void TearDown() override
    {
        ScreenshotTest::TearDown();
        pack.reset();
    }

    // Counts from midnight UTC on 1 June 2026. SetUp sets the local offset to zero, so SetHour(21)
    // also means 21:00 local time; 24 or more would run into the next day.
    void SetHour(int hour)
    {
        now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(hour);
    }

    /// The lobby scene's wallpaper and its camera, shown as the lobby shows it.
    engine::GameObject* ShowWallpaper()
    {
        // The scene root is not a child of the screen, so a test that shows a second wallpaper has
        // to destroy the first root itself through the returned pointer.
        engine::GameObject* root = engine::GameObject::Create("LobbyScene");
        LobbyScene::BuildWallpaper(*root);
        RunFrames(1, 0.05);
        MessageManager::SendMessage(MessageID::Event_UI_Show, std::string("UILobby_01"));
        RunFrames(4, 0.05);
        return root;
    }

    // Starts at the clock's epoch, midnight on 1 January 1970, and stays there in a test that does
    // not call SetHour.
    std::chrono::system_clock::time_point now;
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(LobbyWallpaperScreen, TheMeadowInTheMorningAndAtNight)
{
    const struct
    {
        int hour;
        const char* name;
    } hours[] = {{8, "lobby_wallpaper_morning"}, {21, "lobby_wallpaper_night"}};
    for (const auto& h : hours)
    {
        SCOPED_TRACE(h.name);
        // The hour comes before the build, so the wallpaper is shown for the first time at the
        // hour under test.
        SetHour(h.hour);
        engine::GameObject* root = ShowWallpaper();
        RunFrames(10, 0.05);
        ExpectStoredPicture(h.name, std::string("src/lobby/testdata/") + h.name + ".png");
        // Otherwise the morning's wallpaper would still be standing when the night's is built; the
        // frame that follows separates the two.
        root->Destroy();
        RunFrames(1, 0.05);
    }
}

TEST_F(LobbyWallpaperScreen, TheCustomisationScreenOverTheWallpaper)
{
    // Eight heroines of the pack, the lobby's one with an owned skin never picked; three
    // wallpapers owned, two of them unseen; track 3 playing.
    std::vector<Network::HeroInfo> heroes;
    for (int32_t id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009})
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = 10;
        hero.max_level = 30;
        hero.skill_levels = {1, 1, 1};
        heroes.push_back(hero);
    }
    user->User->SetValkyrieInfos(heroes, false);
    user->User->SetValkyrieSkinIDs({2});
    user->User->SetWallpaperIDs({1, 2, 5});
    // The save lists only wallpaper 1 as seen. Of the owned 1, 2 and 5, that leaves 2 and 5 as the
    // two unseen ones.
    SaveManager::SetString(SaveManager::Key::New_LobbyBack, "1");
    // Heroine 1001 is the first of the list above, so the lobby's choice is one the player owns.
    SaveManager::SetInt(SaveManager::Key::Lobby_Character, 1001);
    SetHour(14);
    ShowWallpaper();
    engine::Templates::Instantiate("UI/UILobby_Change_01", screen);
    RunFrames(2, 0.05);
    // The player's data goes out before the show message, so the heroes, skins and wallpapers set
    // above have been announced by the time the screen is asked to show.
    MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
    MessageManager::SendMessage(MessageID::Event_UI_Show, std::string("UILobby_Change_01"));
    RunFrames(10, 0.05);
    ExpectStoredPicture("lobby_change_screen", "src/lobby/testdata/lobby_change_screen.png");

    const struct
    {
        UILobbyChangeTap::Tap tap;
        const char* name;
    } tabs[] = {{UILobbyChangeTap::Tap::BackGround, "lobby_change_wallpapers"},
                {UILobbyChangeTap::Tap::Music, "lobby_change_music"}};
    // The first picture was taken on the tab the screen opens with. These two switch tabs on the
    // same open screen, so each picture also depends on the tab before it being left properly.
    for (const auto& t : tabs)
    {
        SCOPED_TRACE(t.name);
        MessageManager::SendMessage(MessageID::Event_LobbyChange_ChagedTap, t.tap);
        RunFrames(10, 0.05);
        ExpectStoredPicture(t.name, std::string("src/lobby/testdata/") + t.name + ".png");
    }
}

TEST_F(LobbyWallpaperScreen, TheWallpaperPresentationPopup)
{
    SetHour(14);
    ShowWallpaper();
    engine::GameObject* popup = engine::Templates::Instantiate("UI/fx_reward_wallpaper", screen);
    ASSERT_NE(popup, nullptr);
    RunFrames(4, 0.05);
    auto* thumbnail = popup->GetComponentInChildren<UILobbyBackgroundThumbnail>(true);
    ASSERT_NE(thumbnail, nullptr);
    // Checked apart from the picture, so that a thumbnail that did not load is reported by name
    // and not just as a picture that differs. The comparison still runs afterwards.
    EXPECT_TRUE(thumbnail->Loaded()) << "the pack's thumbnail " << thumbnail->IconName;
    ExpectStoredPicture("lobby_reward_wallpaper", "src/lobby/testdata/lobby_reward_wallpaper.png");
}

// Each wallpaper of the pack names a reveal popup that exists and shows that wallpaper's own
// thumbnail, found in the pack.
TEST_F(LobbyWallpaperScreen, EachWallpapersRevealShowsItsOwnThumbnail)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Background_img_info>();
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row->reward_effect_name);
        // The table holds the name without its folder: a row with fx_reward_wallpaper gives
        // UI/fx_reward_wallpaper. A name without a popup ends the whole test at the assertion
        // below, so the rows after it go unchecked.
        engine::GameObject* popup = engine::Templates::Instantiate("UI/" + row->reward_effect_name, screen);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        auto* thumbnail = popup->GetComponentInChildren<UILobbyBackgroundThumbnail>(true);
        ASSERT_NE(thumbnail, nullptr);
        // The name catches a popup that shows another wallpaper's thumbnail; the load check after
        // it catches a right name with no image behind it.
        EXPECT_EQ(thumbnail->IconName, row->thumbnail);
        EXPECT_TRUE(thumbnail->Loaded());
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

} // namespace
