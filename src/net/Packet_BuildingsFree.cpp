#include "net/Packet_BuildingsFree.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

Packet_BuildingsFree::Packet_BuildingsFree(int32_t slotIndex)
    : Packet_Base(PacketID::BuildingsFree, WebRequestMethod::Post, fmt::format("/buildings/{}/free", slotIndex),
                  std::make_shared<Request_BuildingsFree>()),
      SlotIndex(slotIndex)
{
}

std::shared_ptr<Packet_BuildingsFree::Request_BuildingsFree> Packet_BuildingsFree::RequestData() const
{
    return std::dynamic_pointer_cast<Request_BuildingsFree>(_request);
}

bool Packet_BuildingsFree::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_BuildingsFree reply");
}

} // namespace Network
