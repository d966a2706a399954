/*
 * Defines the settings GET, whose reply record is the shared ServerSetting.
 */
#include "net/Packet_Setting.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(Setting, Get, "/setting");

} // namespace Network
