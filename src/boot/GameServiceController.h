#pragma once
// The one component that talks to the outside sign-in services.

#include <memory>
#include <optional>
#include <string>

#include "core/MessageListener.h"
#include "core/Type_Account.h"

namespace Network
{
class Packet_Base;
}

/// Lives on the first scene's persistent root. It turns the sign-in calls of the bus into a
/// platform sign-in, sends the platform's token to the game server as an account packet,
/// keeps the device's account kind (SaveManager::Key::ZRLoginType), binds a guest account to
/// a platform on request and signs out.
///
/// The stored kind is written when the platform has answered, before the server has; a server
/// failure on a sign-in packet resets it to None, on a bind packet back to Guest. Two flags
/// guard against a second request while a platform dialog is open (nothing is queued): `_login`
/// ends with the account reply or its failure, `_bind` with the bind reply or its failure, and
/// both end when the platform fails or is cancelled.
///
/// A games service that the run already initialised (after a logout and reset) signs in anew
/// instead of being skipped, so the account or bind packet still goes out. A bind that cannot
/// happen at the platform answers Response_GameService_Bind false.
class GameServiceController : public MessageListener
{
public:
    ~GameServiceController() override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void LoginGoogle();
    void LoginApple();
    void LoginFacebook();
    void BindGoogle();
    void BindApple();
    void BindFacebook();
    /// Signs out of the stored platform (Google or Facebook; Apple has no sign-out); the stored
    /// kind is left as it is.
    void Logout();

    bool LoginInProgress() const { return _login; }
    bool BindInProgress() const { return _bind; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;

private:
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void OnUserBindSucceeded();
    void OnUserBindFailed();
    void OnAppleLogin(const std::optional<std::string>& error, const std::string& identityToken);
    void OnAppleBind(const std::optional<std::string>& error, const std::string& identityToken);
    void OnFacebookAuthCallback();
    void OnFacebookBindAuthCallback();

    void Handle(MessageID msgID, const engine::Payload& data);
    /// Subscribes the two handlers to the games service and starts its sign-in: initialising
    /// it the first time, signing in again once it is.
    void StartGoogleSignIn(void (GameServiceController::*succeeded)(), void (GameServiceController::*failed)());
    void StopGoogleEvents();
    void OnPacket(const Network::Packet_Base& packet);
    void OnError(const Network::Packet_Base& packet);
    /// Ends the bind on a platform failure: the flag clears and the tab learns it failed.
    void BindFailed();
    static void SetLoginType(Type_Account type);
    /// Ends a bind the server accepted: the account signs in with that platform from now on.
    void BindDone(Type_Account type);

    bool _bind = false;
    bool _login = false;
    int _googleSubscription = 0;
};
