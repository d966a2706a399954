#pragma once
// The server's running game events (discounts and bonuses with their time windows).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    struct Request_GameEvents : Packet_Base::Request
    {
    };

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

    /// The request record, or none when a record of another class was set.
    std::shared_ptr<Request_GameEvents> RequestData() const;
    /// The reply record; none until a reply has been read.
    std::shared_ptr<Encrypted> ResponseData() const { return _response; }
    bool SetResponseJsonText(std::string_view text) override;

private:
    std::shared_ptr<Encrypted> _response;
};

} // namespace Network
