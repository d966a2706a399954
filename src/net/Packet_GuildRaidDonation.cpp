/*
 * Binds the ticket donation to a fixed POST path, with the items in a JSON body.
 */
#include "net/Packet_GuildRaidDonation.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GuildRaidDonation::Request_GuildRaidDonation);

GC_DEFINE_PACKET(GuildRaidDonation, Post, "/guild-raid/donation");

} // namespace Network
