/*
 * Defines the edit request: its record fills the single slot as JSON text, and no reply is read.
 */
#include "net/GuildPacket_Edit.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_GUILD_PACKET(Edit, "guild/edit", 1);

void GuildPacket_Edit::SetRequestObjedt_Edit(const Request_Edit& request)
{
    SetRequestObject_String(WriteRecordText(request));
}

} // namespace Network
