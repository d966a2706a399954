/*
 * Defines the search for pending applications, which reads a list of guilds.
 */
#include "net/GuildPacket_GuildSearchWaiting.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(GuildSearchWaiting, "guild/search/waiting", 0);

} // namespace Network
