#pragma once
// The rewarded-video advertising service.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

/// The advertising service of rewarded videos: whether a video is ready for a placement,
/// showing it, loading the next one, and two notifications (a video watched to its end, a
/// video skipped). One service is current for the process; until the client installs the
/// network's own, a scripted stand-in serves.
class RewardedAds
{
public:
    using Listener = std::function<void()>;

    virtual ~RewardedAds() = default;
    virtual bool IsReady(std::string_view placement) = 0;
    virtual void Show(std::string_view placement) = 0;
    virtual void Load() = 0;

    /// Subscribes to the notifications; the id removes the subscription.
    int Subscribe(Listener completed, Listener skipped);
    void Unsubscribe(int id);

    static RewardedAds& Current();
    /// Installs `ads`; null restores a fresh scripted stand-in.
    static void SetCurrent(std::unique_ptr<RewardedAds> ads);

protected:
    /// Tells the subscribers, in subscription order.
    void NotifyCompleted();
    void NotifySkipped();

private:
    struct Subscription
    {
        int id;
        Listener completed;
        Listener skipped;
    };
    std::vector<Subscription> _subscriptions;
    int _nextId = 0;
};

/// The stand-in: a video is ready when the script says so, and showing it ends at once with
/// the scripted outcome. Records the placements shown and the loads asked for.
class ScriptedRewardedAds final : public RewardedAds
{
public:
    enum class Outcome
    {
        Completed,
        Skipped,
    };

    void Script(bool ready, Outcome outcome)
    {
        _ready = ready;
        _outcome = outcome;
    }

    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement) override;
    void Load() override { ++_loads; }

    const std::vector<std::string>& Shown() const { return _shown; }
    int Loads() const { return _loads; }

private:
    bool _ready = true;
    Outcome _outcome = Outcome::Completed;
    std::vector<std::string> _shown;
    int _loads = 0;
};

} // namespace platform
