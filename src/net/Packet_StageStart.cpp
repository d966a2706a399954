#include "net/Packet_StageStart.h"

#include <string>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_StageStart::Request_StageStart);

Packet_StageStart::Packet_StageStart(int32_t stageId)
    : Packet_Base(PacketID::StageStart, WebRequestMethod::Post, "/stage/v1/" + std::to_string(stageId),
                  std::make_shared<Request_StageStart>()),
      StageId(stageId)
{
}

std::shared_ptr<Packet_StageStart::Request_StageStart> Packet_StageStart::RequestData() const
{
    return std::dynamic_pointer_cast<Request_StageStart>(_request);
}

bool Packet_StageStart::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_StageStart reply");
}

} // namespace Network
