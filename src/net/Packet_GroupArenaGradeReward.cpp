/*
 * Binds the grade reward packet to POST and one fixed path.
 */
#include "net/Packet_GroupArenaGradeReward.h"

#include "net/RecordJson.h"

namespace Network
{

GC_DEFINE_PACKET(GroupArenaGradeReward, Post, "/group-arena/grade-reward");

} // namespace Network
