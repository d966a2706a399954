#include "net/Packet_GuildRaidStagecomplete.h"

#include <string>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GuildRaidStagecomplete::Request_GuildRaidStagecomplete);

Packet_GuildRaidStagecomplete::Packet_GuildRaidStagecomplete(int32_t stageLevel)
    : Packet_Base(PacketID::GuildRaidStagecomplete, WebRequestMethod::Post,
                  "/guild-raid/stages/" + std::to_string(stageLevel) + "/complete",
                  std::make_shared<Request_GuildRaidStagecomplete>()),
      StageLevel(stageLevel)
{
}

std::shared_ptr<Packet_GuildRaidStagecomplete::Request_GuildRaidStagecomplete>
Packet_GuildRaidStagecomplete::RequestData() const
{
    return std::dynamic_pointer_cast<Request_GuildRaidStagecomplete>(_request);
}

bool Packet_GuildRaidStagecomplete::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_GuildRaidStagecomplete reply");
}

} // namespace Network
