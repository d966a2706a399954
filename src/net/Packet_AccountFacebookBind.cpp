/*
 * Defines the Facebook bind call, which shares the sign-in's reply type, not its packet id.
 */
#include "net/Packet_AccountFacebookBind.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountFacebookBind::Request_AccountFacebookBind);

GC_DEFINE_PACKET(AccountFacebookBind, Post, "/accounts/facebook/bind");

} // namespace Network
