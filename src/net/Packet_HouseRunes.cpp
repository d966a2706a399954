/*
 * Builds the rune research call, which names its rune in the path alone.
 */
#include "net/Packet_HouseRunes.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// Rune 7 gives "/house/runes/7"; the id is not range-checked here.
Packet_HouseRunes::Packet_HouseRunes(int32_t runeId)
    : Packet_Base(PacketID::HouseRunes, WebRequestMethod::Post, fmt::format("/house/runes/{}", runeId),
                  std::make_shared<Request_HouseRunes>()),
      RuneId(runeId)
{
}

GC_DEFINE_PACKET_ACCESSORS(HouseRunes);

} // namespace Network
