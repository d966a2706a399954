/*
 * Fetches the whole list at once, so the path takes no stage id.
 */
#include "net/Packet_StageInfo.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(StageInfo, Get, "/stage/v1");

} // namespace Network
