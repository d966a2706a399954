/*
 * Writes hero_id and amount as JSON and ties them to the grinding POST.
 */
#include "net/Packet_ResearchBreakHero.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchBreakHero::Request_ResearchBreakHero);

GC_DEFINE_PACKET(ResearchBreakHero, Post, "/research/break-hero");

} // namespace Network
