/*
 * Defines the ownership request; the new owner's id is set after construction.
 */
#include "net/GuildPacket_Ownership.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Ownership, "guild/ownership", 0);

} // namespace Network
