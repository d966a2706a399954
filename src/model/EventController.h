#pragma once
// The running server game events as the screens see them.

#include <vector>

#include "core/MessageListener.h"
#include "net/Packet_GameEvents.h"

/// The keeper of the game events the server last reported, on the persistent root. It keeps
/// the list of the last game-events reply (the login's and the daily re-sync's) and answers
/// every Request_GameEvent_List at once, inside the asking call, with Response_GameEvent_List
/// carrying a `std::vector<EventController::GameEventInfo>`; every listener of the answer
/// receives it, whoever asked.
class EventController : public MessageListener
{
public:
    /// One server game event and whether it runs now.
    struct GameEventInfo
    {
        Network::Packet_GameEvents::Encrypted::Game_events EventInfo;

        /// True while the device's local now lies within the event's window: not before
        /// `from`, and with time left before `until`. Both dates are read with their zone and
        /// taken to the device's local time; an event whose dates cannot be read never runs.
        bool IsActive() const;
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<GameEventInfo>& GameEvents() const { return _gameEvents; }

protected:
    void AddMessageListener() override;

private:
    std::vector<GameEventInfo> _gameEvents;
};
