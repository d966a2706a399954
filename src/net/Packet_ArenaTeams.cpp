/*
 * Builds the team-store call, whose path takes the side given at construction.
 */
#include "net/Packet_ArenaTeams.h"

#include <utility>

#include "net/ArenaTeamPath.h"
#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ArenaTeams::Request_ArenaTeams);

// The base is initialised before Type, so the path reads type before it is moved from.
Packet_ArenaTeams::Packet_ArenaTeams(std::string type)
    : Packet_Base(PacketID::ArenaTeams, WebRequestMethod::Post,
                  ArenaTeamPath("/arena/teams/", type, "Packet_ArenaTeams"),
                  std::make_shared<Request_ArenaTeams>()),
      Type(std::move(type))
{
}

GC_DEFINE_PACKET_ACCESSORS(ArenaTeams);

} // namespace Network
