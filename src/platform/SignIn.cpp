#include "platform/SignIn.h"

#include <algorithm>

#include "platform/Crypto.h"

namespace platform
{

namespace
{
// Each pair of template arguments has its own static, so every use for a service must name the
// same pair to reach the same slot.
template <class Service, class Scripted>
std::unique_ptr<Service>& Slot()
{
    static std::unique_ptr<Service> service = std::make_unique<Scripted>();
    return service;
}

template <class Service, class Scripted>
void Install(std::unique_ptr<Service> service)
{
    // The assignment destroys the previous service, so references obtained earlier from Current()
    // must not be used afterwards.
    Slot<Service, Scripted>() = service ? std::move(service) : std::make_unique<Scripted>();
}

std::optional<SignInOutcome> ParseOutcome(std::string_view text)
{
    if (text == "ok")
        return SignInOutcome::Ok;
    if (text == "fail")
        return SignInOutcome::Fail;
    if (text == "cancel")
        return SignInOutcome::Cancel;
    return std::nullopt;
}

template <class Scripted, class Service>
void ScriptCurrent(Service& service, SignInOutcome outcome)
{
    // A service that is not the scripted type is left as it is.
    if (auto* scripted = dynamic_cast<Scripted*>(&service))
        scripted->Script(outcome);
}
} // namespace

// Empty text gives the defaults, and a service named twice keeps its last answer. An empty item,
// as in "google=ok,,apple=ok", has no '=' and rejects the whole text.
std::optional<SignInScript> SignInScript::Parse(std::string_view text)
{
    SignInScript script;
    // Must be checked up front: after "google=ok," the loop would be left with empty text and end
    // as if the comma were not there.
    if (text.ends_with(','))
        return std::nullopt;
    while (!text.empty())
    {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::optional<SignInOutcome> outcome = ParseOutcome(item.substr(equals + 1));
        if (!outcome)
            return std::nullopt;
        const std::string_view service = item.substr(0, equals);
        if (service == "google")
            script.Google = *outcome;
        else if (service == "apple")
            script.Apple = *outcome;
        else if (service == "facebook")
            script.Facebook = *outcome;
        else
            return std::nullopt;
    }
    return script;
}

void SignInScript::Apply() const
{
    ScriptCurrent<ScriptedGamesSignIn>(GamesSignIn::Current(), Google);
    ScriptCurrent<ScriptedAppleSignIn>(AppleSignIn::Current(), Apple);
    ScriptCurrent<ScriptedFacebookLogin>(FacebookLogin::Current(), Facebook);
}

GamesSignIn& GamesSignIn::Current()
{
    return *Slot<GamesSignIn, ScriptedGamesSignIn>();
}

void GamesSignIn::SetCurrent(std::unique_ptr<GamesSignIn> service)
{
    Install<GamesSignIn, ScriptedGamesSignIn>(std::move(service));
}

AppleSignIn& AppleSignIn::Current()
{
    return *Slot<AppleSignIn, ScriptedAppleSignIn>();
}

void AppleSignIn::SetCurrent(std::unique_ptr<AppleSignIn> service)
{
    Install<AppleSignIn, ScriptedAppleSignIn>(std::move(service));
}

FacebookLogin& FacebookLogin::Current()
{
    return *Slot<FacebookLogin, ScriptedFacebookLogin>();
}

void FacebookLogin::SetCurrent(std::unique_ptr<FacebookLogin> service)
{
    Install<FacebookLogin, ScriptedFacebookLogin>(std::move(service));
}

int GamesSignIn::Subscribe(Listener succeeded, Listener failed)
{
    // Ids start at 1 and are not reused after a removal, so a stale id cannot remove a later
    // subscription.
    const int id = ++_nextId;
    _subscriptions.push_back(Subscription{id, std::move(succeeded), std::move(failed)});
    return id;
}

void GamesSignIn::Unsubscribe(int id)
{
    std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

// Copies: a handler unsubscribes itself while being told.
void GamesSignIn::NotifySucceeded()
{
    const auto subscriptions = _subscriptions;
    for (const Subscription& s : subscriptions)
        if (s.succeeded)
            s.succeeded();
}

void GamesSignIn::NotifyFailed()
{
    // Copied for the same reason as above; a listener removed by an earlier one in this round is
    // therefore still called.
    const auto subscriptions = _subscriptions;
    for (const Subscription& s : subscriptions)
        if (s.failed)
            s.failed();
}

void ScriptedSignIn::Release()
{
    // Cleared before the answer runs, so a sign-in started from inside it is answered at once
    // unless the handler calls Hold again.
    _held = false;
    if (auto pending = std::move(_pending))
    {
        // A moved-from std::function has an unspecified state; without this, Pending() could stay
        // true.
        _pending = nullptr;
        pending();
    }
}

// There is room for one held answer: a second call while held takes the place of the first.
void ScriptedSignIn::Answer(std::string call, std::function<void(SignInOutcome)> answer)
{
    Record(std::move(call));
    // A held answer follows the script as it stands at the release.
    if (_held)
        _pending = [this, answer = std::move(answer)] { answer(_outcome); };
    else
        answer(_outcome);
}

std::string ScriptedSignIn::NewToken()
{
    return Crypto::RandomUuid().value_or(std::string{});
}

void ScriptedGamesSignIn::Initialise()
{
    // Set before the sign-in, since the answer may run within the next call and its listeners
    // should already see an initialised service.
    _initialised = true;
    SignInAs("Initialise");
}

void ScriptedGamesSignIn::SignIn()
{
    SignInAs("SignIn");
}

void ScriptedGamesSignIn::SignInAs(std::string call)
{
    Answer(std::move(call), [this](SignInOutcome outcome) {
        // Stored before notifying, so a success listener can read IdToken(). Any outcome but Ok
        // drops an earlier token, and Ok without a random source also ends as a failure.
        _token = outcome == SignInOutcome::Ok ? NewToken() : std::string{};
        if (_token.empty())
            NotifyFailed();
        else
            NotifySucceeded();
    });
}

void ScriptedGamesSignIn::SignOut()
{
    Record("SignOut");
    _token.clear();
}

std::string ScriptedGamesSignIn::IdToken() const
{
    return _token;
}

void ScriptedAppleSignIn::Login(Callback callback)
{
    Answer("Login", [callback = std::move(callback)](SignInOutcome outcome) {
        // The token is only handed to the callback, not kept. An Ok outcome that yields no token
        // reports "failed"; "cancelled" is kept for Cancel.
        const std::string token = outcome == SignInOutcome::Ok ? NewToken() : std::string{};
        if (token.empty())
            callback(std::string(outcome == SignInOutcome::Cancel ? "cancelled" : "failed"), std::string{});
        else
            callback(std::nullopt, token);
    });
}

void ScriptedFacebookLogin::LogIn(const std::vector<std::string>& permissions, std::function<void()> callback)
{
    _permissions = permissions;
    Answer("LogIn", [this, callback = std::move(callback)](SignInOutcome outcome) {
        // The callback carries no result, so the token must be settled first: the caller learns
        // the outcome from IsLoggedIn(), which is false when the token is empty.
        _token = outcome == SignInOutcome::Ok ? NewToken() : std::string{};
        callback();
    });
}

std::string ScriptedFacebookLogin::AccessToken() const
{
    return _token;
}

void ScriptedFacebookLogin::LogOut()
{
    Record("LogOut");
    _token.clear();
}

} // namespace platform
