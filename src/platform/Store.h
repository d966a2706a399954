#pragma once
// The application store's in-app purchases.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class HttpRequest;

/// The store of in-app products: buying one product id ends completed, cancelled by the
/// player, or failed. One store is current for the process; until the client installs the
/// platform's own, a scripted stand-in serves.
class Store
{
public:
    enum class Outcome
    {
        Completed,
        Cancelled,
        Failed,
    };
    using Done = std::function<void(Outcome)>;

    virtual ~Store() = default;
    /// Starts the purchase of `productId`; `done` is called exactly once, at once or from a
    /// later Poll.
    virtual void Buy(std::string_view productId, Done done) = 0;
    /// Called once a frame on the main thread by the purchase's owner.
    virtual void Poll() {}

    static Store& Current();
    /// Installs `store`; null restores a fresh scripted stand-in.
    static void SetCurrent(std::unique_ptr<Store> store);
};

/// The stand-in: every purchase ends with the scripted outcome and its product id is
/// recorded. A completed purchase first has the goods delivered when a delivery is set (in
/// development builds, the stand-in game server's control "store/deliver"): the purchase
/// completes when that request answers 2xx and fails otherwise.
class ScriptedStore final : public Store
{
public:
    /// Starts the delivery of one product; null when it cannot be sent (the purchase fails).
    using Delivery = std::function<std::unique_ptr<HttpRequest>(const std::string& productId)>;

    ~ScriptedStore() override;

    void Script(Outcome outcome) { _outcome = outcome; }
    void SetDelivery(Delivery delivery) { _delivery = std::move(delivery); }

    void Buy(std::string_view productId, Done done) override;
    void Poll() override;

    const std::vector<std::string>& Bought() const { return _bought; }
    bool Delivering() const { return _pending != nullptr; }

    /// "ok", "cancel" or "fail"; none for any other text.
    static std::optional<Outcome> ParseScript(std::string_view text);

private:
    Outcome _outcome = Outcome::Completed;
    Delivery _delivery;
    std::vector<std::string> _bought;
    std::unique_ptr<HttpRequest> _pending;
    Done _pendingDone;
};

} // namespace platform
