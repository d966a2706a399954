/*
 * Defines the sign-in call and the JSON text of its device details.
 */
#include "net/Packet_Login.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Login::Request_Login);

GC_DEFINE_PACKET(Login, Post, "/user/login");

} // namespace Network
