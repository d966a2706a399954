/*
 * Defines the GET without a body whose reply fills research_history.
 */
#include "net/Packet_ResearchHeroGet.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ResearchHeroGet, Get, "/research/hero");

} // namespace Network
