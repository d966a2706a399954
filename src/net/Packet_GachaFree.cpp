/*
 * Builds a banner's free summon from its id.
 */
#include "net/Packet_GachaFree.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The "/free" ending separates this from the paid summon: 4 posts to "/gacha/4/free".
Packet_GachaFree::Packet_GachaFree(int32_t gachaId)
    : Packet_Base(PacketID::GachaFree, WebRequestMethod::Post, fmt::format("/gacha/{}/free", gachaId),
                  std::make_shared<Request_GachaFree>()),
      GachaId(gachaId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GachaFree);

} // namespace Network
