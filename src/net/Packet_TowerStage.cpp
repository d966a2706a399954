/*
 * Formats the tower stage id into the path at construction and takes the team from the body, which
 * the caller can still fill in before sending.
 */
#include "net/Packet_TowerStage.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_TowerStage::Request_TowerStage);

Packet_TowerStage::Packet_TowerStage(int32_t towerStageId)
    : Packet_Base(PacketID::TowerStage, WebRequestMethod::Post, fmt::format("/tower/stages/{}", towerStageId),
                  std::make_shared<Request_TowerStage>()),
      TowerStageId(towerStageId)
{
}

GC_DEFINE_PACKET_ACCESSORS(TowerStage);

} // namespace Network
