/*
 * Builds the greeting POST and writes its request body as JSON text.
 */
#include "net/Packet_ProfileMessage.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ProfileMessage::Request_ProfileMessage);

GC_DEFINE_PACKET(ProfileMessage, Post, "/user/profile/message");

} // namespace Network
