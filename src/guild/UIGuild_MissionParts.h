#pragma once
// What the attendance panel and the mission rows do alike: whether a mission is claimed today,
// a packet sent after the click sound and the reward dialog of a claim.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/kit/Rewards.h"

namespace guild_mission
{

inline bool Claimed(const Data_User& user, int32_t missionId)
{
    const auto& activity = user.ActivityInfo();
    if (!activity)
        return false;
    const auto& done = activity->daily_guild_complete_missions;
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

inline void Post(MessageListener& from, std::shared_ptr<Network::Packet_Base> packet)
{
    from.SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    from.SendMessage(MessageID::Request_Net_Packet, std::move(packet));
}

/// The reward dialog of a claim's rewards.
inline std::shared_ptr<Msg_Popup_Reward> RewardDialog(const std::vector<Network::RewardInfo>& rewards)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    kit::AddRewards(*popup, rewards);
    return popup;
}

} // namespace guild_mission
