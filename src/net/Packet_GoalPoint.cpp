/*
 * Builds a milestone's reward claim from its points.
 */
#include "net/Packet_GoalPoint.h"

#include <fmt/format.h>

#include "net/RecordJson.h"

namespace Network
{

// The path takes the milestone's points: 500 posts to "/user/goal-point/500".
Packet_GoalPoint::Packet_GoalPoint(int32_t goalPoint)
    : Packet_Base(PacketID::GoalPoint, WebRequestMethod::Post, fmt::format("/user/goal-point/{}", goalPoint),
                  std::make_shared<Request_GoalPoint>()),
      GoalPoint(goalPoint)
{
}

GC_DEFINE_PACKET_ACCESSORS(GoalPoint);

} // namespace Network
