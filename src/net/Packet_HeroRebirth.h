#pragma once
// The rebirth of a heroine.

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
#define GC_MEMBERS_Packet_HeroRebirth_Encrypted(X) \
    X(std::shared_ptr<HeroInfo>, hero, New<HeroInfo>())
// clang-format on

/// Rebirth of heroine `HeroId` (POST "/heroes/" + heroine + "/rebirth/v1", no body).
class Packet_HeroRebirth : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(HeroRebirth);

    /// The heroine after the rebirth.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_HeroRebirth_Encrypted);
    };

    explicit Packet_HeroRebirth(int32_t heroId);

    /// The heroine, also in the path.
    int32_t HeroId;

    GC_PACKET_CLASS(HeroRebirth, Encrypted);
};

} // namespace Network
