/*
 * Defines the search by joining rules, sent as two separate typed arguments, not as JSON text.
 */
#include "net/GuildPacket_GuildSearchCondition.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(GuildSearchCondition, "guild/search", 2);

void GuildPacket_GuildSearchCondition::SetReuqsetObject_SearchCondition(
    const Request_SearchCondition& request)
{
    // Restores exactly two slots, since `RequestObjects` is public and may have been resized.
    RequestObjects.resize(2);
    RequestObjects[0] = request.isPublic;
    RequestObjects[1] = request.userLevel;
}

} // namespace Network
