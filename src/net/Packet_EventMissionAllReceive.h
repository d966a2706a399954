#pragma once
// Claims every event mission reward that is due.

#include <memory>
#include <string_view>
#include <vector>

#include "net/AchievementInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_EventMissionAllReceive_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::vector<EventMissionInfo>, event_missions, {})
// clang-format on

/// Claims every event mission reward that is due (POST "/missions/event-missions", no body).
class Packet_EventMissionAllReceive : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(EventMissionAllReceive);

    /// What the claim gave, every event mission after it, and the reward members.
    struct Encrypted : UserInfoRewardRelated
    {
        GC_RECORD_EXTENDS(Encrypted, UserInfoRewardRelated,
                          GC_MEMBERS_Packet_EventMissionAllReceive_Encrypted);
    };

    Packet_EventMissionAllReceive();

    GC_PACKET_CLASS(EventMissionAllReceive, Encrypted);
};

} // namespace Network
