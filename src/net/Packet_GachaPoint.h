#pragma once
// Draws from the event roulette with event points.

#include <cstdint>
#include <memory>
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
#define GC_MEMBERS_Packet_GachaPoint_Request_GachaPoint(X) \
    X(int32_t, count, 0)

#define GC_MEMBERS_Packet_GachaPoint_Encrypted(X) \
    X(std::vector<int32_t>, point_gacha_ids, {}) \
    X(int32_t, point, 0) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Draws from the event roulette with event points (POST "/gacha/point").
class Packet_GachaPoint : public Packet_Base
{
public:
    /// How many draws: 1 or 5.
    struct Request_GachaPoint : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GachaPoint, GC_MEMBERS_Packet_GachaPoint_Request_GachaPoint);
    };

    /// The roulette entries drawn in draw order, the event points after the draws, what was
    /// granted, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_GachaPoint_Encrypted);
        GC_RECORD_COUNTS("point");
    };

    Packet_GachaPoint();

    GC_PACKET_CLASS(GachaPoint, Encrypted);
};

} // namespace Network
