/*
 * Builds the vault call; the base initialises before `Id`, so the id is read for the path before
 * the string is moved.
 */
#include "net/Packet_Vaults.h"

#include <utility>

#include "net/PathSegment.h"
#include "net/RecordJson.h"

namespace Network
{

Packet_Vaults::Packet_Vaults(std::string id)
    : Packet_Base(PacketID::Vaults, WebRequestMethod::Post, "/vaults/" + PathSegment(id),
                  std::make_shared<Request_Vaults>()),
      Id(std::move(id))
{
}

GC_DEFINE_PACKET_ACCESSORS(Vaults);

} // namespace Network
