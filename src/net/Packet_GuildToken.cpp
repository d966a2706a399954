/*
 * Binds the lobby token call to a fixed POST path, with no body.
 */
#include "net/Packet_GuildToken.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GuildToken, Post, "/guild/token");

} // namespace Network
