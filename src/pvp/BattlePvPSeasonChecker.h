#pragma once
// The arena's season clock.

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"

class Data_User;

/// Answers the season's dates, minutes left and maintenance state on the bus once it has the
/// player model (it asks for it on its first frame; before that the date request gets no answer
/// and the minutes are -1), announces the minutes left every 60 real seconds and when the
/// application regains focus, and, with its automatic check on, closes the arena with a
/// one-button dialog that leads back to the lobby once maintenance has begun. The dialog comes
/// at most once per checker and never during a tutorial. The arena lobby screen and the arena
/// battle scene hold one.
class BattlePvPSeasonChecker : public MessageListener
{
public:
    static constexpr float MinuteTick = 60.0f;

    void SetAutoMaintenanceCheck(bool check);
    bool IsMaintenance() const;
    /// Whole minutes to the season's end, rounded up (90.5 gives 91, -1.5 gives -1).
    int32_t GetSeasonReminingMinute() const;
    /// Whole minutes to the end of the break after the season, rounded up.
    int32_t GetNewSeasonReminingMinute() const;
    void UpdateSeasonDate();
    void ShowMaintenance(bool force);

    bool AutoMaintenanceCheck() const { return _autoMaintenanceCheck; }
    bool ExitPopupShown() const { return _exitPopup; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    /// The minutes to announce: 0 in maintenance, else the season's minutes left.
    int32_t AnnouncedMinutes();

    bool _autoMaintenanceCheck = false;
    std::shared_ptr<Data_User> _userData;
    bool _exitPopup = false;
    float _minCheck = 0.0f;
};
