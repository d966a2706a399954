#include "pvp/BattlePvPSeasonChecker.h"

#include <algorithm>

#include "battle/records/Msg_BattleResultInfo.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "model/ModelTime.h"

namespace
{

/// Whole minutes, rounded up, from `now` until `end`; 0 once `end` has passed. A date the
/// season has not set is the earliest time point, which a subtraction would overflow.
template <typename TimePoint> int32_t MinutesUntil(TimePoint end, TimePoint now)
{
    return end <= now ? 0 : std::max(0, ModelTime::CeilMinutes(end - now));
}

/// The season state of the model at the device's now.
std::shared_ptr<Msg_BattlePvPDateInfo> DateInfo(Data_PvPSeasonInfo& season)
{
    auto info = std::make_shared<Msg_BattlePvPDateInfo>();
    season.UpdateInfo();
    const auto now = engine::Time::LocalNow();
    info->IsMaintenance = season.IsMaintenance();
    info->SeasonStartDate = season.SeasonStartDate;
    info->SeasonEndDate = season.SeasonEndDate;
    info->SeasonMaintenanceEndDate = season.SeasonMaintenanceEndDate;
    info->SeasonReminingMinute = info->IsMaintenance ? 0 : MinutesUntil(season.SeasonEndDate, now);
    info->MaintenanceReminingMinute = info->IsMaintenance ? MinutesUntil(season.SeasonMaintenanceEndDate, now) : 0;
    return info;
}

} // namespace

void BattlePvPSeasonChecker::AwakeImpl()
{
    UIBase::AwakeImpl();
    StartRoutine(MinuteTickRoutine());
}

engine::Routine BattlePvPSeasonChecker::MinuteTickRoutine()
{
    while (true)
    {
        co_await engine::WaitRealSeconds(MinuteTick);
        SendRemainingMinutes();
    }
}

void BattlePvPSeasonChecker::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Request_BattlePvP_DateInfo);
}

void BattlePvPSeasonChecker::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Request_BattlePvP_DateInfo || !_userData || !_userData->PvPSeasonInfo())
        return;
    SendMessage(MessageID::Response_BattlePvP_DateInfo, DateInfo(*_userData->PvPSeasonInfo()));
}

void BattlePvPSeasonChecker::OnApplicationFocus(bool hasFocus)
{
    UIBase::OnApplicationFocus(hasFocus);
    if (hasFocus)
        SendRemainingMinutes();
}

void BattlePvPSeasonChecker::SendRemainingMinutes()
{
    if (!_userData || !_userData->PvPSeasonInfo())
        return;
    SendMessage(MessageID::Event_BattlePvP_UpdateRemainingMin, DateInfo(*_userData->PvPSeasonInfo())->SeasonReminingMinute);
}
