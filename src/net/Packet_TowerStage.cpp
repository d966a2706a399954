#include "net/Packet_TowerStage.h"

#include <string>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_TowerStage::Request_TowerStage);

Packet_TowerStage::Packet_TowerStage(int32_t towerStageId)
    : Packet_Base(PacketID::TowerStage, WebRequestMethod::Post, "/tower/stages/" + std::to_string(towerStageId),
                  std::make_shared<Request_TowerStage>()),
      TowerStageId(towerStageId)
{
}

std::shared_ptr<Packet_TowerStage::Request_TowerStage> Packet_TowerStage::RequestData() const
{
    return std::dynamic_pointer_cast<Request_TowerStage>(_request);
}

bool Packet_TowerStage::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_TowerStage reply");
}

} // namespace Network
