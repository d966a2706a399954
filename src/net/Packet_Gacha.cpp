/*
 * Builds a banner's paid summon from its id.
 */
#include "net/Packet_Gacha.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_Gacha::Request_Gacha);

// Only the banner is set here; `count` starts as nullopt, so the caller fills it in.
Packet_Gacha::Packet_Gacha(int32_t gachaId)
    : Packet_Base(PacketID::Gacha, WebRequestMethod::Post, fmt::format("/gacha/{}", gachaId),
                  std::make_shared<Request_Gacha>()),
      GachaId(gachaId)
{
}

GC_DEFINE_PACKET_ACCESSORS(Gacha);

} // namespace Network
