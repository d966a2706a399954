/*
 * Uses the bare stage path, "/stage/v1/7" for stage 7; the completion call has the same path with
 * "/complete" after it. The team index goes in the body.
 */
#include "net/Packet_StageStart.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_StageStart::Request_StageStart);

Packet_StageStart::Packet_StageStart(int32_t stageId)
    : Packet_Base(PacketID::StageStart, WebRequestMethod::Post, fmt::format("/stage/v1/{}", stageId),
                  std::make_shared<Request_StageStart>()),
      StageId(stageId)
{
}

GC_DEFINE_PACKET_ACCESSORS(StageStart);

} // namespace Network
