/*
 * Checks a payload's packet id; a payload without a packet gives false.
 */
#include "modes/ModesUi.h"

#include "net/Packet_Base.h"

namespace modes_ui
{

bool IsPacket(const engine::Payload& data, Network::PacketID id)
{
    const auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == id;
}

} // namespace modes_ui
