#pragma once
// The list of the running server game events in the popup "UIGameEvent".

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "model/EventController.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace engine::ui
{
class Text;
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

/// One event: its name, its description with its value and its local period. Its data is a
/// std::shared_ptr<EventController::GameEventInfo>.
class UILobby_GameEvent_List_Item : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Content;
    engine::Ref<engine::ui::Text> TMP_Time;

    void UpdateInfo() override;

    /// A period bound on the local clock as "yyyy/MM/dd HH:mm"; empty when it cannot be read.
    static std::string PeriodText(const std::string& dateText);
};
