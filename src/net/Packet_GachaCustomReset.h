#pragma once
// Resets the custom-pick choice of a summon banner.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/GachaInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GachaCustomReset_Encrypted(X) \
    X(std::shared_ptr<GachaInfo>, gacha, New<GachaInfo>())
// clang-format on

/// Resets the custom-pick choice of a summon banner (POST "/gacha/" + GachaId + "/reset", no body).
class Packet_GachaCustomReset : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GachaCustomReset);

    /// The banner's state after the reset.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GachaCustomReset_Encrypted);
    };

    explicit Packet_GachaCustomReset(int32_t gachaId);

    /// The summon banner's id, the path segment after "/gacha/".
    int32_t GachaId;

    GC_PACKET_CLASS(GachaCustomReset, Encrypted);
};

} // namespace Network
