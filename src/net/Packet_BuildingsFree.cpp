/*
 * Builds the video reward call, whose path carries the slot in the middle.
 */
#include "net/Packet_BuildingsFree.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Slot 3 gives "/buildings/3/free", and SlotIndex keeps the 3.
Packet_BuildingsFree::Packet_BuildingsFree(int32_t slotIndex)
    : Packet_Base(PacketID::BuildingsFree, WebRequestMethod::Post,
                  fmt::format("/buildings/{}/free", slotIndex), std::make_shared<Request_BuildingsFree>()),
      SlotIndex(slotIndex)
{
}

GC_DEFINE_PACKET_ACCESSORS(BuildingsFree);

} // namespace Network
