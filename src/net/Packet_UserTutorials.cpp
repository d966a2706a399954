#include "net/Packet_UserTutorials.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_UserTutorials::Request_UserTutorials);

GC_DEFINE_PACKET(UserTutorials, Put, "/user/tutorials");

} // namespace Network
