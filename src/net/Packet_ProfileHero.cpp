/*
 * Defines the profile heroine call, a POST with a constant path and a JSON request.
 */
#include "net/Packet_ProfileHero.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ProfileHero::Request_ProfileHero);

GC_DEFINE_PACKET(ProfileHero, Post, "/user/profile/hero");

} // namespace Network
