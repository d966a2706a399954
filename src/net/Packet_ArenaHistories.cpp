/*
 * Defines a GET whose reply fills a list of PVPHistoryInfo.
 */
#include "net/Packet_ArenaHistories.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ArenaHistories, Get, "/arena/histories");

} // namespace Network
