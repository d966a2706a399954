#pragma once
// Claims one stage mission's reward.

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Packet_StageMissions.h"
#include "net/Record.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

/// Claims the reward of stage mission `StageMissionId` (POST "/missions/stage-missions/" +
/// mission, no body).
class Packet_StageMission : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(StageMission);

    /// As the claim of every stage mission.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated, GC_MEMBERS_Packet_StageMissions_Encrypted);
    };

    explicit Packet_StageMission(int32_t stageMissionId);

    /// The mission, also the last path segment.
    int32_t StageMissionId;

    GC_PACKET_CLASS(StageMission, Encrypted);
};

} // namespace Network
