/*
 * Writes the slot index and materials as JSON for the production POST.
 */
#include "net/Packet_ResearchHero.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchHero::Request_ResearchHero);

GC_DEFINE_PACKET(ResearchHero, Post, "/research/hero-v1");

} // namespace Network
