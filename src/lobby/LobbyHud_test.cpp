// The lobby screen's HUD: the opening, hiding and showing, the arena button's season state,
// the game-event markers, the world button and the player panel's notice check.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "core/Type_Navigation.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/UIDirection_Lobby.h"
#include "lobby/UILobbyArenaButtonInfo.h"
#include "lobby/UILobbyUserInfo.h"
#include "lobby/UILobby_EventInfo.h"
#include "lobby/UIMegaMenu.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Notices.h"
#include "net/Packet_UserCheckDaily.h"
#include "net/UserInfo.h"
#include "ui/kit/UIUserCurrency.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Pvp_info.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using Key = UIStateInfoManager::Key;

class LobbyHudTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbyHudTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([this] { return now; });
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        UseTexts({{"KO", "arena_1vs1_ui_season_open_expl\tnot yet\n"}});
        RegisterLobbyTemplates();
        player = std::make_shared<Data_User>();
        player->SetLoginData(Network::UserInfo{});
        user->User = player;
        recorder = Record({M::Event_UserCurrency_Show, M::Call_Info_EventUserData, M::Call_Popup_ShowToast,
                           M::Call_Navigation_Goto, M::Request_BattlePvP_DateInfo, M::Call_UI_Push,
                           M::Call_UI_Push_Popup, M::Call_Message_Delay, M::Call_ContentNotice_Update});
    }
    ~LobbyHudTest() override
    {
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    /// The lobby screen, built as the window stack builds it, with the season table `seasons`.
    void Open(const std::string& seasons = "rb_id,rb_startdate,rb_enddate\n")
    {
        tables.Set<Table_Pvp_info>(seasons);
        tables.Load();
        screen = engine::Templates::Instantiate("UI/UILobby_01", canvasObject);
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(2);
        recorder->Clear();
    }

    engine::GameObject* Find(const std::string& path) const { return screen->Find(path); }
    template <class T> T* Get(const std::string& path) const { return Find(path)->GetComponent<T>(); }
    void Click(const std::string& path) const { Get<engine::ui::Button>(path)->OnClick().Invoke(); }

    void Post(MessageID id, engine::Payload data = {}, int frames = 2)
    {
        MessageManager::SendMessage(id, std::move(data));
        RunFrames(frames);
    }

    std::chrono::system_clock::time_point now =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    engine::GameObject* screen = nullptr;
};

TEST_F(LobbyHudTest, TheOpeningPlaysOnceAndHidingKeepsTheHideWhenOffObjectsOff)
{
    Open();
    auto* direction = screen->GetComponent<UIDirection_Lobby>();
    const engine::Vector3 topLeft = Find("TopLeft")->Transform().LocalPosition();
    const engine::Vector3 world = Find("Button_World")->Transform().LocalPosition();
    const engine::Vector3 trades = Find("TopLeft/Trades/Button_Trade_Gold")->Transform().Position();
    Post(M::Event_UI_Showed, std::string("UILobby_01"));
    RunFrames(30); // 0.5 game s: not yet
    EXPECT_EQ(recorder->Count(M::Event_UserCurrency_Show), 0u);
    RunFrames(15);
    EXPECT_EQ(recorder->Count(M::Event_UserCurrency_Show), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Info_EventUserData), 1u);
    // Another screen was on top; the lobby shows again.
    Post(M::Event_UI_Showed, std::string("UIShop_01"));
    Post(M::Event_UI_Showed, std::string("UILobby_01"), 60);
    EXPECT_EQ(recorder->Count(M::Event_UserCurrency_Show), 1u) << "once in the life of the screen";

    ASSERT_TRUE(Find("TopRight/EventInfo")->ActiveSelf());
    Click("Left/Button_HideUI");
    RunFrames(2);
    EXPECT_EQ(Find("TopLeft")->Transform().LocalPosition(), (topLeft + engine::Vector3{0, 1000, 0}));
    EXPECT_EQ(Find("Button_World")->Transform().LocalPosition(), (world + engine::Vector3{1000, 0, 0}));
    EXPECT_FALSE(Find("TopRight/EventInfo")->ActiveSelf());
    EXPECT_TRUE(Find("Button_ShowUI")->ActiveSelf()) << "the way back";
    Click("Button_ShowUI");
    RunFrames(2);
    EXPECT_EQ(Find("TopLeft")->Transform().LocalPosition(), topLeft);
    EXPECT_EQ(Find("Button_World")->Transform().LocalPosition(), world);
    EXPECT_FALSE(Find("TopRight/EventInfo")->ActiveSelf()) << "the hide-when-off objects stay off";
    EXPECT_FALSE(Find("Button_ShowUI")->ActiveSelf());
    EXPECT_TRUE(direction->GameObject().ActiveSelf());

    // The customisation screen takes the whole screen for its drag area: the exchange buttons
    // leave with the player panel instead of staying shown under it.
    Post(M::Event_LobbyChange_Show);
    EXPECT_EQ(Find("TopLeft/Trades/Button_Trade_Gold")->Transform().Position(), (trades + engine::Vector3{0, 1000, 0}));
    Post(M::Event_LobbyChange_Hide);
    EXPECT_EQ(Find("TopLeft/Trades/Button_Trade_Gold")->Transform().Position(), trades);
}

TEST_F(LobbyHudTest, TheArenaButtonFollowsTheSeason)
{
    struct Case
    {
        const char* what;
        const char* seasons;
        bool locked;
        bool dimmed;     // at the start
        bool titleShown; // at the start
    } cases[] = {
        {"no season", "rb_id,rb_startdate,rb_enddate\n", false, true, true},
        {"a running season", "rb_id,rb_startdate,rb_enddate\n1,2026-05-01T00:00:00Z,2026-07-01T00:00:00Z\n", false,
         false, true},
        // An unreadable row is skipped: the running one after it still counts.
        {"an unreadable row", "rb_id,rb_startdate,rb_enddate\n1,soon,later\n2,2026-05-01T00:00:00Z,2026-07-01T00:00:00Z\n", false, false,
         true},
        {"locked content", "rb_id,rb_startdate,rb_enddate\n1,2026-05-01T00:00:00Z,2026-07-01T00:00:00Z\n", true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        LogManager::SetEcho([&log](std::string_view line) { log.emplace_back(line); });
        Open(c.seasons);
        LogManager::SetEcho(nullptr);
        LogManager::ResetInstance();
        Find("Left/Button_Arena/ContentsLock")->SetActive(c.locked);
        Post(M::Event_InfoUpdate_UserData, player);
        EXPECT_EQ(Find("Left/Button_Arena/Dim")->ActiveSelf(), c.dimmed);
        EXPECT_EQ(Find("Left/Button_Arena/Text")->ActiveSelf(), c.titleShown);
        EXPECT_EQ(Find("Left/Button_Arena/GradeIcon")->ActiveSelf(), c.titleShown);
        const auto unreadable = std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("cannot be read") != std::string::npos;
        });
        EXPECT_EQ(unreadable, std::string(c.what) == "an unreadable row" ? 1 : 0);
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(LobbyHudTest, ATapOnTheArenaWaitsForTheSeasonCheckersAnswer)
{
    // The screen's own season checker answers; without a season it reports maintenance.
    Open();
    Click("Left/Button_Arena/Dim");
    RunFrames(2);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "not yet");
    recorder->Clear();
    Click("Left/Button_Arena");
    RunFrames(4);
    EXPECT_EQ(recorder->Count(M::Request_BattlePvP_DateInfo), 1u);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u) << "maintenance toasts";
    EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), 0u);

    // An answer nobody waited for only redraws.
    auto info = std::make_shared<Msg_BattlePvPDateInfo>();
    info->IsMaintenance = false;
    Post(M::Response_BattlePvP_DateInfo, info);
    EXPECT_FALSE(Find("Left/Button_Arena/Dim")->ActiveSelf());
    EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), 0u);
    // The checker's minute tick asks again.
    recorder->Clear();
    Post(M::Event_BattlePvP_UpdateRemainingMin, int32_t{5});
    EXPECT_EQ(recorder->Count(M::Request_BattlePvP_DateInfo), 1u);
    engine::GameObject::Destroy(screen);
    RunFrames(1);

    // In a running season the tap goes to the arena.
    Open("rb_id,rb_startdate,rb_enddate\n1,2026-05-01T00:00:00Z,2026-07-01T00:00:00Z\n");
    Click("Left/Button_Arena");
    RunFrames(4);
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<Type_Navigation>(), Type_Navigation::PvP);
}

// Each marker is a badge over the short name of its kind, so a player can tell the round icons
// apart without opening the list.
TEST_F(LobbyHudTest, EachEventMarkerNamesItsKind)
{
    UseTexts({{"KO", "ui_lobby_event_mark_1\tStamina\nui_lobby_event_mark_2\tGold\nui_lobby_event_mark_10\t3v3\n"}});
    Open();
    for (const auto& [kind, name] : {std::pair{1, "Stamina"}, std::pair{2, "Gold"}, std::pair{10, "3v3"}})
    {
        engine::GameObject* marker = Find("TopRight/EventInfo/Event_" + std::to_string(kind));
        ASSERT_TRUE(marker) << kind;
        EXPECT_TRUE(marker->Find("Icon")) << kind;
        EXPECT_EQ(marker->Find("Name/Text")->GetComponent<engine::ui::Text>()->GetText(), name) << kind;
    }
}

TEST_F(LobbyHudTest, TheEventMarkersShowTheRunningEventsOfKnownKinds)
{
    Open();
    auto event = [](int32_t type, bool running) {
        EventController::GameEventInfo info;
        info.EventInfo.type = type;
        info.EventInfo.from = running ? "2026-01-01T00:00:00Z" : "2025-01-01T00:00:00Z";
        info.EventInfo.until = running ? "2026-12-31T00:00:00Z" : "2025-02-01T00:00:00Z";
        return info;
    };
    auto markers = [&] {
        std::string on;
        for (int type = 1; type <= 10; ++type)
            on += Find("TopRight/EventInfo/Event_" + std::to_string(type))->ActiveSelf() ? '1' : '0';
        return on;
    };
    auto list = [&](std::vector<EventController::GameEventInfo> events) {
        Post(M::Response_GameEvent_List, std::make_shared<std::vector<EventController::GameEventInfo>>(events));
    };
    list({event(1, true), event(3, false), event(4, true), event(10, true), event(42, true)});
    EXPECT_TRUE(Find("TopRight/EventInfo")->ActiveSelf());
    EXPECT_EQ(markers(), "1000000001") << "kind 4 does not exist; unknown kinds are ignored";
    list({event(2, false)});
    EXPECT_TRUE(Find("TopRight/EventInfo")->ActiveSelf()) << "only inactive events keep the indicator";
    EXPECT_EQ(markers(), "0000000000");
    list({});
    EXPECT_FALSE(Find("TopRight/EventInfo")->ActiveSelf());
    Post(M::Response_GameEvent_List);
    EXPECT_FALSE(Find("TopRight/EventInfo")->ActiveSelf()) << "no list counts as an empty one";
}

TEST_F(LobbyHudTest, TheWorldButtonOpensTheFirstWorldAndTheMenuItsEntries)
{
    Open();
    Click("Button_World");
    RunFrames(2);
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::SelectedWorldID).ValueOr(0), 1);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "UIWorld");
    Click("Button_Setting");
    RunFrames(2);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "UISetting");

    EXPECT_FALSE(Find("MegaMenu/Window")->ActiveSelf());
    Click("TopRight/Button_Menu");
    RunFrames(3);
    EXPECT_TRUE(Find("MegaMenu/Window")->ActiveSelf());
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 1u);
    recorder->Clear();
    Click("MegaMenu/Window/Menu_Notice");
    ASSERT_EQ(recorder->Count(M::Call_Navigation_Goto), 1u) << "at once, inside the tap";
    EXPECT_EQ(*recorder->Messages().back().data.As<Type_Navigation>(), Type_Navigation::Notice);
    Click("MegaMenu/Window/Menu_Close");
    RunFrames(3);
    EXPECT_FALSE(Find("MegaMenu/Window")->ActiveSelf());
}

TEST_F(LobbyHudTest, ThePlayerPanelShowsTheNameAsPlainText)
{
    Network::UserInfo login;
    login.name = "<b>Mira</b>";
    login.level = 7;
    player->SetLoginData(login);
    Open();
    auto* name = Get<engine::ui::Text>("TopLeft/UserInfo/UserName/Text");
    EXPECT_FALSE(name->SupportRichText());
    EXPECT_EQ(name->GetText(), "<b>Mira</b>");
    EXPECT_EQ(Get<engine::ui::Text>("TopLeft/UserInfo/UserLevel/Text")->GetText(), "7");
}

// The panel's numbers are captioned, and a player without a name yet (a guest) reads as one.
TEST_F(LobbyHudTest, ThePlayerPanelCaptionsItsNumbersAndNamesAGuest)
{
    UseTexts({{"KO", "ui_power\tPower\nui_sign_in_guest\tGuest\n"}});
    Network::UserInfo login;
    login.level = 3;
    player->SetLoginData(login);
    Open();
    EXPECT_EQ(Get<engine::ui::Text>("TopLeft/UserInfo/LevelTitle/Text")->GetText(), "Lv.");
    EXPECT_EQ(Get<engine::ui::Text>("TopLeft/UserInfo/PowerTitle/Text")->GetText(), "Power");
    EXPECT_EQ(Get<engine::ui::Text>("TopLeft/UserInfo/UserName/Text")->GetText(), "Guest");
}

// The stamina tile's time to the next point says what it is, and its caption goes with it
// when the stamina is full and the time hides.
TEST_F(LobbyHudTest, TheStaminaTimeCarriesItsCaptionAndHidesWithIt)
{
    UseTexts({{"KO", "ui_currency_heart_time\tNext in\n"}});
    Open();
    engine::GameObject* bar = Find("TopRight/UserCurrency");
    ASSERT_NE(bar, nullptr);
    auto* currency = bar->GetComponent<UIUserCurrency>();
    ASSERT_NE(currency, nullptr);
    engine::GameObject* time = &currency->ActivePointTime->GameObject();
    engine::GameObject* caption = time->FindInChildren("Caption");
    ASSERT_NE(caption, nullptr);
    // The bar and its entries wait for the lobby's opening and the first redraw: what shows
    // is read inside the stamina entry.
    const engine::GameObject* entry = currency->ActivePointWindow.Get();
    ASSERT_NE(entry, nullptr);
    const auto shownInBar = [entry](const engine::GameObject* o) {
        for (; o != nullptr && o != entry; o = o->Parent())
            if (!o->ActiveSelf())
                return false;
        return o == entry;
    };
    for (const auto& [current, shown] : {std::pair{30, true}, std::pair{60, false}, std::pair{12, true}})
    {
        currency->SetActivePoint(current, 60, 229);
        EXPECT_EQ(shownInBar(caption), shown) << current;
        EXPECT_EQ(shownInBar(time), shown) << current;
    }
    EXPECT_EQ(currency->ActivePointTime->GetText(), "03:49");
    const auto* captionText = caption->GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(captionText, nullptr);
    EXPECT_EQ(captionText->GetText(), "Next in");
}

TEST_F(LobbyHudTest, TheNoticeCheckWaitsForTheWelcomeBackAndAnEmptyBoardKeepsTheLastCheckTime)
{
    Open();
    auto reply = [&](const char* notices) {
        auto packet = std::make_shared<Network::Packet_Notices>();
        ASSERT_TRUE(packet->SetResponseJsonText(std::string(R"({"notices": [)") + notices + "]}"));
        Post(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    };
    const char* board = R"({"_id": "a", "category": "c", "popup": true, "subject": "s", "content_url": "https://a"})";
    // Not while a welcome-back reward waits; the run's key stays unset, so a later reply offers.
    player->SetWelcomeBackReward(2);
    reply(board);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::Notice));

    // An empty board passes the check without touching the last check time.
    player->SetWelcomeBackReward(0);
    SaveManager::SetString(SaveManager::Key::LastLoginTime, "2026-05-31 09:00:00");
    reply("");
    EXPECT_TRUE(UIStateInfoManager::Instance().ContainsKey(Key::Notice));
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::LastLoginTime), "2026-05-31 09:00:00");
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);

    // The next run offers the board and notes the time of the check.
    UIStateInfoManager::Instance().Remove(Key::Notice);
    reply(board);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::LastLoginTime), "2026-06-01 12:00:00");
}


// The lobby scene asks for the daily re-sync at each showing of the lobby screen; the season
// checkers the screen carries answer the world map's questions and ask for one only when a
// season they watch has turned, not each time a new lobby screen is built.
TEST_F(LobbyHudTest, ANewLobbyScreenAsksForNoDailyResyncOfItsOwn)
{
    tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n");
    tables.Load();
    recorder = Record({M::Request_Net_Packet});
    for (int showing = 0; showing < 3; ++showing)
    {
        screen = engine::Templates::Instantiate("UI/UILobby_01", canvasObject);
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(3);
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
    size_t resyncs = 0;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet && m.data.As<Network::Packet_UserCheckDaily>())
            ++resyncs;
    EXPECT_EQ(resyncs, 0u);
}


// A new player's arena buttons and the mega menu's guild entry show their lock with what opens
// them, and a tap on the lock tells it; once the condition is met the lock goes.
TEST_F(LobbyHudTest, LockedContentShowsItsLockAndCondition)
{
    UseTexts({{"KO", "arena_1vs1_ui_season_open_expl\tnot yet\n"
                     "content_limit_11\tReach level 15\n"
                     "content_limit_12\tClear stage 206\n"
                     "content_limit_14\tReach level 30\n"}});
    tables.Set<Table_Contents_open_info>("id,limit_type,limit_value,limit_string\n11,1,15,content_limit_11\n"
                                         "12,2,206,content_limit_12\n14,1,30,content_limit_14\n");
    Open();
    // The menu's entries draw their locks when the menu opens.
    MessageManager::SendMessage(M::Call_MegaMenu_Show);
    RunFrames(1);
    struct Case
    {
        const char* button;
        const char* condition;
    };
    for (const Case& c : {Case{"Button_Arena", "Clear stage 206"}, Case{"Button_Arena3vs3", "Reach level 30"},
                          Case{"Menu_Guild", "Reach level 15"}})
    {
        engine::GameObject* lock = screen->FindInChildren(c.button)->FindInChildren("ContentsLock");
        ASSERT_TRUE(lock) << c.button;
        EXPECT_TRUE(lock->ActiveSelf()) << c.button;
        EXPECT_EQ(lock->FindInChildren("Condition")->GetComponentInChildren<engine::ui::Text>()->GetText(), c.condition);
        recorder->Clear();
        lock->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(1);
        ASSERT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u) << c.button;
        EXPECT_EQ(recorder->Messages().back().data.ValueOr<std::string>(""), c.condition);
    }
    player->SetLevel(30);
    MessageManager::SendMessage(M::Event_InfoUpdate_UserData, player);
    RunFrames(2);
    EXPECT_FALSE(screen->FindInChildren("Button_Arena3vs3")->FindInChildren("ContentsLock")->ActiveSelf());
    EXPECT_FALSE(screen->FindInChildren("Menu_Guild")->FindInChildren("ContentsLock")->ActiveSelf());
    EXPECT_TRUE(screen->FindInChildren("Button_Arena")->FindInChildren("ContentsLock")->ActiveSelf());
}

} // namespace
