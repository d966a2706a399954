/*
 * Writes the slot index as JSON and ties it to the POST that completes one slot.
 */
#include "net/Packet_ResearchHeroComplete.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchHeroComplete::Request_ResearchHeroComplete);

GC_DEFINE_PACKET(ResearchHeroComplete, Post, "/research/hero/complete");

} // namespace Network
