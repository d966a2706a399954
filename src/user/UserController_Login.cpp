// The login sequence and the server settings of the user-state controller.

#include <algorithm>
#include <charconv>
#include <string_view>

#include "analytics/GameAnalyticsManager.h"
#include "resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/Type_Account.h"
#include "core/Type_Achievement.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountAppleBind.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountFacebookBind.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_AccountGoogleBind.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Heroes.h"
#include "net/Packet_Login.h"
#include "net/Packet_Notices.h"
#include "net/Packet_Setting.h"
#include "net/Packet_StageInfo.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserLogout.h"
#include "platform/Crypto.h"
#include "platform/DeviceInfo.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;

// The local static is built on first use, so nothing depends on the order of static
// initialisation. SetStoreUrl writes it and the version dialog's callback reads it.
std::string& StoreUrl()
{
    static std::string url;
    return url;
}

// from_chars reads the leading digits and leaves the result alone on failure. A text without
// leading digits, or one too large for the type, therefore gives 0, and then a latest_version
// above 0 counts as newer.
int32_t ClientVersion()
{
    int32_t version = 0;
    const std::string_view text = GameDefine::Server_Version;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

/// The asset version of the settings: the part before the first "#" (the table archive's name
/// follows it).
std::string AssetVersionOf(const std::string& androidAssetVer)
{
    // "12#t" gives "12", and "12" without a "#" is returned whole.
    const size_t hash = androidAssetVer.find('#');
    return hash == std::string::npos ? androidAssetVer : androidAssetVer.substr(0, hash);
}

using user_detail::ReplyOf;

/// The account record of whichever sign-in packet class `packet` is.
template <class... P> std::shared_ptr<Network::AccountInfo> AccountReplyOf(const Network::Packet_Base& packet)
{
    // The fold tries the classes from left to right and keeps the first non-null reply; once one
    // is found, ReplyOf is not called for the rest.
    std::shared_ptr<Network::AccountInfo> reply;
    ((reply = reply ? reply : ReplyOf<P>(packet)), ...);
    return reply;
}

} // namespace

void UserController::SetStoreUrl(std::string url)
{
    if (!url.empty() && !url.starts_with("https://"))
    {
        LogManager::LogError("store_url is not an https address; the update dialog opens no store page");
        url.clear();
    }
    StoreUrl() = std::move(url);
}

// Returns the stored id, or creates one and stores it before handing it out, so a caller cannot
// send an id that was not written first. Without a random source it returns nothing and stores
// nothing, and the next call tries again.
std::optional<std::string> UserController::GuestId()
{
    std::string did = SaveManager::GetString(SaveManager::Key::DID);
    if (did.empty())
    {
        const std::optional<std::string> created = platform::Crypto::RandomUuid();
        if (!created)
        {
            LogManager::LogError("GuestLogin: no random source for the guest id; not signing in");
            return std::nullopt;
        }
        did = *created;
        SaveManager::SetString(SaveManager::Key::DID, did);
    }
    return did;
}

void UserController::GuestLogin()
{
    GA::Instance().ProgressionEvent_Login(GA::ProgressionStatus::Start);
    const std::optional<std::string> did = GuestId();
    if (!did)
        return;
    // Reached only with an id in hand. The account kind is saved once the request is posted,
    // without waiting for the reply, so the next touch picks the guest sign-in even if this one
    // fails.
    auto packet = std::make_shared<Network::Packet_Guest>();
    packet->RequestData()->account_id = *did;
    SendMessage(MessageID::Request_Net_Packet, packet);
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(Type_Account::Guest));
}

// Passes false for the login step because _loginProgress is raised only by the reply to this
// request; with true, SendAtFrameEnd would drop the request on a first sign-in.
void UserController::NetLogin()
{
    auto packet = std::make_shared<Network::Packet_Login>();
    auto request = packet->RequestData();
    request->platform = platform::DeviceInfo::PlatformName();
    request->os = engine::Application::OperatingSystem();
    request->device = platform::DeviceInfo::DeviceModel();
    StartRoutine(SendAtFrameEnd(std::move(packet), false));
}

void UserController::OnTouchToStart()
{
    if (_login)
        return;
    // Raised before any sign-in starts: while _init is down, OnLoginError ignores failures and
    // OnServerSetting ignores settings.
    _init = true;
    // A missing value reads as 0. That value, the guest kind and any unknown number all take the
    // default branch.
    switch (static_cast<Type_Account>(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0)))
    {
    case Type_Account::Facebook:
        SendMessage(MessageID::Call_GameService_FacebookLogin);
        break;
    case Type_Account::Apple:
        SendMessage(MessageID::Call_GameService_AppleLogin);
        break;
    case Type_Account::Google:
        SendMessage(MessageID::Call_GameService_GoogleLogin);
        break;
    default:
        GuestLogin();
        break;
    }
}

// Returns the title to its waiting state when a sign-in request fails. Failures before the first
// touch or after sign-in has finished are ignored here.
void UserController::OnLoginError(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    if (!_init || _login)
        return;
    const PacketID id = packet.PacketID;
    // These count as failures at any point before sign-in ends, since _loginProgress is still down
    // while the account request and the first Login request are on their way.
    const bool signIn = id == PacketID::Guest || id == PacketID::Login || id == PacketID::AccountGoogle ||
                        id == PacketID::AccountApple || id == PacketID::AccountFacebook;
    // The later steps count only while the chain runs; the same packet failing outside it must not
    // bring up the title prompt.
    const bool chain = id == PacketID::Heroes || id == PacketID::StageInfo || id == PacketID::Achievements ||
                       id == PacketID::Notices || id == PacketID::UserAttendances || id == PacketID::GameEvents ||
                       id == PacketID::GetVaults || id == PacketID::EventMissions || id == PacketID::GameContens;
    if (!signIn && !(chain && _loginProgress))
        return;
    // Lowering the flag also cancels a step that is still waiting in SendAtFrameEnd, because the
    // flag is read again after the wait.
    _loginProgress = false;
    LogManager::Log("UserController: the sign-in stopped at " + std::string(EnumToString(id)) +
                    "; the title waits for a touch");
    SendMessage(MessageID::Call_Intro_ShowTouchToStart);
}

// Returns the controller to its state before the first touch. The flags go down and the model is
// replaced before the two immediate messages, so their listeners already see a signed-out
// controller with an empty model.
void UserController::OnGameReset()
{
    _init = false;
    engine::Time::SetTimeScale(1.0f);
    _loginProgress = false;
    _login = false;
    // A new object rather than a cleared one: whoever still holds the old shared pointer keeps the
    // old values and must fetch the model again.
    _userData = std::make_shared<Data_User>();
    AssetBundleManager::Instance().UnloadAllAssetBunles();
    SendMessageImmediate(MessageID::Call_UI_Pop_Tutorial);
    SendMessageImmediate(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserLogout>());
}

// Writes the four account values before asking for the login, so they are in place when that
// request leaves at the end of the frame.
void UserController::SetAccount(const Network::AccountInfo& account)
{
    SaveManager::SetString(SaveManager::Key::UserID, account.user_id);
    SaveManager::SetString(SaveManager::Key::Credential, account.credential);
    SaveManager::SetString(SaveManager::Key::AccountID, account.account_id);
    SaveManager::SetString(SaveManager::Key::AccountType, account.account_type);
    NetLogin();
}

// Lets the reply handlers name their successor without checking the state themselves. Outside the
// chain the reply's data is still applied but no further request follows.
void UserController::SendLoginStep(std::shared_ptr<Network::Packet_Base> next)
{
    if (_loginProgress)
        StartRoutine(SendAtFrameEnd(std::move(next), true));
}

// The packet is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
engine::Routine UserController::SendAtFrameEnd(std::shared_ptr<Network::Packet_Base> next, bool loginStep)
{
    // The request goes out in the frame that handled the reply, once every listener has heard
    // that reply: the network wait blocker's hide of the reply comes before its show of the
    // request, and no frame passes in between (a deferred post would reach the queue only a
    // frame later, and the chain's twelve calls would each cost a frame more).
    co_await engine::EndOfFrame();
    // A chain step is dropped if a failure or a reset lowered _loginProgress during the wait. The
    // Login request itself is exempt.
    if (!loginStep || _loginProgress)
        SendMessageImmediate(MessageID::Request_Net_Packet, next);
}

void UserController::ShowMaintenance(const std::string& text)
{
    // Posted to the queue, so it is delivered after the immediate messages below, although it
    // comes first here.
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_popup_warning);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
    // The screen is pushed first because the next message carries the text meant for it once it is
    // there.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIInspection"));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_Inspection_SetInfo, text));
    SendMessageImmediate(MessageID::Event_Net_ServiceMaintenance);
}

// Locks the back key before the dialog appears. The dialog's only outcome is to quit, with the
// store page opened first if an address is set.
void UserController::ShowServerVersionPopup()
{
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("ui_different_server_version");
    popup->YesText = TextManager::Instance().GetText("ui_ok");
    // Whatever the answer: the store page, then quit.
    popup->CallBack = [](bool, int32_t)
    {
        // Read when the dialog is answered, not when it is shown. With no address the page is
        // skipped and the application still quits.
        if (!StoreUrl().empty())
            engine::Application::OpenURL(StoreUrl());
        GameUtil::ApplicationQuit();
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, popup);
}

// Handles a settings reply by sign-in state. True lets the usual Event_InfoUpdate_UserData follow;
// false, returned only while signed in, holds it back. Maintenance is checked before the client
// version, so only one of the two screens is shown.
bool UserController::OnServerSetting(const Network::ServerSetting& setting)
{
    // Replies before the logo direction ended (or a title touch) belong to the start-up screens.
    if (!_init)
        return true;
    const bool maintenance = !setting.service_maintenance.empty() && !GameUtil::DeveloperPassesMaintenance();
    // Strictly greater: a client at 61 passes with a latest_version of 61 or lower and gets the
    // update dialog at 62.
    const bool newerClient = setting.latest_version > ClientVersion();
    if (!_login)
    {
        // Before sign-in the settings are stored first, even if a maintenance screen or update
        // dialog follows. While signed in, the early exits below leave the stored settings as they
        // were.
        GameDefine::Instance().ServerSetting = setting;
        GameUtil::UpdateServerTime();
        if (maintenance)
            ShowMaintenance(setting.service_maintenance);
        else if (newerClient)
            ShowServerVersionPopup();
        return true;
    }
    if (maintenance)
    {
        ShowMaintenance(setting.service_maintenance);
        return false;
    }
    if (newerClient)
    {
        ShowServerVersionPopup();
        return false;
    }
    // Only the part before "#" is compared. With "12" running, "12#t" passes and "13#t" opens the
    // dialog; an empty running version skips the comparison.
    const std::string assetVersion = AssetVersionOf(setting.android_asset_ver);
    const std::string& running = GameDefine::Instance().AssetVer;
    if (!running.empty() && running != assetVersion)
    {
        SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Lock);
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = TextManager::Instance().GetText("ui_different_asset_version");
        popup->YesText = TextManager::Instance().GetText("ui_ok");
        popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, popup);
        // The new settings are not stored here, yet the result is true, so the user data event
        // still goes out.
        return true;
    }
    GameDefine::Instance().ServerSetting = setting;
    GameUtil::UpdateServerTime();
    SendMessage(MessageID::Call_TableDownload_CheckVersion, false);
    return true;
}

// Applies one reply and, during the chain, asks for the next packet. The chain advances only from
// here for the cases below, so a case that returns without calling SendLoginStep ends it.
// GameEvents and GetVaults fall to the default, so the links from them to EventMissions are not
// made in this switch.
void UserController::ApplyLoginPacket(const std::shared_ptr<Network::Packet_Base>& packet)
{
    Data_User& user = *_userData;
    using Network::PacketID;
    switch (packet->PacketID)
    {
    case PacketID::AccountGoogle:
    case PacketID::AccountGoogleBind:
    case PacketID::AccountApple:
    case PacketID::AccountAppleBind:
    case PacketID::AccountFacebook:
    case PacketID::AccountFacebookBind:
        // Binding an account while signed in does not sign in again.
        if (_login)
            return;
        // A bind reply that arrives before sign-in is treated like a sign-in with that account.
        [[fallthrough]];
    case PacketID::Guest:
        if (auto reply = AccountReplyOf<Network::Packet_Guest, Network::Packet_AccountGoogle,
                                        Network::Packet_AccountGoogleBind, Network::Packet_AccountApple,
                                        Network::Packet_AccountAppleBind, Network::Packet_AccountFacebook,
                                        Network::Packet_AccountFacebookBind>(*packet))
            SetAccount(*reply);
        return;
    case PacketID::Login:
    {
        // Without a readable reply the flag stays as it was and no step is sent.
        auto reply = ReplyOf<Network::Packet_Login>(*packet);
        if (!reply)
            return;
        // Must be raised before SendLoginStep below, which otherwise sends nothing. Since any
        // Login reply raises it, a later one restarts a chain that had stopped.
        _loginProgress = true;
        user.SetLoginData(*reply);
        TutorialDataManager& tutorials = TutorialDataManager::Instance();
        tutorials.SetTutorials(reply->tutorials);
        if (tutorials.InitFirstTutorial(0))
            GA::Instance().ProgressionEvent_Tutorial(GA::ProgressionStatus::Start, 1);
        GA::Instance().SetUserID(Data_User::UserId());
        // No stored date means the first sign-in on this device: the day count starts at 1. Later
        // sign-ins leave the count to CheckDays.
        if (SaveManager::GetString(SaveManager::Key::Date).empty())
        {
            SaveManager::SetInt(SaveManager::Key::Count, 1);
            StoreSignInDate();
        }
        else
            CheckDays();
        SendLoginStep(std::make_shared<Network::Packet_Heroes>());
        // Runs before the Heroes request leaves, as that step waits for the end of the frame.
        UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::AccountLevel), user.Level());
        return;
    }
    case PacketID::Heroes:
        if (auto reply = ReplyOf<Network::Packet_Heroes>(*packet))
        {
            user.SetValkyrieInfos(reply->heroes, false);
            SendLoginStep(std::make_shared<Network::Packet_StageInfo>());
            UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::Valkyries), user.ValkyrieCount());
        }
        return;
    case PacketID::StageInfo:
        if (auto reply = ReplyOf<Network::Packet_StageInfo>(*packet))
        {
            for (const auto& stage : reply->stages)
                user.SetStageState(stage.stage_id, stage.victory);
            SendLoginStep(std::make_shared<Network::Packet_Achievements>());
        }
        return;
    case PacketID::Achievements:
        if (auto reply = ReplyOf<Network::Packet_Achievements>(*packet))
        {
            user.SetAchievementInfos(reply->achievements);
            // Reported again because the call made at Login came before this achievement list was
            // there.
            UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::AccountLevel), user.Level());
            SendLoginStep(std::make_shared<Network::Packet_Notices>());
        }
        return;
    case PacketID::Notices:
        if (auto reply = ReplyOf<Network::Packet_Notices>(*packet))
        {
            // Tells a missing field from an empty list: {} keeps the stored ids, while an empty
            // notices array clears them. The key is deleted first so that old ids do not mix with
            // the new ones.
            if (reply->Has(&Network::Packet_Notices::Encrypted::notices))
            {
                SaveManager::DeleteKey(SaveManager::Key::NewNotice);
                for (const auto& notice : reply->notices)
                    SaveManager::AddStringListItem(SaveManager::Key::NewNotice, notice._id);
            }
            SendLoginStep(std::make_shared<Network::Packet_UserAttendances>());
        }
        return;
    case PacketID::UserAttendances:
        if (auto reply = ReplyOf<Network::Packet_UserAttendances>(*packet))
        {
            user.SetAttendanceInfo(reply);
            SendLoginStep(std::make_shared<Network::Packet_GameEvents>());
        }
        return;
    case PacketID::EventMissions:
        if (auto reply = ReplyOf<Network::Packet_EventMissions>(*packet))
        {
            user.SetEventMissionInfos(reply->event_missions);
            SendLoginStep(std::make_shared<Network::Packet_GameContens>());
        }
        return;
    case PacketID::GameContens:
        // This packet is also answered outside the chain, for example when the application regains
        // focus on a new day; without the check each such reply would announce a new sign-in.
        if (!_loginProgress)
            return;
        user.SetMazeValyrieData();
        // Both flags change before the messages are posted, so listeners find the controller
        // signed in and no longer in progress.
        _loginProgress = false;
        _login = true;
        SendMessage(MessageID::Event_Login_SyncEnd);
        SendMessage(MessageID::Call_Net_Connect_Lobby);
        GA::Instance().ProgressionEvent_Login(GA::ProgressionStatus::Complete);
        return;
    default:
        return;
    }
}
