/*
 * Defines the join request, which keeps no reply record.
 */
#include "net/GuildPacket_Join.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Join, "guild/join", 0);

} // namespace Network
