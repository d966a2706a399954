/*
 * Defines the demotion request, whose reply text is ignored by the base.
 */
#include "net/GuildPacket_Depromote.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Depromote, "guild/depromote", 0);

} // namespace Network
