/*
 * Turns login, bind and logout messages into platform calls, and the platform's token into an
 * account packet for the server. Handle dispatches the requests; a platform callback then either
 * sends the token with Request_Net_Packet or gives up, and the server's answer comes back through
 * OnPacket or OnError. The stored account kind links these steps: it decides whether a bind may
 * start and which service Logout signs out of, so Logout has to run before the kind is
 * overwritten.
 */
#include "boot/GameServiceController.h"

#include <exception>
#include <vector>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountAppleBind.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountFacebookBind.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_AccountGoogleBind.h"
#include "net/Packet_Base.h"
#include "platform/SignIn.h"

namespace
{
const std::vector<std::string> FacebookPermissions = {"public_profile", "email"};

// Reads the saved number back as a kind; 0 is the default handed to the save when it holds no
// entry.
Type_Account StoredLoginType()
{
    return static_cast<Type_Account>(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0));
}

/// Builds the account packet `P` with its token.
template <class P>
std::shared_ptr<P> WithToken(std::string token)
{
    auto packet = std::make_shared<P>();
    // The token comes in by value: the Google and Facebook callers move their string in, the Apple
    // ones copy theirs from a const reference.
    packet->RequestData()->token = std::move(token);
    return packet;
}
} // namespace

GameServiceController::~GameServiceController() = default;

void GameServiceController::AwakeImpl()
{
    _bind = false;
    _login = false;
}

// A message needs both its entry here and a case in Handle; an entry without a case ends in the
// default branch and does nothing.
void GameServiceController::AddMessageListener()
{
    AddListener(MessageID::Call_GameService_GoogleLogin);
    AddListener(MessageID::Call_GameService_AppleLogin);
    AddListener(MessageID::Call_GameService_FacebookLogin);
    AddListener(MessageID::Request_GameService_Bind);
    AddListener(MessageID::Call_GameService_Logout);
    AddListener(MessageID::Call_GameService_Restart);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void GameServiceController::OnDestroyImpl()
{
    // The subscribed handlers capture this component, so the games service must not keep them once
    // it is destroyed.
    StopGoogleEvents();
}

void GameServiceController::OnMessage(MessageID msgID, MessageListener*, const engine::Payload& data)
{
    // An exception from a handler is logged here and does not travel on into the sender of the
    // message.
    try
    {
        Handle(msgID, data);
    }
    catch (const std::exception& e)
    {
        LogManager::LogError(std::string("GS:") + e.what());
    }
}

void GameServiceController::Handle(MessageID msgID, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Call_GameService_GoogleLogin:
        LoginGoogle();
        break;
    case MessageID::Call_GameService_AppleLogin:
        LoginApple();
        break;
    case MessageID::Call_GameService_FacebookLogin:
        LoginFacebook();
        break;
    case MessageID::Request_GameService_Bind:
        // For any other stored kind the request is dropped without a Response_GameService_Bind, so
        // a caller must not wait for an answer.
        if (StoredLoginType() != Type_Account::Guest)
            break;
        // A payload without an account kind reads as None and, like Guest, ends in the default
        // branch.
        switch (data.ValueOr(Type_Account::None))
        {
        case Type_Account::Facebook:
            BindFacebook();
            break;
        case Type_Account::Apple:
            BindApple();
            break;
        case Type_Account::Google:
            BindGoogle();
            break;
        default:
            break;
        }
        break;
    case MessageID::Call_GameService_Logout:
        // Logout picks the service from the stored kind, so it comes before None is written; the
        // other way round it would find None and sign out of nothing.
        Logout();
        SetLoginType(Type_Account::None);
        SendMessage(MessageID::Call_Scene_ResetReady);
        break;
    case MessageID::Call_GameService_Restart:
        // Unlike a logout, a restart keeps the stored kind across the reset.
        Logout();
        SendMessage(MessageID::Call_Scene_ResetReady);
        break;
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>())
            OnPacket(*packet);
        break;
    case MessageID::Response_Net_Error:
        if (auto packet = data.As<Network::Packet_Base>())
            OnError(*packet);
        break;
    default:
        break;
    }
}

void GameServiceController::SetLoginType(Type_Account type)
{
    // The kind is saved as its number, so renumbering Type_Account would change the meaning of
    // existing saves.
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(type));
}

void GameServiceController::StartGoogleSignIn(void (GameServiceController::*succeeded)(),
                                              void (GameServiceController::*failed)())
{
    // Ends an earlier subscription first; otherwise its id would be overwritten below and its
    // handlers could answer for the new sign-in too.
    StopGoogleEvents();
    platform::GamesSignIn& service = platform::GamesSignIn::Current();
    // Subscribing comes before the start, so an answer given during SignIn or Initialise still
    // finds its handlers.
    _googleSubscription = service.Subscribe([this, succeeded] { (this->*succeeded)(); },
                                            [this, failed] { (this->*failed)(); });
    if (service.IsInitialised())
        service.SignIn();
    else
        service.Initialise();
}

void GameServiceController::StopGoogleEvents()
{
    // An id of 0 means nothing is subscribed, which makes repeated calls harmless: the callbacks,
    // a new start and the destruction all come through here.
    if (_googleSubscription != 0)
        platform::GamesSignIn::Current().Unsubscribe(_googleSubscription);
    _googleSubscription = 0;
}

void GameServiceController::LoginGoogle()
{
    if (_login)
        return;
    // Set before the sign-in starts, because a failure reported during that call clears the flag;
    // setting it afterwards would leave it on with nothing pending.
    _login = true;
    StartGoogleSignIn(&GameServiceController::OnUserLoginSucceeded, &GameServiceController::OnUserLoginFailed);
}

void GameServiceController::OnUserLoginSucceeded()
{
    StopGoogleEvents();
    std::string token = platform::GamesSignIn::Current().IdToken();
    // A success without a token counts as a failure: the stored kind stays as it was and no packet
    // goes out.
    if (token.empty())
    {
        _login = false;
        return;
    }
    SetLoginType(Type_Account::Google);
    // _login stays set here, since OnPacket or OnError clears it when the server has answered.
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountGoogle>(std::move(token)));
}

void GameServiceController::OnUserLoginFailed()
{
    _login = false;
    StopGoogleEvents();
}

void GameServiceController::LoginApple()
{
    platform::AppleSignIn::Current().Login(
        [this](const std::optional<std::string>& error, const std::string& token) { OnAppleLogin(error, token); });
}

void GameServiceController::OnAppleLogin(const std::optional<std::string>& error, const std::string& identityToken)
{
    // Returns before the kind is written, so a cancelled login of a guest leaves the device on
    // Guest.
    if (error || identityToken.empty())
    {
        _login = false;
        return;
    }
    SetLoginType(Type_Account::Apple);
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountApple>(identityToken));
}

void GameServiceController::LoginFacebook()
{
    platform::FacebookLogin::Current().LogIn(FacebookPermissions, [this] { OnFacebookAuthCallback(); });
}

void GameServiceController::OnFacebookAuthCallback()
{
    platform::FacebookLogin& facebook = platform::FacebookLogin::Current();
    // The callback carries no result, so the outcome is asked from the service; not being logged
    // in becomes an empty token, and one test covers both.
    std::string token = facebook.IsLoggedIn() ? facebook.AccessToken() : std::string{};
    if (token.empty())
    {
        _login = false;
        return;
    }
    SetLoginType(Type_Account::Facebook);
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountFacebook>(std::move(token)));
}

void GameServiceController::BindGoogle()
{
    if (_bind)
        return;
    _bind = true;
    StartGoogleSignIn(&GameServiceController::OnUserBindSucceeded, &GameServiceController::OnUserBindFailed);
}

void GameServiceController::OnUserBindSucceeded()
{
    StopGoogleEvents();
    std::string token = platform::GamesSignIn::Current().IdToken();
    if (token.empty())
    {
        BindFailed();
        return;
    }
    // A bind does not touch the stored kind at this point, unlike a login. It stays Guest until
    // BindDone, so a refusal by the server costs the player nothing.
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountGoogleBind>(std::move(token)));
}

void GameServiceController::OnUserBindFailed()
{
    StopGoogleEvents();
    BindFailed();
}

void GameServiceController::BindApple()
{
    if (_bind)
        return;
    _bind = true;
    // By way of Handle the stored kind is Guest and this signs out of nothing; a direct call with
    // Google or Facebook stored ends that session first.
    Logout();
    platform::AppleSignIn::Current().Login(
        [this](const std::optional<std::string>& error, const std::string& token) { OnAppleBind(error, token); });
}

void GameServiceController::OnAppleBind(const std::optional<std::string>& error, const std::string& identityToken)
{
    if (error || identityToken.empty())
    {
        BindFailed();
        return;
    }
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountAppleBind>(identityToken));
}

void GameServiceController::BindFacebook()
{
    if (_bind)
        return;
    _bind = true;
    Logout();
    platform::FacebookLogin::Current().LogIn(FacebookPermissions, [this] { OnFacebookBindAuthCallback(); });
}

void GameServiceController::OnFacebookBindAuthCallback()
{
    platform::FacebookLogin& facebook = platform::FacebookLogin::Current();
    std::string token = facebook.IsLoggedIn() ? facebook.AccessToken() : std::string{};
    if (token.empty())
    {
        BindFailed();
        return;
    }
    SendMessage(MessageID::Request_Net_Packet, WithToken<Network::Packet_AccountFacebookBind>(std::move(token)));
}

void GameServiceController::BindFailed()
{
    // Cleared before the answer goes out, so a listener that reacts by asking again is not stopped
    // by the old bind.
    _bind = false;
    SendMessage(MessageID::Response_GameService_Bind, false);
}

void GameServiceController::Logout()
{
    switch (StoredLoginType())
    {
    case Type_Account::Facebook:
        platform::FacebookLogin::Current().LogOut();
        break;
    case Type_Account::Google:
        platform::GamesSignIn::Current().SignOut();
        break;
    default:
        break;
    }
}

void GameServiceController::BindDone(Type_Account type)
{
    // The kind is stored before the success is announced: a listener that answers with a restart
    // then comes back on the new platform.
    SetLoginType(type);
    _bind = false;
    SendMessage(MessageID::Response_GameService_Bind, true);
}

void GameServiceController::OnPacket(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    switch (packet.PacketID)
    {
    // The account reply itself is the login sequence's; the sign-in is over either way.
    case PacketID::AccountGoogle:
    case PacketID::AccountApple:
    case PacketID::AccountFacebook:
        _login = false;
        break;
    case PacketID::AccountGoogleBind:
        // The platform follows from the packet's id, as the kind asked for in the request is not
        // kept.
        BindDone(Type_Account::Google);
        break;
    case PacketID::AccountAppleBind:
        BindDone(Type_Account::Apple);
        break;
    case PacketID::AccountFacebookBind:
        BindDone(Type_Account::Facebook);
        break;
    default:
        break;
    }
}

void GameServiceController::OnError(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    switch (packet.PacketID)
    {
    case PacketID::AccountGoogle:
    case PacketID::AccountApple:
    case PacketID::AccountFacebook:
        _login = false;
        // The login stored its platform before sending the packet, so this signs out of the
        // service just used; it has to precede the write of None.
        Logout();
        SetLoginType(Type_Account::None);
        break;
    case PacketID::AccountGoogleBind:
    case PacketID::AccountAppleBind:
    case PacketID::AccountFacebookBind:
        _bind = false;
        Logout();
        SetLoginType(Type_Account::Guest);
        SendMessage(MessageID::Response_GameService_Bind, false);
        break;
    default:
        break;
    }
}
