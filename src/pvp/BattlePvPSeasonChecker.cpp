#include "pvp/BattlePvPSeasonChecker.h"

#include <algorithm>
#include <chrono>

#include "battle/records/Msg_BattleResultInfo.h"
#include "core/Msg_Popup.h"
#include "core/Type_Navigation.h"
#include "core/game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_User.h"
#include "model/ModelTime.h"
#include "model/TutorialDataManager.h"

namespace
{

/// Whole minutes from `now` to `end`, rounded up. The span is taken in milliseconds of each
/// side's epoch count and kept within a century, so that a date the season never set (the
/// earliest time point) gives a large negative value instead of overflowing.
int32_t CeilMinutesBetween(GameDefine::DateTime now, GameDefine::DateTime end)
{
    using std::chrono::milliseconds;
    constexpr milliseconds Century = std::chrono::hours(24 * 365 * 100);
    const milliseconds span = std::chrono::duration_cast<milliseconds>(end.time_since_epoch()) -
                              std::chrono::duration_cast<milliseconds>(now.time_since_epoch());
    return ModelTime::CeilMinutes(std::clamp(span, -Century, Century));
}

} // namespace

void BattlePvPSeasonChecker::AwakeImpl()
{
    MessageListener::AwakeImpl();
}

void BattlePvPSeasonChecker::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_Info_UserData, MessageID::Call_BattlePvP_EnableAutoMaintenanceCheck,
                         MessageID::Request_BattlePvP_DateInfo, MessageID::Request_BattlePvP_RemainingMinute,
                         MessageID::Request_BattlePvP_CheckMaintenance})
        AddListener(id);
}

void BattlePvPSeasonChecker::Start()
{
    // The user-state service answers at once, so the model is here from this frame on.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void BattlePvPSeasonChecker::Update()
{
    // Real time: a paused or scaled game clock does not hold the tick back.
    _minCheck += engine::Time::UnscaledDeltaTime();
    if (_minCheck <= MinuteTick)
        return;
    int32_t minutes = 0;
    if (IsMaintenance())
        ShowMaintenance(false);
    else
        minutes = GetSeasonReminingMinute();
    SendMessage(MessageID::Event_BattlePvP_UpdateRemainingMin, minutes);
    _minCheck = 0.0f;
}

void BattlePvPSeasonChecker::OnApplicationFocus(bool hasFocus)
{
    MessageListener::OnApplicationFocus(hasFocus);
    if (!hasFocus)
        return;
    _minCheck = 0.0f;
    UpdateSeasonDate();
    SendMessage(MessageID::Event_BattlePvP_UpdateRemainingMin, AnnouncedMinutes());
}

void BattlePvPSeasonChecker::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Info_UserData:
        _userData = data.As<Data_User>();
        UpdateSeasonDate();
        break;
    case MessageID::Call_BattlePvP_EnableAutoMaintenanceCheck:
        if (const bool* check = data.As<bool>())
            _autoMaintenanceCheck = *check;
        ShowMaintenance(false);
        break;
    case MessageID::Request_BattlePvP_DateInfo:
    {
        if (!_userData || !_userData->PvPSeasonInfo())
            break;
        UpdateSeasonDate();
        const auto& season = *_userData->PvPSeasonInfo();
        auto info = std::make_shared<Msg_BattlePvPDateInfo>();
        info->SeasonStartDate = season.SeasonStartDate;
        info->SeasonEndDate = season.SeasonEndDate;
        info->SeasonMaintenanceEndDate = season.SeasonMaintenanceEndDate;
        info->IsMaintenance = IsMaintenance();
        info->SeasonReminingMinute = info->IsMaintenance ? 0 : GetSeasonReminingMinute();
        info->MaintenanceReminingMinute = GetNewSeasonReminingMinute();
        SendMessage(MessageID::Response_BattlePvP_DateInfo, engine::Payload(info));
        break;
    }
    case MessageID::Request_BattlePvP_RemainingMinute:
        SendMessage(MessageID::Response_BattlePvP_RemainingMinute, GetSeasonReminingMinute());
        break;
    case MessageID::Request_BattlePvP_CheckMaintenance:
        UpdateSeasonDate();
        SendMessage(MessageID::Response_BattlePvP_CheckMaintenance, IsMaintenance());
        break;
    default:
        break;
    }
}

void BattlePvPSeasonChecker::SetAutoMaintenanceCheck(bool check)
{
    _autoMaintenanceCheck = check;
    ShowMaintenance(false);
}

bool BattlePvPSeasonChecker::IsMaintenance() const
{
    return _userData && _userData->PvPSeasonInfo() && _userData->PvPSeasonInfo()->IsMaintenance();
}

int32_t BattlePvPSeasonChecker::GetSeasonReminingMinute() const
{
    if (!_userData || !_userData->PvPSeasonInfo())
        return -1;
    return CeilMinutesBetween(engine::Time::LocalNow(), _userData->PvPSeasonInfo()->SeasonEndDate);
}

int32_t BattlePvPSeasonChecker::GetNewSeasonReminingMinute() const
{
    if (!_userData || !_userData->PvPSeasonInfo())
        return -1;
    return CeilMinutesBetween(engine::Time::LocalNow(), _userData->PvPSeasonInfo()->SeasonMaintenanceEndDate);
}

void BattlePvPSeasonChecker::UpdateSeasonDate()
{
    if (!_userData || !_userData->PvPSeasonInfo())
        return;
    _userData->PvPSeasonInfo()->UpdateInfo();
    ShowMaintenance(false);
}

void BattlePvPSeasonChecker::ShowMaintenance(bool force)
{
    if (TutorialDataManager::Instance().IsTutorialPlay || !IsMaintenance())
        return;
    if ((!_autoMaintenanceCheck && !force) || _exitPopup)
        return;
    _exitPopup = true;
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceLock);
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("arena_1vs1_ui_season_end_expl");
    popup->YesText = texts.GetText("ui_ok");
    popup->CallBack = [](bool, int32_t) {
        MessageManager::SendMessage(MessageID::Call_InputEvent_BackKey_ForceUnlock);
        MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Lobby);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
}

int32_t BattlePvPSeasonChecker::AnnouncedMinutes()
{
    return IsMaintenance() ? 0 : GetSeasonReminingMinute();
}
