/*
 * Builds the reset of one banner's custom pick from its id.
 */
#include "net/Packet_GachaCustomReset.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The banner is named by the path alone: 4 posts to "/gacha/4/reset".
Packet_GachaCustomReset::Packet_GachaCustomReset(int32_t gachaId)
    : Packet_Base(PacketID::GachaCustomReset, WebRequestMethod::Post, fmt::format("/gacha/{}/reset", gachaId),
                  std::make_shared<Request_GachaCustomReset>()),
      GachaId(gachaId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GachaCustomReset);

} // namespace Network
