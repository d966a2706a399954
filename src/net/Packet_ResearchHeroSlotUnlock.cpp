/*
 * Writes the slot index as JSON and ties it to the POST that unlocks a slot.
 */
#include "net/Packet_ResearchHeroSlotUnlock.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_REQUEST_JSON_TEXT(Packet_ResearchHeroSlotUnlock::Request_ResearchHeroSlotUnlock);

GC_DEFINE_PACKET(ResearchHeroSlotUnlock, Post, "/research/hero/unlock");

} // namespace Network
