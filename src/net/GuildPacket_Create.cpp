/*
 * Defines the creation request: its record fills the single slot as JSON text, and the reply is
 * read as a guild.
 */
#include "net/GuildPacket_Create.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET_REPLY(Create, "guild/create", 1);

void GuildPacket_Create::SetRequestObject_Create(const Request_Create& request)
{
    SetRequestObject_String(WriteRecordText(request));
}

} // namespace Network
