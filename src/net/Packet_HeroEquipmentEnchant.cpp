/*
 * Builds the enchantment call, whose path extends the enhancement call's by one segment.
 */
#include "net/Packet_HeroEquipmentEnchant.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_HeroEquipmentEnchant::Request_HeroEquipmentEnchant);

// Id 7 gives "/heroes/7/equipment/enchant"; part, kind and table id all start at 0 in the new
// request.
Packet_HeroEquipmentEnchant::Packet_HeroEquipmentEnchant(int32_t heroId)
    : Packet_Base(PacketID::HeroEquipmentEnchant, WebRequestMethod::Post,
                  fmt::format("/heroes/{}/equipment/enchant", heroId),
                  std::make_shared<Request_HeroEquipmentEnchant>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HeroEquipmentEnchant);

} // namespace Network
