/*
 * Saves through one path for all teams; the body's index picks the team.
 */
#include "net/Packet_Team.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Team::Request_Team);

GC_DEFINE_PACKET(Team, Post, "/user/team");

} // namespace Network
