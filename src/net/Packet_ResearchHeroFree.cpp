/*
 * Writes the slot index as JSON and ties it to the free reset POST.
 */
#include "net/Packet_ResearchHeroFree.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchHeroFree::Request_ResearchHeroFree);

GC_DEFINE_PACKET(ResearchHeroFree, Post, "/research/hero/free");

} // namespace Network
