#pragma once
// The achievement counters.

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
#define GC_MEMBERS_Packet_Achievements_Encrypted(X) \
    X(std::vector<AchievementInfo>, achievements, {})
// clang-format on

/// Asks for the player's achievement counters (GET "/missions/achievements", no body).
class Packet_Achievements : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Achievements);

    /// One counter record per achievement kind.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Achievements_Encrypted);
    };

    Packet_Achievements();

    GC_PACKET_CLASS(Achievements, Encrypted);
};

} // namespace Network
