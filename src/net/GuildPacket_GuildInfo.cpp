/*
 * Defines the guild query, whose reply replaces the held guild.
 */
#include "net/GuildPacket_GuildInfo.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(GuildInfo, "guild/info", 0);

} // namespace Network
