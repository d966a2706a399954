/*
 * Builds a failure packet locally, with an empty path and a plain request as placeholders for the
 * base.
 */
#include "net/Packet_LobbyError.h"

#include <utility>

namespace Network
{

Packet_LobbyError::Packet_LobbyError(std::shared_ptr<GuildPacket_Base> guild, std::shared_ptr<LobbyPacket_Base> lobby,
                                     int32_t code)
    : Packet_Base(PacketID::Begin, WebRequestMethod::Post, std::string(), std::make_shared<Request>()),
      GuildPacket(std::move(guild)), LobbyPacket(std::move(lobby)), Code(code)
{
    // ResponseCode belongs to the base, so it cannot go in the initialiser list.
    ResponseCode = code;
}

} // namespace Network
