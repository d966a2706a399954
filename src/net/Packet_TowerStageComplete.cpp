/*
 * Extends the path that starts the tower battle with "/complete", so both calls must be built with
 * the same stage id: 7 gives "/tower/stages/7" and then "/tower/stages/7/complete".
 */
#include "net/Packet_TowerStageComplete.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_TowerStageComplete::Request_TowerStageComplete);

Packet_TowerStageComplete::Packet_TowerStageComplete(int32_t towerStageId)
    : Packet_Base(PacketID::TowerStageComplete, WebRequestMethod::Post,
                  fmt::format("/tower/stages/{}/complete", towerStageId),
                  std::make_shared<Request_TowerStageComplete>()),
      TowerStageId(towerStageId)
{
}

GC_DEFINE_PACKET_ACCESSORS(TowerStageComplete);

} // namespace Network
