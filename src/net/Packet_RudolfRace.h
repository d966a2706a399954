#pragma once
// Asks for the race event's state.

#include <memory>
#include <string_view>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RudolfRaceInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_RudolfRace_Encrypted(X) \
    X(std::shared_ptr<RudolfRaceInfo>, rudolf_race, New<RudolfRaceInfo>())
// clang-format on

/// Asks for the race event's state (GET "/rudolf-race", no body).
class Packet_RudolfRace : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(RudolfRace);

    /// The race's state.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_RudolfRace_Encrypted);
    };

    Packet_RudolfRace();

    GC_PACKET_CLASS(RudolfRace, Encrypted);
};

} // namespace Network
