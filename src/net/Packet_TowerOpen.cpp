/*
 * Names the tower only in the path, as "/tower/towers/3" for tower 3; the request object passed to
 * the base has no members.
 */
#include "net/Packet_TowerOpen.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_TowerOpen::Packet_TowerOpen(int32_t towerId)
    : Packet_Base(PacketID::TowerOpen, WebRequestMethod::Post, fmt::format("/tower/towers/{}", towerId),
                  std::make_shared<Request_TowerOpen>()),
      TowerId(towerId)
{
}

GC_DEFINE_PACKET_ACCESSORS(TowerOpen);

} // namespace Network
