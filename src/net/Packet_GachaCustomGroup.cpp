/*
 * Builds the custom-pick choice for one banner, with the group sent in the body.
 */
#include "net/Packet_GachaCustomGroup.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_GachaCustomGroup::Request_GachaCustomGroup);

// `custom_group` starts at 0, so the caller sets it before sending.
Packet_GachaCustomGroup::Packet_GachaCustomGroup(int32_t gachaId)
    : Packet_Base(PacketID::GachaCustomGroup, WebRequestMethod::Post,
                  fmt::format("/gacha/{}/custom", gachaId), std::make_shared<Request_GachaCustomGroup>()),
      GachaId(gachaId)
{
}

GC_DEFINE_PACKET_ACCESSORS(GachaCustomGroup);

} // namespace Network
