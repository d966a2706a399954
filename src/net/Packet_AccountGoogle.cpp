/*
 * Defines the Google sign-in call; a failed read is logged as "Packet_AccountGoogle reply".
 */
#include "net/Packet_AccountGoogle.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountGoogle::Request_AccountGoogle);

GC_DEFINE_PACKET(AccountGoogle, Post, "/accounts/google");

} // namespace Network
