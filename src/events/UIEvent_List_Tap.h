#pragma once
// The tab list of the event window.

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "ui/UIListVertical.h"

class Data_EventBase;

/// The vertical tab list of "UIEvent": on creation it asks the event hub for its tabs, and
/// each answer rebuilds the list from the hub's map, listing the tabs that are shown. Then
/// it selects the first listed tab (Event_Event_Tab_Change with its index).
class UIEvent_List_Tap : public UIListVertical
{
public:
    /// One tab of the list; travels as a std::shared_ptr<EventInfo>.
    struct EventInfo : engine::PayloadObject
    {
        /// The tab's position in the hub's map, counting hidden tabs too.
        int32_t Index = 0;
        std::shared_ptr<Data_EventBase> Data_Event;
        std::shared_ptr<Data_User> UserData;
    };

    static constexpr float SlotStart_X = 132.1f;
    static constexpr float SlotStart_Y = -38.2f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 74.9f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
};
