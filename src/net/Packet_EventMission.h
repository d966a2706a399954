#pragma once
// Claims one event mission's reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

/// Claims the reward of event mission `EventMissionId` (POST "/missions/event-missions/" +
/// mission, no body).
class Packet_EventMission : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(EventMission);

    /// As the claim of every event mission.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_EventMissionAllReceive_Encrypted);
    };

    explicit Packet_EventMission(int32_t eventMissionId);

    /// The mission, also the last path segment.
    int32_t EventMissionId;

    GC_PACKET_CLASS(EventMission, Encrypted);
};

} // namespace Network
