/*
 * Builds a goal's reward claim from its id.
 */
#include "net/Packet_EventGoal.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The id goes into the path and is kept: 7 posts to "/user/goal/7".
Packet_EventGoal::Packet_EventGoal(int32_t goalId)
    : Packet_Base(PacketID::EventGoal, WebRequestMethod::Post, fmt::format("/user/goal/{}", goalId),
                  std::make_shared<Request_EventGoal>()),
      GoalId(goalId)
{
}

GC_DEFINE_PACKET_ACCESSORS(EventGoal);

} // namespace Network
