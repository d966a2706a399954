/*
 * Builds the team-saving call, whose path depends on the side while the teams travel in the JSON
 * body.
 */
#include "net/Packet_GroupArenaTeams.h"

#include <utility>

#include "net/ArenaTeamPath.h"
#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GroupArenaTeams::Request_GroupArenaTeams);

// The base is initialised before Type, so the path is built while `type` still holds its text;
// only then is it moved.
Packet_GroupArenaTeams::Packet_GroupArenaTeams(std::string type)
    : Packet_Base(PacketID::GroupArenaTeams, WebRequestMethod::Post,
                  ArenaTeamPath("/group-arena/teams/", type, "Packet_GroupArenaTeams"),
                  std::make_shared<Request_GroupArenaTeams>()),
      Type(std::move(type))
{
}

GC_DEFINE_PACKET_ACCESSORS(GroupArenaTeams);

} // namespace Network
