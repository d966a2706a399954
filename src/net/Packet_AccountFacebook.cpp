/*
 * Defines the Facebook sign-in call; ResponseData stays null until a reply is read.
 */
#include "net/Packet_AccountFacebook.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountFacebook::Request_AccountFacebook);

GC_DEFINE_PACKET(AccountFacebook, Post, "/accounts/facebook");

} // namespace Network
