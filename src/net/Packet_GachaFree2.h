#pragma once
// A summon of a banner paid for by a rewarded video.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/GachaInfo.h"
#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GachaFree2_Encrypted(X) \
    X(std::vector<int32_t>, gacha_hero_ids, {}) \
    X(std::vector<HeroInfo>, updated_heroes, {}) \
    X(std::shared_ptr<GachaInfo>, gacha, New<GachaInfo>()) \
    X(std::vector<int32_t>, ads_reward_ids, {})
// clang-format on

/// A summon of a banner paid for by a rewarded video (POST "/gacha/" + GachaId + "/free2", no body).
class Packet_GachaFree2 : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GachaFree2);

    /// The heroines drawn in draw order, the changed heroines, the banner's state and the video
    /// rewards taken so far.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GachaFree2_Encrypted);
    };

    explicit Packet_GachaFree2(int32_t gachaId);

    /// The summon banner's id, the path segment after "/gacha/".
    int32_t GachaId;

    GC_PACKET_CLASS(GachaFree2, Encrypted);
};

} // namespace Network
