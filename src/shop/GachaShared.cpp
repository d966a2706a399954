/*
 * Builds the paid summon packet for a banner and writes the count into its request before handing
 * it back unposted.
 */
#include "shop/GachaShared.h"

#include "engine/GameObject.h"
#include "net/Packet_Gacha.h"

namespace gacha_shared
{

std::shared_ptr<Network::Packet_Base> SummonPacket(int32_t id, int32_t count)
{
    auto packet = std::make_shared<Network::Packet_Gacha>(id);
    if (auto request = packet->RequestData())
        request->count = count;
    return packet;
}

} // namespace gacha_shared
