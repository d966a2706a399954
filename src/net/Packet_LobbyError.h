#pragma once
// The failure the lobby socket posts for the shortage and refusal codes of a request.

#include <cstdint>
#include <memory>

#include "net/GuildPacket_Base.h"
#include "net/LobbyPacket_Base.h"
#include "net/Packet_Base.h"

namespace Network
{

/// Posted with Response_Net_Error when a guild or lobby request is acknowledged with -104,
/// -103, -102 or -22, so that the network wait indicator and the back-key guard see an answer.
/// It is a Packet_Base with the id Begin, which no call has: listeners that compare the
/// failed call's id ignore it. It holds the request (one of the two) and the code.
class Packet_LobbyError : public Packet_Base
{
public:
    Packet_LobbyError(std::shared_ptr<GuildPacket_Base> guild, std::shared_ptr<LobbyPacket_Base> lobby, int32_t code);

    std::shared_ptr<GuildPacket_Base> GuildPacket;
    std::shared_ptr<LobbyPacket_Base> LobbyPacket;
    int32_t Code = 0;
};

} // namespace Network
