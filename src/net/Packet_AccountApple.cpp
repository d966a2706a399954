/*
 * Defines the Apple sign-in call, whose reply is read as an AccountInfo.
 */
#include "net/Packet_AccountApple.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_AccountApple::Request_AccountApple);

GC_DEFINE_PACKET(AccountApple, Post, "/accounts/apple");

} // namespace Network
