/*
 * Puts the stage id in the middle of the path, so stage 12 posts to "/stage/v1/12/complete", and
 * leaves the battle's outcome to the request body.
 */
#include "net/Packet_StageComplete.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_StageComplete::Request_StageComplete);

Packet_StageComplete::Packet_StageComplete(int32_t stageId)
    : Packet_Base(PacketID::StageComplete, WebRequestMethod::Post,
                  fmt::format("/stage/v1/{}/complete", stageId), std::make_shared<Request_StageComplete>()),
      StageId(stageId)
{
}

GC_DEFINE_PACKET_ACCESSORS(StageComplete);

} // namespace Network
