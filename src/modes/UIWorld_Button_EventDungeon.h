#pragma once

#include "modes/UIWorldWindow.h"

/// The event world's button: shown only within the event period of the game contents, read
/// against the estimated server time; a tap inside it opens the stage list of world 100,
/// outside it toasts the closing time.
class UIWorld_Button_EventDungeon : public UIButtonBase
{
public:
    using DateTime = std::chrono::system_clock::time_point;

    engine::Ref<engine::GameObject> Window;
    DateTime OpenTime{}, CloseTime{};

    bool InPeriod() const;
    bool MoveReady() const { return _moveReady; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    WorldEventRecord _eventInfo;
    bool _moveReady = false;
};
