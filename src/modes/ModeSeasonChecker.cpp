#include "modes/ModeSeasonChecker.h"

#include <utility>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_Popup.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_Navigation.h"
#include "core/game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_TowerSeasonInfo.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_UserCheckDaily.h"

ModeSeasonChecker::ModeSeasonChecker(Data_WeeklySeasonInfo::Rule rule, Messages messages, std::string dialogKey)
    : _rule(rule), _messages(messages), _dialogKey(std::move(dialogKey))
{
}

void ModeSeasonChecker::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_Info_UserData, _messages.Switch, _messages.DateRequest,
                         _messages.MinutesRequest, _messages.MaintenanceRequest})
        AddListener(id);
}

void ModeSeasonChecker::Start()
{
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void ModeSeasonChecker::Update()
{
    // Real time: a paused or scaled game clock does not hold the tick back. The tick only
    // compares with the dates it has; a passed break shows as negative minutes until the next
    // request or focus recomputes them.
    _minCheck += engine::Time::UnscaledDeltaTime();
    if (_minCheck <= MinuteTick)
        return;
    int32_t minutes = 0;
    if (IsMaintenance())
        ShowMaintenance();
    else
        minutes = GetSeasonReminingMinute();
    SendMessage(_messages.Announcement, minutes);
    _minCheck = 0.0f;
}

void ModeSeasonChecker::OnApplicationFocus(bool hasFocus)
{
    MessageListener::OnApplicationFocus(hasFocus);
    if (!hasFocus)
        return;
    _minCheck = 0.0f;
    UpdateSeasonDate();
    SendMessage(_messages.Announcement, AnnouncedMinutes());
}

void ModeSeasonChecker::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Info_UserData)
    {
        _userData = data.As<Data_User>();
        UpdateSeasonDate();
    }
    else if (msgID == _messages.Switch)
    {
        if (const bool* check = data.As<bool>())
            _autoMaintenanceCheck = *check;
        ShowMaintenance();
    }
    else if (msgID == _messages.DateRequest)
    {
        UpdateSeasonDate();
        SendMessage(_messages.DateAnswer, DateAnswer());
    }
    else if (msgID == _messages.MinutesRequest)
        SendMessage(_messages.MinutesAnswer, GetSeasonReminingMinute());
    else if (msgID == _messages.MaintenanceRequest)
    {
        UpdateSeasonDate();
        SendMessage(_messages.MaintenanceAnswer, IsMaintenance());
    }
}

void ModeSeasonChecker::SetAutoMaintenanceCheck(bool check)
{
    _autoMaintenanceCheck = check;
    ShowMaintenance();
}

bool ModeSeasonChecker::IsMaintenance() const
{
    return _init && _season.IsMaintenance();
}

int32_t ModeSeasonChecker::GetSeasonReminingMinute() const
{
    return _season.SeasonReminingMinute();
}

int32_t ModeSeasonChecker::GetNewSeasonReminingMinute() const
{
    return _season.NewSeasonReminingMinute();
}

void ModeSeasonChecker::UpdateSeasonDate()
{
    if (_init && _season.SeasonMaintenanceEndDate >= engine::Time::LocalNow())
    {
        ShowMaintenance();
        return;
    }
    _season.UpdateDate(_rule);
    _init = true;
    ShowMaintenance();
    // The daily re-sync; its reply is the same however often it is asked.
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_UserCheckDaily>()));
}

void ModeSeasonChecker::ShowMaintenance()
{
    if (TutorialDataManager::Instance().IsTutorialPlay || !IsMaintenance() || !_autoMaintenanceCheck || _exitPopup)
        return;
    _exitPopup = true;
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceLock);
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText(_dialogKey);
    popup->YesText = texts.GetText("ui_ok");
    engine::Ref<ModeSeasonChecker> self = this;
    popup->CallBack = [self](bool, int32_t) {
        if (self)
            self->BeforeLeave();
        MessageManager::SendMessage(MessageID::Call_InputEvent_BackKey_ForceUnlock);
        MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Lobby);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
}

int32_t ModeSeasonChecker::AnnouncedMinutes() const
{
    return IsMaintenance() ? 0 : GetSeasonReminingMinute();
}

// The maze ---------------------------------------------------------------------------------

MazeSeasonChecker::MazeSeasonChecker()
    : ModeSeasonChecker(MazeRule,
                        {MessageID::Call_MazeSeason_EnableAutoMaintenanceCheck, MessageID::Request_MazeSeason_DateInfo,
                         MessageID::Response_MazeSeason_DateInfo, MessageID::Request_MazeSeason_RemainingMinute,
                         MessageID::Response_MazeSeason_RemainingMinute, MessageID::Request_MazeSeason_CheckMaintenance,
                         MessageID::Response_MazeSeason_CheckMaintenance, MessageID::Event_MazeSeason_UpdateRemainingMin},
                        "maze_repairing")
{
}

engine::Payload MazeSeasonChecker::DateAnswer() const
{
    return engine::Payload(FillDateAnswer<Msg_MazeSeasonDateInfo>());
}

void MazeSeasonChecker::BeforeLeave()
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_Phase);
    store.Remove(UIStateInfoManager::Key::Battle_MazeRevival_MonsterInfo);
}

// The tower --------------------------------------------------------------------------------

TowerSeasonChecker::TowerSeasonChecker()
    : ModeSeasonChecker(Data_TowerSeasonInfo::TowerRule,
                        {MessageID::Call_TowerSeason_EnableAutoMaintenanceCheck,
                         MessageID::Request_TowerSeason_DateInfo, MessageID::Response_TowerSeason_DateInfo,
                         MessageID::Request_TowerSeason_RemainingMinute,
                         MessageID::Response_TowerSeason_RemainingMinute,
                         MessageID::Request_TowerSeason_CheckMaintenance,
                         MessageID::Response_TowerSeason_CheckMaintenance,
                         MessageID::Event_TowerSeason_UpdateRemainingMin},
                        "areaoftower_repairing")
{
}

engine::Payload TowerSeasonChecker::DateAnswer() const
{
    return engine::Payload(FillDateAnswer<Msg_TowerSeasonDateInfo>());
}
