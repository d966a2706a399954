#include "net/Packet_ResearchHeroFree.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchHeroFree::Request_ResearchHeroFree);

Packet_ResearchHeroFree::Packet_ResearchHeroFree()
    : Packet_Base(PacketID::ResearchHeroFree, WebRequestMethod::Post, "/research/hero/free",
                  std::make_shared<Request_ResearchHeroFree>())
{
}

std::shared_ptr<Packet_ResearchHeroFree::Request_ResearchHeroFree> Packet_ResearchHeroFree::RequestData() const
{
    return std::dynamic_pointer_cast<Request_ResearchHeroFree>(_request);
}

bool Packet_ResearchHeroFree::SetResponseJsonText(std::string_view text)
{
    return ReadReplyText(text, _response, "Packet_ResearchHeroFree reply");
}

} // namespace Network
