/*
 * Defines the sign-in request together with the reader of its guild reply.
 */
#include "net/GuildPacket_LogIn.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(LogIn, "guild/signin", 0);

} // namespace Network
