#pragma once
// Takes the welcome-back reward.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserWalcomBackReward_Request_UserWalcomBackReward(X) \
    X(std::optional<int32_t>, select, std::nullopt)

#define GC_MEMBERS_Packet_UserWalcomBackReward_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, welcome_back_reward, std::nullopt)
// clang-format on

/// Takes the welcome-back reward the player chose (POST "/user/welcome-back-reward").
class Packet_UserWalcomBackReward : public Packet_Base
{
public:
    /// The offered reward the player chose; the sender always sets it.
    struct Request_UserWalcomBackReward : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_UserWalcomBackReward,
                          GC_MEMBERS_Packet_UserWalcomBackReward_Request_UserWalcomBackReward);
    };

    /// What was granted, the welcome-back reward state after the call, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_UserWalcomBackReward_Encrypted);
    };

    Packet_UserWalcomBackReward();

    GC_PACKET_CLASS(UserWalcomBackReward, Encrypted);
};

} // namespace Network
