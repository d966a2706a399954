#pragma once
// Resets a heroine, returning part of what was invested.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_HeroesRefund_Request_HeroesRefund(X) \
    X(std::optional<bool>, use_ticket, std::nullopt)

#define GC_MEMBERS_Packet_HeroesRefund_Encrypted(X) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>()) \
    X(std::vector<RewardInfo>, rewards, {})
// clang-format on

/// Resets heroine `HeroId` (POST "/heroes/" + heroine + "/refund").
class Packet_HeroesRefund : public Packet_Base
{
public:
    /// True to pay with a reset ticket, false with paid diamonds; written as null when unset.
    struct Request_HeroesRefund : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_HeroesRefund, GC_MEMBERS_Packet_HeroesRefund_Request_HeroesRefund);
    };

    /// The heroine after the reset, what it returned, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_HeroesRefund_Encrypted);
    };

    explicit Packet_HeroesRefund(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroesRefund, Encrypted);
};

} // namespace Network
