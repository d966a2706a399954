/*
 * Defines the refuse request; its argument list stays empty until the applicant's id is set.
 */
#include "net/GuildPacket_Refuse.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Refuse, "guild/refuse", 0);

} // namespace Network
