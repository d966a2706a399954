/*
 * Fetches the whole vault with a GET on a fixed path.
 */
#include "net/Packet_GetVaults.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GetVaults, Get, "/vaults");

} // namespace Network
