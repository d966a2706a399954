#pragma once
// The weekly season clocks of the maze and the tower.

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "model/Data_WeeklySeasonInfo.h"

class Data_User;

/// A weekly mode's season clock: computes the season's dates from the server-time estimate
/// (kept on the device clock), answers date, minute and maintenance requests on the bus,
/// announces the minutes left every 60 real seconds and when the application regains focus,
/// and, with its automatic check on, closes the mode with a one-button dialog leading back to
/// the lobby once maintenance has begun (at most once per clock, never during a tutorial).
/// The dates are recomputed on the first request or model broadcast and then once after each
/// break has ended, each time followed by the daily re-sync. The maze and the tower differ in
/// their rule, their messages, the dialog text and what is cleaned up before leaving.
class ModeSeasonChecker : public MessageListener
{
public:
    static constexpr float MinuteTick = 60.0f;

    struct Messages
    {
        MessageID Switch, DateRequest, DateAnswer, MinutesRequest, MinutesAnswer, MaintenanceRequest,
            MaintenanceAnswer, Announcement;
    };

    void SetAutoMaintenanceCheck(bool check);
    bool IsMaintenance() const;
    /// Whole minutes to the season's end, rounded up (90.5 gives 91); negative once it passed
    /// and before the next recompute.
    int32_t GetSeasonReminingMinute() const;
    /// Whole minutes to the end of the break after the season, rounded up.
    int32_t GetNewSeasonReminingMinute() const;
    void UpdateSeasonDate();
    void ShowMaintenance();

    bool AutoMaintenanceCheck() const { return _autoMaintenanceCheck; }
    bool ExitPopupShown() const { return _exitPopup; }
    const Data_WeeklySeasonInfo& Season() const { return _season; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    ModeSeasonChecker(Data_WeeklySeasonInfo::Rule rule, Messages messages, std::string dialogKey);

    void AddMessageListener() override;
    void Start() override;
    void Update() override;

    /// The date answer in the mode's own record type.
    virtual engine::Payload DateAnswer() const = 0;
    /// Runs when the closing dialog is closed, before the way back to the lobby.
    virtual void BeforeLeave() {}

    /// Fills a date answer of either mode (both records have the same members).
    template <typename Record> std::shared_ptr<Record> FillDateAnswer() const
    {
        auto info = std::make_shared<Record>();
        info->SeasonStartDate = _season.SeasonStartDate;
        info->SeasonEndDate = _season.SeasonEndDate;
        info->SeasonMaintenanceEndDate = _season.SeasonMaintenanceEndDate;
        info->IsMaintenance = IsMaintenance();
        info->SeasonReminingMinute = info->IsMaintenance ? 0 : GetSeasonReminingMinute();
        info->MaintenanceReminingMinute = GetNewSeasonReminingMinute();
        return info;
    }

private:
    int32_t AnnouncedMinutes() const;

    Data_WeeklySeasonInfo::Rule _rule;
    Messages _messages;
    std::string _dialogKey;
    Data_WeeklySeasonInfo _season;
    bool _autoMaintenanceCheck = false;
    std::shared_ptr<Data_User> _userData;
    bool _init = false;
    bool _exitPopup = false;
    float _minCheck = 0.0f;
};

/// The maze's clock: seasons end on Sunday 23:00 server time, an hour's break follows; the
/// dialog's close first drops the maze battle's revival hand-over.
class MazeSeasonChecker : public ModeSeasonChecker
{
public:
    static constexpr Data_WeeklySeasonInfo::Rule MazeRule{GameDefine::Maze_SeasonEndDay, GameDefine::Maze_SeasonEndHour,
                                                          0, GameDefine::Maze_SeasonMaintenanceHour * 60};
    MazeSeasonChecker();

protected:
    engine::Payload DateAnswer() const override;
    void BeforeLeave() override;
};

/// The tower's clock: seasons end on Thursday 10:00 server time, a 10-minute break follows.
class TowerSeasonChecker : public ModeSeasonChecker
{
public:
    TowerSeasonChecker();

protected:
    engine::Payload DateAnswer() const override;
};
