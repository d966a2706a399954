#include "net/Packet_TowerStageComplete.h"

#include <string>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_TowerStageComplete::Request_TowerStageComplete);

Packet_TowerStageComplete::Packet_TowerStageComplete(int32_t towerStageId)
    : Packet_Base(PacketID::TowerStageComplete, WebRequestMethod::Post,
                  "/tower/stages/" + std::to_string(towerStageId) + "/complete",
                  std::make_shared<Request_TowerStageComplete>()),
      TowerStageId(towerStageId)
{
}

std::shared_ptr<Packet_TowerStageComplete::Request_TowerStageComplete> Packet_TowerStageComplete::RequestData() const
{
    return std::dynamic_pointer_cast<Request_TowerStageComplete>(_request);
}

bool Packet_TowerStageComplete::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_TowerStageComplete reply");
}

} // namespace Network
