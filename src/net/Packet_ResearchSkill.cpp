/*
 * Defines the skill training POST, whose path names the heroine while the body names the skill.
 */
#include "net/Packet_ResearchSkill.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchSkill::Request_ResearchSkill);

// The base is built before HeroId is set, so the path must use the parameter: 12 gives
// "/heroes/12/skill".
Packet_ResearchSkill::Packet_ResearchSkill(int32_t heroId)
    : Packet_Base(PacketID::ResearchSkill, WebRequestMethod::Post, fmt::format("/heroes/{}/skill", heroId),
                  std::make_shared<Request_ResearchSkill>()),
      HeroId(heroId)
{
}

GC_DEFINE_PACKET_ACCESSORS(ResearchSkill);

} // namespace Network
