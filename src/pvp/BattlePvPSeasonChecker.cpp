/*
 * Supplies the battle PvP side of the season checks: its message ids and text key go to the
 * `SeasonChecker` base, and the overrides answer from the season info held by the user data.
 * Nothing is cached here, so each answer reflects the model at the time of the call. Every method
 * first allows for missing user data or season info and then returns a neutral answer or does
 * nothing.
 */
#include "pvp/BattlePvPSeasonChecker.h"

#include <algorithm>
#include <chrono>

#include "records/Msg_BattleResultInfo.h"
#include "engine/Time.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "model/ModelTime.h"

namespace
{

/// Whole minutes from `now` to `end`, rounded up. The span is taken in milliseconds of each
/// side's epoch count and kept within a century, so that a date the season never set (the
/// earliest time point) gives a large negative value instead of overflowing.
int32_t CeilMinutesBetween(GameDefine::DateTime now, GameDefine::DateTime end)
{
    using std::chrono::milliseconds;
    constexpr milliseconds Century = std::chrono::hours(24 * 365 * 100);
    // For an end 90 seconds ahead the span is 90000 ms, which rounds up to 2 minutes.
    const milliseconds span = std::chrono::duration_cast<milliseconds>(end.time_since_epoch()) -
                              std::chrono::duration_cast<milliseconds>(now.time_since_epoch());
    return ModelTime::CeilMinutes(std::clamp(span, -Century, Century));
}

} // namespace

BattlePvPSeasonChecker::BattlePvPSeasonChecker()
    : SeasonChecker({MessageID::Call_BattlePvP_EnableAutoMaintenanceCheck, MessageID::Request_BattlePvP_DateInfo,
                     MessageID::Response_BattlePvP_DateInfo, MessageID::Request_BattlePvP_RemainingMinute,
                     MessageID::Response_BattlePvP_RemainingMinute, MessageID::Request_BattlePvP_CheckMaintenance,
                     MessageID::Response_BattlePvP_CheckMaintenance, MessageID::Event_BattlePvP_UpdateRemainingMin},
                    "arena_1vs1_ui_season_end_expl")
{
}

// Missing data reads as false, the same as a season that is not in maintenance.
bool BattlePvPSeasonChecker::IsMaintenance() const
{
    return UserData() && UserData()->PvPSeasonInfo() && UserData()->PvPSeasonInfo()->IsMaintenance();
}

// Gives -1 without season data. A passed end date gives negative values too, so the sign alone
// does not tell the two apart.
int32_t BattlePvPSeasonChecker::GetSeasonReminingMinute() const
{
    if (!UserData() || !UserData()->PvPSeasonInfo())
        return -1;
    return CeilMinutesBetween(engine::Time::LocalNow(), UserData()->PvPSeasonInfo()->SeasonEndDate);
}

// Counts to the end of maintenance, not to the end of the season.
int32_t BattlePvPSeasonChecker::GetNewSeasonReminingMinute() const
{
    if (!UserData() || !UserData()->PvPSeasonInfo())
        return -1;
    return CeilMinutesBetween(engine::Time::LocalNow(), UserData()->PvPSeasonInfo()->SeasonMaintenanceEndDate);
}

void BattlePvPSeasonChecker::UpdateSeasonDate()
{
    if (!UserData() || !UserData()->PvPSeasonInfo())
        return;
    // The info is updated before the maintenance display is called, so that the display follows
    // the refreshed state.
    UserData()->PvPSeasonInfo()->UpdateInfo();
    ShowMaintenance();
}

// Without season data the payload is empty, so a receiver must be ready for an answer that carries
// no dates.
engine::Payload BattlePvPSeasonChecker::DateAnswer() const
{
    if (!UserData() || !UserData()->PvPSeasonInfo())
        return {};
    const auto& season = *UserData()->PvPSeasonInfo();
    return engine::Payload(FillDateAnswer<Msg_BattlePvPDateInfo>(season.SeasonStartDate, season.SeasonEndDate,
                                                                 season.SeasonMaintenanceEndDate));
}
