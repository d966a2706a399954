/*
 * Fetches the whole mailbox with a GET on a fixed path.
 */
#include "net/Packet_GiftList.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GiftList, Get, "/gifts");

} // namespace Network
