#pragma once
// The weekly season clocks of the maze and the tower.

#include <cstdint>
#include <memory>
#include <string>

#include "modes/SeasonChecker.h"
#include "model/Data_WeeklySeasonInfo.h"

/// A weekly mode's season clock (the shared clock's tick, requests and dialog): computes the
/// season's dates from the server-time estimate (kept on the device clock). The dates are
/// recomputed on the first request or model broadcast and then once after each break has
/// ended, each time followed by the daily re-sync. The maze and the tower differ in their
/// rule, their messages, the dialog text and what is cleaned up before leaving.
class ModeSeasonChecker : public SeasonChecker
{
public:
    bool IsMaintenance() const override;
    /// Negative once the season passed and before the next recompute.
    int32_t GetSeasonReminingMinute() const override;
    int32_t GetNewSeasonReminingMinute() const override;
    void UpdateSeasonDate() override;

    const Data_WeeklySeasonInfo& Season() const { return _season; }

    /// Whether the first computation of the dates is followed by the daily re-sync too. A
    /// clock built with a screen that the lobby scene re-syncs at each showing turns it off,
    /// so that each new screen does not send its own.
    bool ResyncOnFirstDates = true;

protected:
    ModeSeasonChecker(Data_WeeklySeasonInfo::Rule rule, Messages messages, std::string dialogKey);

    /// Fills a date answer of either mode from the season's dates.
    template <typename Record> std::shared_ptr<Record> FillDateAnswer() const
    {
        return SeasonChecker::FillDateAnswer<Record>(_season.SeasonStartDate, _season.SeasonEndDate,
                                                     _season.SeasonMaintenanceEndDate);
    }

private:
    Data_WeeklySeasonInfo::Rule _rule;
    Data_WeeklySeasonInfo _season;
    bool _init = false;
};
