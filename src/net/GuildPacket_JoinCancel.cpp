/*
 * Defines the withdrawal of an application, with no slots at first.
 */
#include "net/GuildPacket_JoinCancel.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(JoinCancel, "guild/join/cancel", 0);

} // namespace Network
