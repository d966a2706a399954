#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "net/Packet_GameEvents.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// The start button: the current floor's hearts, less the last running heart discount event
/// (type 1) rounded up; dimmed once every floor is cleared.
class UIMazeMode_StartMaze : public UIButtonBase
{
public:
    using Game_events = Network::Packet_GameEvents::Encrypted::Game_events;

    engine::Ref<engine::GameObject> NormalFace, EventFace, Dim, TicketCost;
    engine::Ref<engine::ui::Text> TMP_Heart, TMP_EventBefore, TMP_EventHeart;

    int32_t NeedHeart() const { return _needHeart; }
    /// ceil(base - base x value / 100) under `event`, else `base`.
    static int32_t HeartsNeeded(int32_t base, const Game_events* event);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void Redraw();

    std::shared_ptr<Game_events> _event;
    int32_t _needHeart = 0;
};
