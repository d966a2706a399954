/*
 * Defines the guild/leave request, which starts with an empty argument list.
 */
#include "net/GuildPacket_Leave.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Leave, "guild/leave", 0);

} // namespace Network
