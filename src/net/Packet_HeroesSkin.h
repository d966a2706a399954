#pragma once
// Puts a skin on a heroine.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_HeroesSkin_Encrypted(X) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>())
// clang-format on

/// Puts skin `HeroSkinId` on heroine `HeroId` (POST "/heroes/" + heroine + "/skins/" +
/// skin, no body).
class Packet_HeroesSkin : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HeroesSkin);

    /// The heroine with her skin.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroesSkin_Encrypted);
    };

    Packet_HeroesSkin(int32_t heroId, int32_t heroSkinId);

    /// The heroine, also in the path.
    int32_t HeroId;
    /// The skin, the last path segment.
    int32_t HeroSkinId;

    GC_PACKET_CLASS(HeroesSkin, Encrypted);
};

} // namespace Network
