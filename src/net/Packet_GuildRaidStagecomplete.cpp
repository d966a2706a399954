/*
 * Builds the raid fight report, which splits its data: the stage level goes in the path, the play
 * time in the JSON body.
 */
#include "net/Packet_GuildRaidStagecomplete.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GuildRaidStagecomplete::Request_GuildRaidStagecomplete);

// Level 3 posts to "/guild-raid/stages/3/complete". The request starts with no play time, so the
// sender sets it through RequestData() before sending.
Packet_GuildRaidStagecomplete::Packet_GuildRaidStagecomplete(int32_t stageLevel)
    : Packet_Base(PacketID::GuildRaidStagecomplete, WebRequestMethod::Post,
                  fmt::format("/guild-raid/stages/{}/complete", stageLevel),
                  std::make_shared<Request_GuildRaidStagecomplete>()),
      StageLevel(stageLevel)
{
}

GC_DEFINE_PACKET_ACCESSORS(GuildRaidStagecomplete);

} // namespace Network
