#pragma once
// The stage list.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/StageInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_StageInfo_Encrypted(X) \
    X(std::vector<StageInfo>, stages, {})
// clang-format on

/// Asks for every stage record of the player (GET "/stage/v1", no body).
class Packet_StageInfo : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(StageInfo);

    /// Every stage record of the player.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_StageInfo_Encrypted);
    };

    Packet_StageInfo();

    GC_PACKET_CLASS(StageInfo, Encrypted);
};

} // namespace Network
