/*
 * Builds a banner's video-paid summon from its id.
 */
#include "net/Packet_GachaFree2.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Differs from Packet_GachaFree's path only in the ending: 4 posts to "/gacha/4/free2".
Packet_GachaFree2::Packet_GachaFree2(int32_t gachaId)
    : Packet_Base(PacketID::GachaFree2, WebRequestMethod::Post, fmt::format("/gacha/{}/free2", gachaId),
                  std::make_shared<Request_GachaFree2>()),
      GachaId(gachaId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GachaFree2);

} // namespace Network
