/*
 * Bridges the ads service's completed and skipped notifications to the single callback held for
 * the current show. Awake subscribes, ShowVideo stores the callback, and Report consumes it.
 */
#include "game/RewardVideo_Base.h"

#include "engine/Ref.h"
#include "platform/RewardedAds.h"

void RewardVideo_Base::Awake()
{
    platform::RewardedAds& ads = platform::RewardedAds::Current();
    ads.Load();
    engine::Ref<RewardVideo_Base> self(this);
    _subscription = ads.Subscribe(
        [self] {
            if (self)
                self->Report(Completed);
        },
        [self] {
            if (!self)
                return;
            self->Report(Skipped);
            platform::RewardedAds::Current().Load();
        });
}

void RewardVideo_Base::OnDestroy()
{
    platform::RewardedAds::Current().Unsubscribe(_subscription);
}

void RewardVideo_Base::ShowVideo(std::string_view placemenet, std::function<void(int)> callback)
{
    // Stored before Show, so an outcome reported during that call still finds it.
    _videoCallBack = std::move(callback);
    platform::RewardedAds& ads = platform::RewardedAds::Current();
    if (ads.IsReady(placemenet))
    {
        ads.Show(placemenet);
        return;
    }
    ads.Load();
    Report(NotAvailable);
}

// Each show is answered once: a notification without a video under way is ignored.
void RewardVideo_Base::Report(int outcome)
{
    // Emptied before the call, so a callback that starts another video keeps its new callback
    // instead of having it wiped afterwards.
    std::function<void(int)> callback = std::move(_videoCallBack);
    _videoCallBack = nullptr;
    if (callback)
        callback(outcome);
}
