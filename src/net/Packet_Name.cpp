/*
 * Defines the naming call; the new name travels in the request.
 */
#include "net/Packet_Name.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Name::Request_Name);

GC_DEFINE_PACKET(Name, Post, "/user/name");

} // namespace Network
