/*
 * Builds the enhancement call, with the heroine in the path and the slot and materials in the
 * request.
 */
#include "net/Packet_HeroEquipment.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HeroEquipment::Request_HeroEquipment);

// A new request means slot 0 with no materials.
Packet_HeroEquipment::Packet_HeroEquipment(int32_t heroId)
    : Packet_Base(PacketID::HeroEquipment, WebRequestMethod::Post,
                  fmt::format("/heroes/{}/equipment", heroId), std::make_shared<Request_HeroEquipment>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroEquipment);

} // namespace Network
