/*
 * Posts the team choice to the stage's "/quick" path. The reply shares the stage completion's
 * member list, so a member added there appears here too.
 */
#include "net/Packet_StageQuick.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_StageQuick::Request_StageQuick);

Packet_StageQuick::Packet_StageQuick(int32_t stageId)
    : Packet_Base(PacketID::StageQuick, WebRequestMethod::Post, fmt::format("/stage/v1/{}/quick", stageId),
                  std::make_shared<Request_StageQuick>()),
      StageId(stageId)
{
}

GC_DEFINE_PACKET_ACCESSORS(StageQuick);

} // namespace Network
