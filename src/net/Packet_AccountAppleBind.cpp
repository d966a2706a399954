/*
 * Defines the Apple bind call, with the sign-in's token member but its own path.
 */
#include "net/Packet_AccountAppleBind.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountAppleBind::Request_AccountAppleBind);

GC_DEFINE_PACKET(AccountAppleBind, Post, "/accounts/apple/bind");

} // namespace Network
