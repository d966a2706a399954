#pragma once
// The daily free summon of a banner.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/GachaInfo.h"
#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/UserActivityInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GachaFree_Encrypted(X) \
    X(std::vector<int32_t>, gacha_hero_ids, {}) \
    X(std::vector<HeroInfo>, updated_heroes, {}) \
    X(std::shared_ptr<GachaInfo>, gacha, New<GachaInfo>()) \
    X(std::shared_ptr<UserActivityInfo>, activity, New<UserActivityInfo>())
// clang-format on

/// The daily free summon of a banner (POST "/gacha/" + GachaId + "/free", no body).
class Packet_GachaFree : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GachaFree);

    /// The heroines drawn in draw order, the changed heroines, the banner's state and the activity
    /// record.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GachaFree_Encrypted);
    };

    explicit Packet_GachaFree(int32_t gachaId);

    /// The summon banner's id, the path segment after "/gacha/".
    int32_t GachaId;

    GC_PACKET_CLASS(GachaFree, Encrypted);
};

} // namespace Network
