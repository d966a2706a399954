/*
 * Defines the request to dissolve a guild, sent with an empty argument list.
 */
#include "net/GuildPacket_Delete.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Delete, "guild/delete", 0);

} // namespace Network
