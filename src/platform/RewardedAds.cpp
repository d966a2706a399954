/*
 * Holds the current ad service and tells its subscribers how an ad ended. The scripted service
 * shows nothing: Show notes the placement and calls the listeners before it returns.
 */
#include "platform/RewardedAds.h"

#include <algorithm>

namespace platform
{

namespace
{
std::unique_ptr<RewardedAds>& Slot()
{
    static std::unique_ptr<RewardedAds> ads = std::make_unique<ScriptedRewardedAds>();
    return ads;
}
} // namespace

RewardedAds& RewardedAds::Current()
{
    return *Slot();
}

void RewardedAds::SetCurrent(std::unique_ptr<RewardedAds> ads)
{
    Slot() = ads ? std::move(ads) : std::make_unique<ScriptedRewardedAds>();
}

int RewardedAds::Subscribe(Listener completed, Listener skipped)
{
    // Ids count upwards, so one given up through Unsubscribe does not pass to a later listener.
    const int id = ++_nextId;
    _subscriptions.push_back(Subscription{id, std::move(completed), std::move(skipped)});
    return id;
}

void RewardedAds::Unsubscribe(int id)
{
    std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

// Copies: a listener may unsubscribe while being told.
void RewardedAds::NotifyCompleted()
{
    // A listener removed during this round is still called in it; one added waits for the next.
    const auto subscriptions = _subscriptions;
    for (const Subscription& s : subscriptions)
        if (s.completed)
            s.completed();
}

void RewardedAds::NotifySkipped()
{
    const auto subscriptions = _subscriptions;
    for (const Subscription& s : subscriptions)
        if (s.skipped)
            s.skipped();
}

bool ScriptedRewardedAds::IsReady(std::string_view)
{
    return _ready;
}

void ScriptedRewardedAds::Show(std::string_view placement)
{
    _shown.emplace_back(placement);
    // Readiness is not consulted here, and any outcome but Completed counts as skipped.
    if (_outcome == Outcome::Completed)
        NotifyCompleted();
    else
        NotifySkipped();
}

} // namespace platform
