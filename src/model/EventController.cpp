#include "model/EventController.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelTime.h"
#include "net/PacketID.h"

bool EventController::GameEventInfo::IsActive() const
{
    const auto from = ModelTime::ParseToDeviceLocal(EventInfo.from, ModelTime::Zoneless::Universal);
    const auto until = ModelTime::ParseToDeviceLocal(EventInfo.until, ModelTime::Zoneless::Universal);
    if (!from || !until)
    {
        engine::Log::Error("GameEventInfo: unreadable window of event type " + std::to_string(EventInfo.type) +
                           ": '" + EventInfo.from + "' to '" + EventInfo.until + "'");
        return false;
    }
    const auto now = engine::Time::LocalNow();
    return *from <= now && now < *until;
}

void EventController::AddMessageListener()
{
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Request_GameEvent_List);
}

void EventController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == Network::PacketID::GameEvents)
        {
            const auto* events = dynamic_cast<const Network::Packet_GameEvents*>(packet.get());
            if (events == nullptr || !events->ResponseData())
                return;
            _gameEvents.clear();
            for (const auto& event : events->ResponseData()->game_events)
                _gameEvents.push_back(GameEventInfo{event});
        }
        break;
    case MessageID::Request_GameEvent_List:
        SendMessageImmediate(MessageID::Response_GameEvent_List,
                             std::make_shared<std::vector<GameEventInfo>>(_gameEvents));
        break;
    default: break;
    }
}
