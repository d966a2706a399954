#pragma once
// A paid summon on a banner.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/GachaInfo.h"
#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Gacha_Request_Gacha(X) \
    X(std::optional<int32_t>, count, std::nullopt)

#define GC_MEMBERS_Packet_Gacha_Encrypted(X) \
    X(std::vector<int32_t>, gacha_hero_ids, {}) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::shared_ptr<GachaInfo>, gacha, New<GachaInfo>())
// clang-format on

/// A paid summon on a banner (POST "/gacha/" + GachaId).
class Packet_Gacha : public Packet_Base
{
public:
    /// How many summons: 1 or 10.
    struct Request_Gacha : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_Gacha, GC_MEMBERS_Packet_Gacha_Request_Gacha);
    };

    /// The currencies and inventory after the draw, the heroines drawn in draw order, what was
    /// granted, the changed heroines, the banner's state and the other reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_Gacha_Encrypted);
    };

    explicit Packet_Gacha(int32_t gachaId);

    /// The summon banner's id, the path segment after "/gacha/".
    int32_t GachaId;

    GC_PACKET_CLASS(Gacha, Encrypted);
};

} // namespace Network
