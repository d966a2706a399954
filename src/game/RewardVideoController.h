#pragma once
// Rewarded videos and the rewards they unlock.

#include <functional>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class RewardVideo_Base;

/// Plays a rewarded video for each Call_RewardVideo_* request and, when it was watched to
/// its end, asks the server for the reward it unlocks: the free summon, a free building
/// collection, the free stage reward or the free reset of a recruit slot (after a
/// confirmation). It shows the free rewards' replies and toasts.
class RewardVideoController : public MessageListener
{
public:
    /// The backdrop shown while a video is prepared or played.
    engine::Ref<engine::GameObject> VideoBack;

    /// Plays the video of a placement; `complete` runs when it was watched to its end.
    void ShowRewardVideo(std::string_view videoID, std::function<void()> complete);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    RewardVideo_Base* Video();
    void SetVideoBack(bool shown);
    void ShowRewards(const engine::Payload& packet);

    engine::Ref<RewardVideo_Base> _rewardVideo;
};
