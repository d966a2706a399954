/*
 * Builds the building reward call, whose path depends on the slot.
 */
#include "net/Packet_BuildingReward.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Slot 2 gives "/buildings/2"; SlotIndex keeps the number for later readers.
Packet_BuildingReward::Packet_BuildingReward(int32_t slotIndex)
    : Packet_Base(PacketID::BuildingReward, WebRequestMethod::Post, fmt::format("/buildings/{}", slotIndex),
                  std::make_shared<Request_BuildingReward>()),
      SlotIndex(slotIndex)
{
}

GC_DEFINE_PACKET_ACCESSORS(BuildingReward);

} // namespace Network
