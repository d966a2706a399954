#pragma once
// The arena's season checker.

#include <memory>

#include "engine/Routine.h"
#include "ui/UIBase.h"

/// Answers Request_BattlePvP_DateInfo with the arena season's dates and remaining minutes, on
/// the device's clocks, once it has the player model (before that it answers nothing), and
/// sends the minutes left in the season (0 during maintenance) every 60 real seconds and when
/// the application regains focus. The arena battle scene and the lobby screen hold one.
class BattlePvPSeasonChecker : public UIBase
{
public:
    static constexpr float MinuteTick = 60.0f;

    void SetAutoMaintenanceCheck(bool on) { AutoMaintenanceCheck = on; }
    bool AutoMaintenanceCheck = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine MinuteTickRoutine();
    void SendRemainingMinutes();
};
