/*
 * Defines a POST without a body, so no request JSON is defined here.
 */
#include "net/Packet_ResearchBreakHeroReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(ResearchBreakHeroReward, Post, "/research/break-hero-reward");

} // namespace Network
