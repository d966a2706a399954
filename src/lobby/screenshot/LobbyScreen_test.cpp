// The lobby screen with its heroine greeting in her balloon, the HUD and the banner strip, the
// lobby's exchange and promotion popups, and the title of a returning guest, drawn with the
// SDL2 backend and compared with the stored PNGs of src/lobby/testdata (lobby_screen.png,
// lobby_trade_*.png, lobby_promotion.png, title_guest.png); a missing one is written and
// reported.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string_view>
#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/Time.h"
#include "lobby/IntroTemplates.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/UILobby_TradePopup.h"
#include "lobby/TutorialTemplates.h"
#include "tables/TableRowReader.h"
#include "tables/Table_Tutorial.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/UIStateInfoManager.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/testing/BuiltPack.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/DrawnIllustration.h"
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
                         "ui_lobby_hide_ui\tHide\nui_lobby_mail\tMail\nui_lobby_achievement\tAchievements\n"
                         "ui_lobby_change_open\tCustomise\n"
                         "ui_exchange_meteor_title\tPaid Dia\nui_exchange_stamina_title\tStamina\n"
                         "ui_lobby_trade_gold\tGold\nui_daily_payments\tDaily Pass\n"
                         "ui_lobby_aster_lines_0\tWelcome back, commander! The skies "
                         "are clear today.\n"
                         "tutorial_text_3001\tThe World Map is open! Let me show you around.\n"
                         "tutorial_ui_tap\tTap to continue\ntutorial_ui_press\tPress\n"}},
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

    /// The content's own English texts, the common widgets and a player with diamonds, for
    /// the popups.
    void UseContent()
    {
        std::ifstream texts(std::filesystem::path(GC_SOURCE_DIR) / "content" / "texts" / "String_EN.txt");
        UseTexts({{"EN", std::string(std::istreambuf_iterator<char>(texts), {})}}, TextManager::Language::EN);
        RegisterCommonWidgetTemplates();
        RegisterLobbyTemplates();
        user->User->SetDiamond(240);
        user->User->SetPDiamond(12);
    }

    void Show(const std::string& popup)
    {
        engine::Templates::Instantiate("UI/" + popup, screen);
        RunFrames(2, 0.05);
        MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
        RunFrames(2, 0.05);
    }

    std::unique_ptr<boot_testing::BuiltPack> pack;
};

// The heroine as the running game shows her: her own animated illustration from the pack,
// at the stored sizes the customisation presets write (and none stored), stands on the
// bottom edge of her stage, centred in it, and whole on screen unless she is enlarged; the
// still picture stands the same way when the illustration cannot be built.
TEST_F(LobbyScreen, TheHeroineStandsOnHerStageAtEveryStoredSize)
{
    struct Case
    {
        const char* size;
        bool animated;
    };
    for (const Case c : {Case{"", true}, Case{"0.7", true}, Case{"1", true}, Case{"1.3", true}, Case{"", false},
                         Case{"1.3", false}})
    {
        SCOPED_TRACE(std::string("size '") + c.size + (c.animated ? "', animated" : "', still"));
        engine::Templates::Clear();
        RegisterLobbyTemplates();
        if (c.animated)
            RegisterCommonWidgetTemplates();
        SaveManager::SetString(SaveManager::Key::MainCharacterSize, c.size);
        SaveManager::SetString(SaveManager::Key::MainCharacterPos, *c.size ? "(0.0, 0.0, 0.0)" : "");
        engine::GameObject* lobby = engine::Templates::Instantiate("UI/UILobby_01", screen);
        RunFrames(2, 0.05);
        MessageManager::SendMessage(MessageID::Event_UI_Showed, std::string("UILobby_01"));
        RunFrames(4, 0.05);
        EXPECT_EQ(lobby->Find("Character")->GetComponentInChildren<engine::skeleton::SkeletonGraphic>() != nullptr,
                  c.animated);
        const engine::Rect shown = engine::ui::RectTransform::Of(*screen).ScreenRect();
        const engine::Rect stage = engine::ui::RectTransform::Of(*lobby->Find("Character")).ScreenRect();
        const engine::Rect drawn = ui_testing::DrawnIllustration(*lobby->Find("Character"));
        const float size = *c.size ? std::stof(c.size) : 1.0f;
        EXPECT_NEAR(drawn.y, stage.y, 1.0f) << "her feet stand on the stage's bottom edge";
        EXPECT_NEAR(stage.y, shown.y, 1.0f);
        EXPECT_NEAR(drawn.x + drawn.width / 2, stage.x + stage.width / 2, 1.0f);
        EXPECT_GE(drawn.x, shown.x);
        EXPECT_LE(drawn.x + drawn.width, shown.x + shown.width);
        // As large as the stage allows: as high as it, or as wide.
        EXPECT_TRUE(std::abs(drawn.height - stage.height) < 1.0f || std::abs(drawn.width - stage.width) < 1.0f)
            << drawn.width << " x " << drawn.height << " in " << stage.width << " x " << stage.height;
        if (size <= 1.0f)
            EXPECT_LE(drawn.y + drawn.height, shown.y + shown.height + 1.0f) << "her head is on screen";
        engine::GameObject::Destroy(lobby);
        RunFrames(1, 0.05);
    }
}

TEST_F(LobbyScreen, TheHeroineGreetsOverTheHud)
{
    // The common widgets build her animated illustration, as in the running game.
    RegisterCommonWidgetTemplates();
    engine::Templates::Instantiate("UI/UILobby_01", screen);
    RunFrames(2, 0.05);
    MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
    MessageManager::SendMessage(MessageID::Event_UI_Showed, std::string("UILobby_01"));
    // The greeting comes 0.5 s after her choice and fades in over 0.2 s.
    RunFrames(20, 0.05);
    ExpectStoredPicture("lobby_screen", "src/lobby/testdata/lobby_screen.png");
}

TEST_F(LobbyScreen, TheExchangePopupOfEachKind)
{
    UseContent();
    const struct
    {
        UILobby_TradePopup::PopupType type;
        const char* name;
    } kinds[] = {{UILobby_TradePopup::PopupType::Meteor, "lobby_trade_meteor"},
                 {UILobby_TradePopup::PopupType::Active, "lobby_trade_active"},
                 {UILobby_TradePopup::PopupType::Gold, "lobby_trade_gold"}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        Show(UILobby_TradePopup::PopupName);
        MessageManager::SendMessage(MessageID::Event_Lobby_TradePopUp_Enter, static_cast<int32_t>(kind.type));
        RunFrames(10, 0.05);
        ExpectStoredPicture(kind.name, std::string("src/lobby/testdata/") + kind.name + ".png");
        for (size_t i = screen->ChildCount(); i > 0; --i)
            screen->GetChild(i - 1)->Destroy();
        RunFrames(1, 0.05);
    }
}

TEST_F(LobbyScreen, ThePromotionPopupWithItsPasses)
{
    UseContent();
    Network::SubscriptionInfo waiting;
    waiting.subscription_id = 1;
    waiting.has_reward = true;
    waiting.expires = 86400 * 12 + 5;
    Network::SubscriptionInfo claimed;
    claimed.subscription_id = 2;
    claimed.has_reward = false;
    claimed.expires = 86400 * 3;
    user->User->SetSubscriptionInfos({claimed, waiting});
    Network::VaultInfo vault;
    vault.product_id = "dev.pass.daily";
    user->User->VaultData()->SetInfos({vault});
    Show("UILobbyPromotion");
    RunFrames(10, 0.05);
    ExpectStoredPicture("lobby_promotion", "src/lobby/testdata/lobby_promotion.png");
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

// A lobby step of the first-play tutorial guided from the right: the first right guide with
// her bubble, and the press button over the screen below.
TEST_F(LobbyScreen, ARightGuideLeadsALobbyStep)
{
    engine::Templates::Instantiate("UI/UILobby_01", screen);
    engine::Templates::Instantiate("UI/UITutorial", screen);
    RunFrames(2, 0.05);
    MessageManager::SendMessage(MessageID::Event_Info_UserData, user->User);
    MessageManager::SendMessage(MessageID::Event_UI_Showed, std::string("UILobby_01"));
    // id, tutorial_type, tutorial_id, guide_type, guide_stringkey, guide_ui, start, touch, story
    const std::array<std::string_view, 9> cells = {"301", "1", "3", "11", "tutorial_text_3001", "Guide_Press", "",
                                                   "team_ui", ""};
    TableRowReader reader(cells);
    MessageManager::SendMessage(MessageID::Event_Tutorial_CurrentInfo,
                                std::make_shared<const Table_Tutorial>(reader));
    RunFrames(20, 0.05);
    ExpectStoredPicture("lobby_tutorial_right", "src/lobby/testdata/lobby_tutorial_right.png");
}

// The title of a returning guest with the pack's art: the account link button with the
// guest's image at the top right and, once the title has played, the touch prompt alone at
// the bottom (the sign-in line, in the same place, only after the touch). The developer
// account panel of development builds is left out, so every build draws the same title.
TEST_F(LobbyScreen, TheTitleOfAReturningGuest)
{
    UseContent();
    RegisterIntroTemplates();
    SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, 1);
    engine::GameObject* title = engine::Templates::Instantiate("UI/UIIntro", screen);
    if (engine::GameObject* dev = title->FindInChildren("UIIntro_Dev"))
        dev->SetActive(false);
    MessageManager::SendMessage(MessageID::Event_Intro_TouchToStart_Ready);
    RunFrames(10, 0.05);
    EXPECT_TRUE(title->FindInChildren("TouchToStart")->ActiveSelf());
    EXPECT_FALSE(title->FindInChildren("Loading")->ActiveSelf());
    EXPECT_TRUE(title->FindInChildren("Account_Guest")->ActiveInHierarchy());
    ExpectStoredPicture("title_guest", "src/lobby/testdata/title_guest.png");
    SaveManager::DeleteKey(SaveManager::Key::ZRLoginType);
    SaveManager::DeleteKey(SaveManager::Key::ZRAgree);
}

} // namespace
