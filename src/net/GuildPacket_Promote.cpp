/*
 * Defines the promote request; SetRequestObject_String adds the member's id later.
 */
#include "net/GuildPacket_Promote.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Promote, "guild/promote", 0);

} // namespace Network
