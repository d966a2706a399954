#pragma once
// Chooses the custom-pick group of a summon banner.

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
#define GC_MEMBERS_Packet_GachaCustomGroup_Request_GachaCustomGroup(X) \
    X(int32_t, custom_group, 0)

#define GC_MEMBERS_Packet_GachaCustomGroup_Encrypted(X) \
    X(std::shared_ptr<GachaInfo>, gacha, New<GachaInfo>())
// clang-format on

/// Chooses the custom-pick group of a summon banner (POST "/gacha/" + GachaId + "/custom").
class Packet_GachaCustomGroup : public Packet_Base
{
public:
    /// The id of the chosen custom-pick group.
    struct Request_GachaCustomGroup : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_GachaCustomGroup,
                          GC_MEMBERS_Packet_GachaCustomGroup_Request_GachaCustomGroup);
    };

    /// The banner's state after the choice.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GachaCustomGroup_Encrypted);
    };

    explicit Packet_GachaCustomGroup(int32_t gachaId);

    /// The summon banner's id, the path segment after "/gacha/".
    int32_t GachaId;

    GC_PACKET_CLASS(GachaCustomGroup, Encrypted);
};

} // namespace Network
