/*
 * Defines the approval request, which starts with no argument slots.
 */
#include "net/GuildPacket_Approve.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Approve, "guild/approve", 0);

} // namespace Network
