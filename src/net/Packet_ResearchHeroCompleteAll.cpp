/*
 * Defines a POST that sends no slot index, as it covers every running slot.
 */
#include "net/Packet_ResearchHeroCompleteAll.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ResearchHeroCompleteAll, Post, "/research/hero/complete-all");

} // namespace Network
