/*
 * Defines the kick request, which starts without arguments or reply record.
 */
#include "net/GuildPacket_Kick.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Kick, "guild/kick", 0);

} // namespace Network
