#include "net/Packet_StageComplete.h"

#include <string>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_StageComplete::Request_StageComplete);

Packet_StageComplete::Packet_StageComplete(int32_t stageId)
    : Packet_Base(PacketID::StageComplete, WebRequestMethod::Post,
                  "/stage/v1/" + std::to_string(stageId) + "/complete", std::make_shared<Request_StageComplete>()),
      StageId(stageId)
{
}

std::shared_ptr<Packet_StageComplete::Request_StageComplete> Packet_StageComplete::RequestData() const
{
    return std::dynamic_pointer_cast<Request_StageComplete>(_request);
}

bool Packet_StageComplete::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_StageComplete reply");
}

} // namespace Network
