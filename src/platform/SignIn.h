#pragma once
// The three outside sign-in services: a games service, Apple sign-in and Facebook login.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

/// How a scripted sign-in answers: signed in with a fresh random token, refused, or
/// cancelled by the player (to the client the last two are the same failure).
enum class SignInOutcome
{
    Ok,
    Fail,
    Cancel,
};

/// The answers of the three stand-ins, one per service; every service answers Ok until told
/// otherwise.
struct SignInScript
{
    SignInOutcome Google = SignInOutcome::Ok;
    SignInOutcome Apple = SignInOutcome::Ok;
    SignInOutcome Facebook = SignInOutcome::Ok;

    /// Reads "google=ok,facebook=fail" (services google, apple, facebook; answers ok, fail,
    /// cancel). Services not named keep Ok; an unknown service or answer gives nothing.
    static std::optional<SignInScript> Parse(std::string_view text);
    /// Gives every current stand-in its answer.
    void Apply() const;
};

/// The games-service sign-in: initialising the service starts the sign-in, which ends in one
/// of two events; afterwards the signed-in user's ID token can be read.
class GamesSignIn
{
public:
    using Listener = std::function<void()>;

    virtual ~GamesSignIn() = default;
    virtual bool IsInitialised() const = 0;
    virtual void Initialise() = 0;
    /// Starts a new sign-in on a service that is already initialised (after a sign-out in the
    /// same run); it ends in the same two events.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual std::string IdToken() const = 0;

    /// Subscribes to the success and failure events; the id removes the subscription.
    int Subscribe(Listener succeeded, Listener failed);
    void Unsubscribe(int id);

    static GamesSignIn& Current();
    /// Installs `service`; null restores a fresh scripted stand-in.
    static void SetCurrent(std::unique_ptr<GamesSignIn> service);

protected:
    void NotifySucceeded();
    void NotifyFailed();

private:
    struct Subscription
    {
        int id;
        Listener succeeded;
        Listener failed;
    };
    std::vector<Subscription> _subscriptions;
    int _nextId = 0;
};

/// Sign in with Apple: one login call whose callback gets an error text (none on success)
/// and the identity token. There is no sign-out.
class AppleSignIn
{
public:
    using Callback = std::function<void(const std::optional<std::string>& error, const std::string& identityToken)>;

    virtual ~AppleSignIn() = default;
    virtual void Login(Callback callback) = 0;

    static AppleSignIn& Current();
    static void SetCurrent(std::unique_ptr<AppleSignIn> service);
};

/// Facebook login: log in with read permissions and a callback, after which the service tells
/// whether the user is logged in and holds the access token.
class FacebookLogin
{
public:
    virtual ~FacebookLogin() = default;
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;

    static FacebookLogin& Current();
    static void SetCurrent(std::unique_ptr<FacebookLogin> service);
};

/// What the stand-ins share: the scripted answer, an optional hold that keeps the platform
/// dialog open until the test releases it, and the record of calls. Tokens are kept for the
/// caller only; the record names the calls, never a token.
class ScriptedSignIn
{
public:
    void Script(SignInOutcome outcome) { _outcome = outcome; }
    /// While held, a sign-in waits for Release, as a platform dialog left open.
    void Hold() { _held = true; }
    void Release();
    bool Pending() const { return static_cast<bool>(_pending); }
    const std::vector<std::string>& Calls() const { return _calls; }

protected:
    /// Records `call`, then answers with the script now or when released.
    void Answer(std::string call, std::function<void(SignInOutcome)> answer);
    void Record(std::string call) { _calls.push_back(std::move(call)); }
    /// A fresh random token, or empty when the device has no random source.
    static std::string NewToken();

private:
    SignInOutcome _outcome = SignInOutcome::Ok;
    bool _held = false;
    std::function<void()> _pending;
    std::vector<std::string> _calls;
};

class ScriptedGamesSignIn final : public GamesSignIn, public ScriptedSignIn
{
public:
    bool IsInitialised() const override { return _initialised; }
    void Initialise() override;
    void SignIn() override;
    void SignOut() override;
    std::string IdToken() const override;

    /// A service that the run already initialised (it stays so after a sign-out).
    void SetInitialised(bool initialised) { _initialised = initialised; }
    bool SignedIn() const { return !_token.empty(); }

private:
    void SignInAs(std::string call);

    bool _initialised = false;
    std::string _token;
};

class ScriptedAppleSignIn final : public AppleSignIn, public ScriptedSignIn
{
public:
    void Login(Callback callback) override;
};

class ScriptedFacebookLogin final : public FacebookLogin, public ScriptedSignIn
{
public:
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> callback) override;
    bool IsLoggedIn() const override { return !_token.empty(); }
    std::string AccessToken() const override;
    void LogOut() override;

    const std::vector<std::string>& Permissions() const { return _permissions; }

private:
    std::string _token;
    std::vector<std::string> _permissions;
};

} // namespace platform
