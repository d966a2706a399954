#pragma once
// What every season clock does alike: the minute tick, the focus check, the requests on the
// bus and the dialog that closes a content when its maintenance begins.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Payload.h"

class Data_User;

/// A season clock: asks for the player model on its first frame, answers date, minute and
/// maintenance requests on the bus with the messages its content names, announces the
/// minutes left every 60 real seconds (or the content's own interval) and when the
/// application regains focus (0 in maintenance), and, with its automatic check on, closes
/// the content with a one-button dialog leading back to the lobby once maintenance has begun
/// (at most once per clock, never during a tutorial). The contents differ in where their dates come from, their messages,
/// the dialog's text and what is cleaned up before leaving.
class SeasonChecker : public MessageListener
{
public:
    using DateTime = std::chrono::system_clock::time_point;
    static constexpr float MinuteTick = 60.0f;

    struct Messages
    {
        MessageID Switch, DateRequest, DateAnswer, MinutesRequest, MinutesAnswer, MaintenanceRequest,
            MaintenanceAnswer, Announcement;
    };

    void SetAutoMaintenanceCheck(bool check);
    virtual bool IsMaintenance() const = 0;
    /// Whole minutes to the season's end, rounded up (90.5 gives 91).
    virtual int32_t GetSeasonReminingMinute() const = 0;
    /// Whole minutes to the end of the break after the season, rounded up.
    virtual int32_t GetNewSeasonReminingMinute() const = 0;
    virtual void UpdateSeasonDate() = 0;
    /// The closing dialog, when maintenance has begun and the automatic check is on (or
    /// `force`), once per clock and never during a tutorial.
    void ShowMaintenance(bool force = false);

    bool AutoMaintenanceCheck() const { return _autoMaintenanceCheck; }
    bool ExitPopupShown() const { return _exitPopup; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    /// `tickSeconds`: real seconds between two announcements of the minutes left.
    SeasonChecker(Messages messages, std::string dialogKey, float tickSeconds = MinuteTick);

    void AddMessageListener() override;
    void Start() override;
    void Update() override;

    /// The date answer in the content's own record type; an empty payload answers nothing.
    virtual engine::Payload DateAnswer() const = 0;
    /// Runs when the closing dialog is closed, before the way back to the lobby.
    virtual void BeforeLeave() {}

    const std::shared_ptr<Data_User>& UserData() const { return _userData; }

    /// Fills a date answer of any content (their records have the same members).
    template <typename Record>
    std::shared_ptr<Record> FillDateAnswer(DateTime start, DateTime end, DateTime maintenanceEnd) const
    {
        auto info = std::make_shared<Record>();
        info->SeasonStartDate = start;
        info->SeasonEndDate = end;
        info->SeasonMaintenanceEndDate = maintenanceEnd;
        info->IsMaintenance = IsMaintenance();
        info->SeasonReminingMinute = info->IsMaintenance ? 0 : GetSeasonReminingMinute();
        info->MaintenanceReminingMinute = GetNewSeasonReminingMinute();
        return info;
    }

private:
    int32_t AnnouncedMinutes() const;

    Messages _messages;
    std::string _dialogKey;
    bool _autoMaintenanceCheck = false;
    std::shared_ptr<Data_User> _userData;
    bool _exitPopup = false;
    float _minCheck = 0.0f;
    float _tickSeconds = MinuteTick;
};
