/*
 * Binds guest sign-in to a fixed POST path, with the id in a JSON body.
 */
#include "net/Packet_Guest.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Guest::Request_Guest);

GC_DEFINE_PACKET(Guest, Post, "/accounts/guest");

} // namespace Network
