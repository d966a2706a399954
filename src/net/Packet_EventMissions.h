#pragma once
// The event missions.

#include <memory>
#include <string_view>
#include <vector>

#include "net/AchievementInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_EventMissions_Encrypted(X) \
    X(std::vector<EventMissionInfo>, event_missions, {})
// clang-format on

/// Asks for every event mission (GET "/missions/event-missions", no body).
class Packet_EventMissions : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(EventMissions);

    /// Every event mission with its progress and completed flag.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_EventMissions_Encrypted);
    };

    Packet_EventMissions();

    GC_PACKET_CLASS(EventMissions, Encrypted);
};

} // namespace Network
