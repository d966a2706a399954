#pragma once
// The list of the running server game events in the popup "UIGameEvent".

#include <chrono>
#include <memory>
#include <vector>

#include "model/EventController.h"
#include "ui/UIListVertical.h"

namespace engine::ui
{
} // namespace engine::ui

/// Asks for the game events when it wakes and lists, from every answer, the events of a known
/// kind that run now, in the order received, one per row.
class UILobby_GameEvent_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 340.8f;
    static constexpr float SlotStart_Y = -42.8f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 85.1f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Lists the running events of a known kind of `events` (none when null).
    void SetListInfo(const std::vector<EventController::GameEventInfo>* events);
    /// Back to the start, then `items` with the layout constants.
    void CreateSlots(DataList items);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
