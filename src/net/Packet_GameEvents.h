#pragma once
// The server's running game events (discounts and bonuses with their time windows).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GameEvents_Game_events(X) \
    X(int32_t, type, 0) \
    X(int32_t, value, 0) \
    X(std::string, from, "") \
    X(std::string, until, "")

#define GC_MEMBERS_Packet_GameEvents_Encrypted(X) \
    X(std::vector<Game_events>, game_events, {})
// clang-format on

/// Asks for every running game event (GET "/game-events", no body).
class Packet_GameEvents : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GameEvents);

    /// The running game events.
    struct Encrypted
    {
        /// One game event: its kind (a Type_GameEvent value), its strength (a percent for
        /// discounts) and its window as date-time texts with their zone.
        struct Game_events
        {
            GC_RECORD(Game_events, GC_MEMBERS_Packet_GameEvents_Game_events);
        };

        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GameEvents_Encrypted);
    };

    Packet_GameEvents();

    GC_PACKET_CLASS(GameEvents, Encrypted);
};

} // namespace Network
