/*
 * Builds the claim of one gift from its text id.
 */
#include "net/Packet_GiftReceive.h"

#include <utility>

#include "net/PathSegment.h"
#include "net/RecordJson.h"

namespace Network
{

// The base is initialised before `Id`, so the path is built before `id` is moved from.
Packet_GiftReceive::Packet_GiftReceive(std::string id)
    : Packet_Base(PacketID::GiftReceive, WebRequestMethod::Post, "/gifts/" + PathSegment(id),
                  std::make_shared<Request_GiftReceive>()),
      Id(std::move(id))
{
}

GC_DEFINE_PACKET_ACCESSORS(GiftReceive);

} // namespace Network
