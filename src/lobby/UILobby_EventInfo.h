#pragma once
// The lobby's game-event indicator: one marker per kind of running event.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine

/// Asks for the game events when it wakes and redraws on every list: EventUI is on while the
/// list holds any event (running or not), and the marker at index type - 1 of Events is on
/// for each running event of a known kind. Each button of EventButtons opens the event popup.
class UILobby_EventInfo : public UIBase
{
public:
    static constexpr const char* GameEventPopup = "UIGameEvent";

    engine::Ref<engine::GameObject> EventUI;
    std::vector<engine::Ref<engine::GameObject>> Events;
    std::vector<engine::Ref<engine::ui::Button>> EventButtons;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
