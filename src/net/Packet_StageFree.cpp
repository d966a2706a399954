/*
 * Posts to a fixed path that names no stage.
 */
#include "net/Packet_StageFree.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(StageFree, Post, "/stage/v1/free");

} // namespace Network
