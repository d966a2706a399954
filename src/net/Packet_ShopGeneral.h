#pragma once
// Buys a general shop row with game currencies.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ShopGeneral_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// Buys a general shop row with game currencies (POST "/shop/general/" + ShopId, no body).
class Packet_ShopGeneral : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(ShopGeneral);

    /// What was bought, the diamonds and gold, the activity record and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_ShopGeneral_Encrypted);
    };

    explicit Packet_ShopGeneral(int32_t shopId);

    /// The shop row's table id, also the last path segment.
    int32_t ShopId;

    GC_PACKET_CLASS(ShopGeneral, Encrypted);
};

} // namespace Network
