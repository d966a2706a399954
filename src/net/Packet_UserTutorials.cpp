/*
 * Binds the tutorial update to PUT and writes its list at send time.
 */
#include "net/Packet_UserTutorials.h"

#include "net/RecordJson.h"

namespace Network
{

std::string Packet_UserTutorials::Request_UserTutorials::JsonText() const
{
    if (!_shared)
        return WriteRecordText(*this);
    // This const method fills a temporary request, leaving the member list unchanged.
    Request_UserTutorials sent;
    sent.tutorials = SentTutorials();
    return WriteRecordText(sent);
}

GC_DEFINE_PACKET(UserTutorials, Put, "/user/tutorials");

} // namespace Network
