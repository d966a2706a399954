/*
 * Builds the experience purchase for one formation from its id.
 */
#include "net/Packet_FormationExpUpgrade.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The id sits in the middle of the path: 3 posts to "/formations/3/exp".
Packet_FormationExpUpgrade::Packet_FormationExpUpgrade(int32_t formationId)
    : Packet_Base(PacketID::FormationExpUpgrade, WebRequestMethod::Post,
                  fmt::format("/formations/{}/exp", formationId),
                  std::make_shared<Request_FormationExpUpgrade>()),
      FormationId(formationId)
{
}

GC_DEFINE_PACKET_ACCESSORS(FormationExpUpgrade);

} // namespace Network
