#pragma once
// Asks for every summon banner's state.

#include <memory>
#include <string_view>
#include <vector>

#include "net/GachaInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Gachas_Encrypted(X) \
    X(std::vector<GachaInfo>, gachas, {})
// clang-format on

/// Asks for every summon banner's state (GET "/gacha", no body).
class Packet_Gachas : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Gachas);

    /// Every summon banner's state for the player.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Gachas_Encrypted);
    };

    Packet_Gachas();

    GC_PACKET_CLASS(Gachas, Encrypted);
};

} // namespace Network
