#pragma once
// The rewarded video of the advertising service.

#include <functional>
#include <string_view>

#include "engine/Component.h"

/// Shows rewarded videos of the advertising service and reports each outcome once: 0 the
/// video was watched to its end, 1 no video was ready (one is then loaded for the next
/// time), 2 it was skipped (the next one is loaded). It asks for a first video when it wakes.
class RewardVideo_Base : public engine::Component
{
public:
    static constexpr int Completed = 0;
    static constexpr int NotAvailable = 1;
    static constexpr int Skipped = 2;

    /// Sets the outcome callback and shows the video of `placemenet`.
    void ShowVideo(std::string_view placemenet, std::function<void(int)> callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Report(int outcome);

    std::function<void(int)> _videoCallBack;
    int _subscription = 0;
};
