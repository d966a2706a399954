/*
 * Defines the Google bind call, whose request starts with an empty token.
 */
#include "net/Packet_AccountGoogleBind.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountGoogleBind::Request_AccountGoogleBind);

GC_DEFINE_PACKET(AccountGoogleBind, Post, "/accounts/google/bind");

} // namespace Network
