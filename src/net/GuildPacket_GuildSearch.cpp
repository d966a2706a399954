/*
 * Defines the name search, whose reply is read as a list.
 */
#include "net/GuildPacket_GuildSearch.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(GuildSearch, "guild/search/name", 0);

} // namespace Network
