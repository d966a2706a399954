// The login sequence and the server settings of the user-state controller, against the bus
// stand-in of the game server.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/MessageController.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_Base.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Login.h"
#include "net/Packet_Notices.h"
#include "net/Packet_Setting.h"
#include "platform/Analytics.h"
#include "platform/SecureStorage.h"
#include "ui/testing/StandInServer.h"
#include "user/UserController.h"
#include "user/testing/FlagUserController.h"

namespace
{

using Network::PacketID;
using GA = GameAnalyticsManager;

using LoginController = user_testing::FlagUserController;

// The ten requests that follow the account step, in the order they must arrive. Guest is left out
// because a chain restarted by a Login reply begins at Login; tests that start with a touch put
// Guest in front.
const std::vector<PacketID> ChainAfterGuest = {
    PacketID::Login,     PacketID::Heroes,       PacketID::StageInfo, PacketID::Achievements,
    PacketID::Notices,   PacketID::UserAttendances, PacketID::GameEvents, PacketID::GetVaults,
    PacketID::EventMissions, PacketID::GameContens,
};

class LoginTest : public engine::testing::EngineTest
{
protected:
    LoginTest()
    {
        // An in-memory store gives each test its own empty account data, so no guest id, date or
        // account kind carries over.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        auto recording = std::make_unique<platform::RecordingAnalytics>();
        // The raw pointer is taken before ownership moves to platform::Analytics. It stays valid
        // until the destructor replaces the current analytics.
        analytics = recording.get();
        platform::Analytics::SetCurrent(std::move(recording));
        GA::Instance().SetEnable(true);
        // Drops whatever enabling recorded, so that Sent() shows only the test's own events.
        analytics->Clear();
        // The settings, quit request, opened addresses and store address are shared by the whole
        // process, so they are reset here for tests that compare them exactly.
        GameDefine::Instance().ServerSetting = {};
        GameDefine::Instance().AssetVer.clear();
        engine::Application::ResetQuit();
        engine::Application::ResetOpenedUrls();
        UserController::SetStoreUrl("https://store.example/app");
        root = engine::GameObject::Create("GameRoot");
        root->AddComponent<MessageController>();
        controller = root->AddComponent<LoginController>();
        server = engine::GameObject::Create("Server")->AddComponent<ui_testing::StandInServer>();
        // Only the ids listed here are recorded. A message sent by new controller code stays
        // invisible to Posted() until its id is added.
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Event_InfoUpdate_UserData, MessageID::Event_Login_SyncEnd, MessageID::Call_Net_Connect_Lobby,
            MessageID::Call_GameService_GoogleLogin, MessageID::Call_GameService_AppleLogin,
            MessageID::Call_GameService_FacebookLogin, MessageID::Call_Audio_PlayFX,
            MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_UI_Push_Popup,
            MessageID::Call_UI_MessageAfterPush, MessageID::Event_Net_ServiceMaintenance,
            MessageID::Call_Popup_ShowDialog_OK, MessageID::Call_TableDownload_CheckVersion,
            MessageID::Call_UI_Pop_Tutorial, MessageID::Call_Intro_ShowTouchToStart, MessageID::Request_Net_Packet});
        // The values "u7" and "c9" are what the chain test later expects to find in the saved
        // account.
        server->ReplyWith(PacketID::Guest,
                          R"({"account_id":"a1","account_type":"guest","user_id":"u7","credential":"c9"})");
        server->ReplyWith(PacketID::Login, R"({"user_id":"u7","level":3,"tutorials":[]})");
        RunFrames(1);
    }
    // Puts the process-wide state back. Analytics is switched off before its recorder is
    // destroyed, and the store address goes back to empty.
    ~LoginTest() override
    {
        GA::Instance().SetEnable(false);
        platform::Analytics::SetCurrent(nullptr);
        UserController::SetStoreUrl({});
        engine::Application::ResetQuit();
        engine::Application::ResetOpenedUrls();
    }

    void Touch()
    {
        MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
    }
    std::vector<PacketID> Requested() const
    {
        std::vector<PacketID> ids;
        for (const auto& packet : server->Requests)
            ids.push_back(packet->PacketID);
        return ids;
    }
    /// Posts a settings reply as the request queue does.
    void ReplySetting(const std::string& json, bool userInfoUpdate = true)
    {
        auto packet = std::make_shared<Network::Packet_Setting>();
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on without the reply.
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        packet->SetUserInfoUpdate(userInfoUpdate);
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        // One frame delivers the reply; the second leaves room for messages that the handler
        // itself posted to the queue.
        RunFrames(2);
    }
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const auto& event : analytics->Events())
            sent.push_back(event.ToString());
        return sent;
    }
    // The recorded ids in order of delivery, so immediate messages come before queued ones from
    // the same handler. Requests are left out because Requested() covers them.
    std::vector<MessageID> Posted() const
    {
        std::vector<MessageID> ids;
        for (const auto& m : recorder->Messages())
            if (m.id != MessageID::Request_Net_Packet)
                ids.push_back(m.id);
        return ids;
    }

    // These pointers do not own anything: the engine holds the objects and components, and
    // platform::Analytics holds the recorder of events.
    engine::GameObject* root = nullptr;
    LoginController* controller = nullptr;
    ui_testing::StandInServer* server = nullptr;
    BusRecorder* recorder = nullptr;
    platform::RecordingAnalytics* analytics = nullptr;
};

TEST_F(LoginTest, ChainRunsInOrderEachAfterThePreviousReply)
{
    Touch();
    // Far more frames than the eleven requests need, so the test depends on the order of the steps
    // and not on an exact frame count.
    RunFrames(60);
    std::vector<PacketID> expected = {PacketID::Guest};
    expected.insert(expected.end(), ChainAfterGuest.begin(), ChainAfterGuest.end());
    EXPECT_EQ(Requested(), expected);
    // One request per reply: the server stand-in answers one frame after a request arrives,
    // so no two requests of the chain were delivered in the same frame.
    std::vector<int64_t> frames;
    for (const auto& m : recorder->Messages())
        if (m.id == MessageID::Request_Net_Packet)
            frames.push_back(m.frame);
    // Strictly increasing frames: two requests in one frame would mean that a step left without
    // waiting for the reply before it.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LT(frames[i - 1], frames[i]) << i;

    EXPECT_TRUE(controller->Login());
    EXPECT_FALSE(controller->LoginProgress());
    EXPECT_EQ(recorder->Count(MessageID::Event_Login_SyncEnd), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_Net_Connect_Lobby), 1u);
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::UserID), "u7");
    EXPECT_EQ(SaveManager::GetString(SaveManager::Key::Credential), "c9");
    // The account storage began without a date, so the Login reply took the first sign-in path:
    // the count is 1 and a date is written.
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Count, 0), 1);
    EXPECT_FALSE(SaveManager::GetString(SaveManager::Key::Date).empty());
    // The order follows the code: the start event from GuestLogin, the tutorial and the user id
    // from the Login reply, and the completion from the last reply.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Progression Start Login", "Progression Start Tutorial Tutorial01 play",
                                                "UserId u7", "Progression Complete Login"}));

    // Index 0 is the guest request, so index 1 is the Login packet filled in by NetLogin.
    const auto login = std::dynamic_pointer_cast<Network::Packet_Login>(server->Requests[1]);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->RequestData()->platform, "Linux");
    EXPECT_FALSE(login->RequestData()->os.empty());
    EXPECT_FALSE(login->RequestData()->device.empty());

    // A second touch after sign-in does nothing.
    const size_t before = server->Requests.size();
    // _login is set, so OnTouchToStart returns before it reads the stored account kind.
    Touch();
    RunFrames(5);
    EXPECT_EQ(server->Requests.size(), before);
}

TEST_F(LoginTest, AFailedStepResetsTheChainAndATouchOrALaterLoginReplyStartsItAgain)
{
    // An HTTP 500 on a step once left the title on its loading mark for good.
    for (const PacketID failing : {PacketID::Guest, PacketID::Heroes, PacketID::Notices, PacketID::GameContens})
    {
        // The four steps cover different places: the account request before the chain flag is up,
        // the first step after Login, one in the middle and the last one. Each round starts with a
        // fresh touch, which also proves that the failure before it left the controller ready.
        SCOPED_TRACE(std::string(EnumToString(failing)));
        server->FailWith(failing, 500);
        server->Requests.clear();
        recorder->Clear();
        Touch();
        RunFrames(40);
        // The failing packet must be the last request, which shows that nothing was sent after it.
        EXPECT_EQ(Requested().back(), failing);
        EXPECT_FALSE(controller->LoginProgress());
        EXPECT_FALSE(controller->Login());
        EXPECT_EQ(recorder->Count(MessageID::Event_Login_SyncEnd), 0u);
        // Exactly one prompt for one failure; the handler lowers the flag and posts the message
        // once.
        EXPECT_EQ(recorder->Count(MessageID::Call_Intro_ShowTouchToStart), 1u);
        // The good answer is put back so that only one step fails in each round. Guest needs a
        // full account again, since its reply starts the Login request.
        server->ReplyWith(failing, failing == PacketID::Notices ? R"({"notices":[]})"
                                   : failing == PacketID::Guest
                                       ? R"({"account_id":"a1","account_type":"guest","user_id":"u7","credential":"c9"})"
                                       : "{}");
    }

    // The touch tries again from the sign-in.
    server->Requests.clear();
    recorder->Clear();
    Touch();
    RunFrames(60);
    std::vector<PacketID> expected = {PacketID::Guest};
    expected.insert(expected.end(), ChainAfterGuest.begin(), ChainAfterGuest.end());
    // The whole sequence again from Guest: a stopped chain does not resume at the step that
    // failed.
    EXPECT_EQ(Requested(), expected);
    EXPECT_TRUE(controller->Login());
    // The recorder was cleared before the touch, so zero means that this run itself raised no
    // prompt.
    EXPECT_EQ(recorder->Count(MessageID::Call_Intro_ShowTouchToStart), 0u);
}

TEST_F(LoginTest, ALaterLoginReplyStartsAStoppedChainAgain)
{
    // The chain gets past Login and stops at Notices, leaving _init up and _loginProgress down.
    server->FailWith(PacketID::Notices, 500);
    Touch();
    RunFrames(40);
    server->ReplyWith(PacketID::Notices, R"({"notices":[]})");
    server->Requests.clear();
    // Posts a Login request without a touch or a Guest step. Its reply alone raises
    // _loginProgress, so the expected list begins with Login and goes through to the end.
    MessageManager::SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Login>());
    RunFrames(40);
    EXPECT_EQ(Requested(), ChainAfterGuest);
    EXPECT_TRUE(controller->Login());
}

TEST_F(LoginTest, TheStoredAccountKindChoosesTheSignIn)
{
    struct Case
    {
        int32_t loginType;
        std::optional<MessageID> platformCall; // none: the guest sign-in
    };
    // 0 stands for nothing stored, 1 is the guest kind and 5 is a number with no account kind; all
    // three must end in a guest sign-in. The values 2 to 4 each post one platform call.
    const Case cases[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {5, std::nullopt},
        {2, MessageID::Call_GameService_GoogleLogin},
        {3, MessageID::Call_GameService_AppleLogin},
        {4, MessageID::Call_GameService_FacebookLogin},
    };
    // Guest requests stay unanswered, so no case can finish signing in. Otherwise _login would be
    // set and the touch in the next case would do nothing.
    server->Hold(PacketID::Guest);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.loginType);
        SaveManager::SetInt(SaveManager::Key::ZRLoginType, c.loginType);
        server->Requests.clear();
        recorder->Clear();
        Touch();
        RunFrames(3);
        EXPECT_TRUE(controller->Init());
        if (c.platformCall)
        {
            EXPECT_TRUE(server->Requests.empty());
            EXPECT_EQ(Posted(), std::vector<MessageID>{*c.platformCall});
            // The platform branches only post their call and leave the stored kind alone;
            // GuestLogin is what writes it.
            EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0), c.loginType);
        }
        else
        {
            EXPECT_EQ(Requested(), std::vector<PacketID>{PacketID::Guest});
            // GuestLogin saves the guest kind over whatever was there, so both 0 and 5 become 1.
            EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0), 1);
        }
    }
}

TEST_F(LoginTest, TheGuestIdIsStoredBeforeTheRequestLeavesAndKeptForLaterRuns)
{
    server->Hold(PacketID::Guest);
    std::string storedWhenSent;
    // The reaction runs while the request is being delivered, so it sees what was stored at that
    // moment and not merely by the end of the test.
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id == MessageID::Request_Net_Packet)
                storedWhenSent = SaveManager::GetString(SaveManager::Key::DID);
        });
    controller->GuestLogin();
    RunFrames(2);
    ASSERT_EQ(server->Requests.size(), 1u);
    const std::string first = std::dynamic_pointer_cast<Network::Packet_Guest>(server->Requests[0])->RequestData()->account_id;
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters. The version digit opens
    // the third group: 8 digits, a hyphen, 4 digits and a hyphen put it at index 14.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4') << "a version-4 id";
    EXPECT_EQ(storedWhenSent, first);
    EXPECT_FALSE(engine::Engine::Current()->Prefs().HasKey("kqml_v6DID")) << "never in the plain preferences";

    // The second call finds the stored id and must send it unchanged. The held reply keeps the
    // chain out, so the two requests are the only ones.
    controller->GuestLogin();
    RunFrames(2);
    ASSERT_EQ(server->Requests.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Network::Packet_Guest>(server->Requests[1])->RequestData()->account_id, first);
}

TEST_F(LoginTest, SettingsBeforeStartUpReachedTheirPointChangeNothing)
{
    // The reply has both a newer version and a maintenance text, so either screen would show if
    // _init were not checked first. The user data event still comes, because OnServerSetting
    // returns true.
    ReplySetting(R"({"latest_version":62,"service_maintenance":"down","server_date":"2030-01-01T00:00:00Z"})");
    EXPECT_EQ(GameDefine::Instance().ServerSetting.latest_version, 0);
    EXPECT_EQ(Posted(), std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData});
}

TEST_F(LoginTest, SettingsBeforeSignIn)
{
    struct Case
    {
        const char* what;
        const char* json;
        std::vector<MessageID> posted; // after the settings are stored
    };
    // The four immediate messages come first, then the queued sound, then the user data event,
    // which follows because the handler returns true before sign-in.
    const std::vector<MessageID> maintenance = {
        MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush,
        MessageID::Event_Net_ServiceMaintenance, MessageID::Call_Audio_PlayFX, MessageID::Event_InfoUpdate_UserData};
    const Case cases[] = {
        {"same version passes", R"({"latest_version":61})", {MessageID::Event_InfoUpdate_UserData}},
        {"newer version asks for the update", R"({"latest_version":62})",
         {MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Popup_ShowDialog_OK,
          MessageID::Event_InfoUpdate_UserData}},
        {"maintenance wins over the version", R"({"latest_version":62,"service_maintenance":"back at 10"})",
         maintenance},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Started but not signed in, which selects the branch that stores the settings before it
        // shows anything.
        controller->SetFlags(true, false, false);
        recorder->Clear();
        ReplySetting(c.json);
        EXPECT_EQ(Posted(), c.posted);
        // The settings start at 0 and every case sends a version, so a non-zero value proves the
        // store even where a dialog was shown.
        EXPECT_NE(GameDefine::Instance().ServerSetting.latest_version, 0) << "stored";
    }
    // The maintenance text reaches the screen after it is pushed; the sound is the warning.
    const auto& messages = recorder->Messages();
    // The recorder still holds the messages of the last case, so the maintenance case has to stay
    // at the end of the table.
    const auto push = std::find_if(messages.begin(), messages.end(),
                                   [](const auto& m) { return m.id == MessageID::Call_UI_Push_Popup; });
    ASSERT_NE(push, messages.end());
    EXPECT_EQ(push->data.ValueOr<std::string>(""), "UIInspection");
    // The message right after the push must be the one that carries the text, since nothing may
    // come between the two.
    const auto after = std::next(push)->data.As<Msg_DeliveryData>();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->SendMessageID, MessageID::Event_Inspection_SetInfo);
}

TEST_F(LoginTest, TheUpdateDialogOpensTheStorePageThenQuits)
{
    controller->SetFlags(true, false, false);
    std::shared_ptr<Msg_Popup> popup;
    // Keeps the popup so that the test can answer it in place of a dialog on screen.
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id == MessageID::Call_Popup_ShowDialog_OK)
                popup = m.data.As<Msg_Popup>();
        });
    ReplySetting(R"({"latest_version":62})");
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->CallBack);
    // Showing the dialog must not quit by itself; the store page and the quit belong to the
    // answer.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // Answers with false to show that the callback ignores its arguments: a refusal leads to the
    // store page and the quit as well.
    popup->CallBack(false, 1);
    EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{"https://store.example/app"});
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(LoginTest, SettingsWhileSignedIn)
{
    struct Case
    {
        const char* what;
        const char* json;
        const char* runningAssets;
        std::vector<MessageID> posted;
        // Whether the reply's version 61 must be in the stored settings afterwards.
        bool stored;
    };
    // The first two cases lack Event_InfoUpdate_UserData because the handler returns false for
    // them. The differing asset version is the odd one: its dialog opens and nothing is stored,
    // but the event still follows.
    const Case cases[] = {
        {"maintenance ends the frame", R"({"service_maintenance":"down","latest_version":61})", "12",
         {MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush,
          MessageID::Event_Net_ServiceMaintenance, MessageID::Call_Audio_PlayFX},
         false},
        {"version dialog ends the frame", R"({"latest_version":62})", "12",
         {MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Popup_ShowDialog_OK}, false},
        {"asset version with the archive name", R"({"latest_version":61,"android_asset_ver":"12#t"})", "12",
         {MessageID::Call_TableDownload_CheckVersion, MessageID::Event_InfoUpdate_UserData}, true},
        {"asset version alone", R"({"latest_version":61,"android_asset_ver":"12"})", "12",
         {MessageID::Call_TableDownload_CheckVersion, MessageID::Event_InfoUpdate_UserData}, true},
        {"another asset version", R"({"latest_version":61,"android_asset_ver":"13#t"})", "12",
         {MessageID::Call_InputEvent_BackKey_Lock, MessageID::Call_Popup_ShowDialog_OK,
          MessageID::Event_InfoUpdate_UserData},
         false},
        {"no running asset version", R"({"latest_version":61,"android_asset_ver":"13#t"})", "",
         {MessageID::Call_TableDownload_CheckVersion, MessageID::Event_InfoUpdate_UserData}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The third flag marks the controller as signed in, which selects the stricter branch of
        // OnServerSetting.
        controller->SetFlags(true, false, true);
        // Cleared for each case, so that a stored 61 can only come from this reply and not from
        // the case before.
        GameDefine::Instance().ServerSetting = {};
        GameDefine::Instance().AssetVer = c.runningAssets;
        recorder->Clear();
        ReplySetting(c.json);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(GameDefine::Instance().ServerSetting.latest_version == 61, c.stored);
    }
}

TEST_F(LoginTest, ADeveloperPassesMaintenanceInDevelopmentBuildsOnly)
{
    SaveManager::SetInt(SaveManager::Key::Developer, 1);
    controller->SetFlags(true, false, false);
    // Holds both a maintenance text and a newer version, so the messages show which of the two
    // checks took effect.
    ReplySetting(R"({"latest_version":62,"service_maintenance":"down"})");
#ifdef GC_DEV_TOOLS
    // The version check still runs.
    EXPECT_EQ(Posted(), (std::vector<MessageID>{MessageID::Call_InputEvent_BackKey_Lock,
                                                MessageID::Call_Popup_ShowDialog_OK,
                                                MessageID::Event_InfoUpdate_UserData}));
#else
    // Without the development tools the stored developer mark has no effect and the maintenance
    // screen appears.
    EXPECT_EQ(recorder->Count(MessageID::Event_Net_ServiceMaintenance), 1u);
#endif
}

TEST_F(LoginTest, NoticesReplaceTheNewNoticeListOnlyWhenTheReplyHoldsThem)
{
    SaveManager::SetString(SaveManager::Key::UserID, "u7");
    struct Case
    {
        const char* json;
        const char* stored;
    };
    SaveManager::SetString(SaveManager::Key::NewNotice, "old");
    // Each case starts from what the one before it stored, so their order matters. A reply without
    // the field keeps "old" and later "n1#n2", the repeated "n1" is kept once, and an empty list
    // clears the value.
    const Case cases[] = {
        {R"({})", "old"},
        {R"({"notices":[{"_id":"n1"},{"_id":"n2"},{"_id":"n1"}]})", "n1#n2"},
        {R"({})", "n1#n2"},
        {R"({"notices":[]})", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        auto packet = std::make_shared<Network::Packet_Notices>();
        ASSERT_TRUE(packet->SetResponseJsonText(c.json));
        // Posts the reply straight to the controller. No touch came before it, so _loginProgress
        // is down: the notices are applied but SendLoginStep asks for nothing.
        MessageManager::SendMessage(MessageID::Response_Net_UserDataUpdate, packet);
        RunFrames(1);
        EXPECT_EQ(SaveManager::GetString(SaveManager::Key::NewNotice), c.stored);
    }
    EXPECT_TRUE(server->Requests.empty()) << "outside the chain no next request";
}

TEST_F(LoginTest, ResetClearsTheFlagsAndTheModelThenSignsOut)
{
    // All three flags start up, so each check below sees a real change.
    controller->SetFlags(true, true, true);
    // Holding the old model keeps it alive, so the new one cannot be created at the same address
    // and the pointer comparison below means something.
    const auto oldModel = controller->UserData();
    oldModel->SetGold(500);
    // A stopped clock stands for a paused game; the reset has to set it running again.
    engine::Time::SetTimeScale(0.0f);
    MessageManager::SendMessage(MessageID::Call_Game_Reset);
    RunFrames(1);
    EXPECT_FALSE(controller->Init());
    EXPECT_FALSE(controller->LoginProgress());
    EXPECT_FALSE(controller->Login());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_NE(controller->UserData(), oldModel);
    EXPECT_EQ(controller->UserData()->Gold(), 0);
    std::vector<MessageID> order;
    for (const auto& m : recorder->Messages())
        order.push_back(m.id);
    // The tutorial is closed before the logout request goes out. The exact list also shows that
    // the reset posts none of the other recorded messages, such as the title prompt.
    EXPECT_EQ(order, (std::vector<MessageID>{MessageID::Call_UI_Pop_Tutorial, MessageID::Request_Net_Packet}));
    ASSERT_EQ(server->Requests.size(), 1u);
    EXPECT_EQ(server->Requests[0]->PacketID, PacketID::UserLogout);
}

} // namespace
