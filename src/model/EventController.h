#pragma once
// The running server game events as the screens see them.

#include "net/Packet_GameEvents.h"

/// The owner of the game events the server last reported. For now it holds only the record
/// of one running event, which screens read for discounts and bonuses.
class EventController
{
public:
    EventController() = delete;

    /// One server game event and whether it runs now.
    struct GameEventInfo
    {
        Network::Packet_GameEvents::Encrypted::Game_events EventInfo;

        /// True while the device's local now lies within the event's window: not before
        /// `from`, and with time left before `until`. Both dates are read with their zone and
        /// taken to the device's local time; an event whose dates cannot be read never runs.
        bool IsActive() const;
    };
};
