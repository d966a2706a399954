#include "modes/UIWorldWindow.h"

#include <ctime>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "model/WorldLock.h"
#include "ui/kit/Helpers.h"
#include "modes/ModesUi.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_WorldSearchComplete.h"
#include "resources/ResourceLoad.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_Window.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"

namespace
{

using modes_ui::IsPacket;
using kit::SetText;
using kit::Show;

const Table_Manager& Tables()
{
    return Table_Manager::Instance();
}

/// Pushes the stage list and, once it is on the stack, opens it on `worldID`.
void OpenStageList(MessageListener& sender, int32_t worldID,
                   const std::shared_ptr<GameEventRecord>& eventInfo)
{
    auto info = std::make_shared<UIStage_List::WorldInfo>();
    info->WorldID = worldID;
    info->EventInfo = eventInfo;
    sender.SendMessage(MessageID::Call_UI_Push, std::string(UIStage_Window::WindowName));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, info));
}

void PlayButtonSound(MessageListener& sender)
{
    sender.SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
}

/// The server's zone: the one its last settings reply wrote, else the device's.
std::chrono::seconds ServerZone()
{
    return ModelTime::WrittenOffset(GameDefine::Instance().ServerSetting.server_date)
        .value_or(engine::Time::LocalOffset());
}

/// A date-time in the general short pattern, month/day/year hours:minutes.
std::string ShortDateTime(std::chrono::system_clock::time_point at)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm fields{};
    gmtime_r(&t, &fields);
    char text[32] = {};
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M", &fields);
    return text;
}

} // namespace

// The window ---------------------------------------------------------------------------------

void UIWorldWindow::Start()
{
    SendMessage(MessageID::Call_ChangeAction_Hide);
    SendMessage(MessageID::Request_GameEvent_List);
}

void WorldEventRecord::Take(const engine::Payload& list)
{
    const auto events = list.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    for (const auto& event : *events)
        if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && event.IsActive())
        {
            _record = std::make_shared<GameEventRecord>(event.EventInfo);
            return;
        }
}

// Search cards and tabs -----------------------------------------------------------------------

void UIWorld_TabControl::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_World_Tab_Change);
}

void UIWorld_TabControl::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_World_Tab_Change)
        if (const bool* adventure = data.As<bool>())
            ShowTab(*adventure);
}

void UIWorld_TabControl::ShowTab(bool adventure)
{
    Show(Stage, adventure);
    Show(AdventureGroup, adventure);
    Show(Search, !adventure);
    Show(SearchGroup, !adventure);
    if (!adventure)
        FillSites();
    SendMessage(MessageID::Call_Help_Index_Change, adventure ? 2 : 20);
    SendMessage(MessageID::Call_WindowBackButton_ChangeTextKey,
                std::string(adventure ? "ui_battle" : "ui_search"));
}

void UIWorld_TabControl::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Refresh();
}

void UIWorld_TabControl::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Refresh();
}

void UIWorld_TabControl::Refresh()
{
    FillSites();
    const int32_t limit = GameDefine::Instance().ServerSetting.world_daily_limit;
    const auto& activity = _userData ? _userData->ActivityInfo() : nullptr;
    const int32_t done = activity ? activity->daily_world_count : 0;
    SetText(TMP_SearchCount, kit::Format("ui_search_count", limit - done, limit));
}

void UIWorld_TabControl::FillSites()
{
    size_t k = 0;
    for (const auto& row : Tables().GetDataList<Table_World>())
    {
        if (k >= Sites.size())
            break;
        if (row->id > 99)
            continue;
        if (const auto& card = Sites[k])
        {
            card->GameObject().SetActive(true);
            card->SetSearchInfo({_userData, _userData ? _userData->GetWorldData(row->id) : nullptr, row});
        }
        ++k;
    }
    for (; k < Sites.size(); ++k)
        if (Sites[k])
            Sites[k]->GameObject().SetActive(false);
}

// Sites ----------------------------------------------------------------------------------------

void UIWorld_Site::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_ChangeAction_Showed, MessageID::Call_Tutorial_EnterSite,
                         MessageID::Response_GameEvent_List, MessageID::Response_Net_Packet})
        AddListener(id);
}

void UIWorld_Site::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_ChangeAction_Showed:
        if (!_moveReady)
            break;
        _moveReady = false;
        OpenStageList(*this, SiteID, _eventInfo.Record());
        break;
    case MessageID::Call_Tutorial_EnterSite:
        if (data.ValueOr(0) == SiteID)
            EnterStage();
        break;
    case MessageID::Response_GameEvent_List:
        _eventInfo.Take(data);
        break;
    case MessageID::Response_Net_Packet:
        if (IsPacket(data, Network::PacketID::WorldSearchComplete))
            ShowPercent();
        break;
    default:
        break;
    }
}

void UIWorld_Site::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Refresh();
}

void UIWorld_Site::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Refresh();
}

void UIWorld_Site::Refresh()
{
    if (!_userData)
        return;
    _world = Tables().GetData<Table_World>(SiteID);
    if (!_world)
    {
        GameObject().SetActive(false);
        return;
    }
    _worldData = _userData->GetWorldData(SiteID);
    for (const auto& level : Level)
        SetText(level, std::to_string(_world->local_enter_level));
    const std::string name =
        std::to_string(_world->id) + ". " + kit::Text(_world->local_name);
    for (const auto& text : Name)
        SetText(text, name);

    _locked = IsWorldLocked(_userData.get(), *_world);
    Show(Disable, _locked);
    Show(Enable, !_locked);
    if (EnterButton)
        EnterButton->SetButtonEnable(!_locked);

    if (Mark)
    {
        const int32_t mark = _world->local_affiliation - 1;
        const bool shown = mark >= 0 && mark < static_cast<int32_t>(AffiliationMark.size());
        Mark->SetEnabled(shown);
        // The faction marks live in the icon bundle: the entries name them there.
        if (shown)
            ui_sprite::Apply(*Mark, ResourceLoad::GetIcon(AffiliationMark[static_cast<size_t>(mark)]));
    }
    const auto icon = ResourceLoad::GetIcon(_world->local_image);
    for (const auto& image : {EnableSiteIcon, DisableSiteIcon})
        if (image)
            ui_sprite::Apply(*image, icon);
    ShowPercent();
}

void UIWorld_Site::ShowPercent()
{
    if (_worldData)
        SetText(SearchPercent, std::to_string(_worldData->Progress()) + "%");
}

void UIWorld_Site::EnterStage()
{
    _moveReady = true;
    SendMessage(MessageID::Call_ChangeAction_Show);
}

void UIWorld_Site::OnClickLock()
{
    PlayButtonSound(*this);
    if (_world)
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Text(_world->limit_string));
}

// The event world ------------------------------------------------------------------------------

void UIWorld_Button_EventDungeon::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Show(Window, false);
}

void UIWorld_Button_EventDungeon::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_ChangeAction_Showed,
                         MessageID::Response_GameEvent_List})
        AddListener(id);
}

void UIWorld_Button_EventDungeon::Start()
{
    Show(Window, false);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::make_shared<Network::Packet_GameContens>()));
}

bool UIWorld_Button_EventDungeon::InPeriod() const
{
    const DateTime now = GameUtil::GetServerTime();
    return now >= OpenTime && now < CloseTime;
}

void UIWorld_Button_EventDungeon::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
    {
        const auto contents = data.As<Network::Packet_GameContens>();
        if (!contents || !contents->ResponseData() || !contents->ResponseData()->event_stage)
            break;
        const auto& stage = *contents->ResponseData()->event_stage;
        // Both dates onto the server's clock, the one the server-time estimate runs on.
        const auto open = ModelTime::ParseToOffset(stage.from, ServerZone());
        const auto close = ModelTime::ParseToOffset(stage.until, ServerZone());
        if (!open || !close)
            break;
        OpenTime = *open;
        CloseTime = *close;
        if (InPeriod())
            Show(Window, true);
        break;
    }
    case MessageID::Event_ChangeAction_Showed:
        if (!_moveReady)
            break;
        _moveReady = false;
        OpenStageList(*this, UIWorld_TabControl::Event, _eventInfo.Record());
        break;
    case MessageID::Response_GameEvent_List:
        _eventInfo.Take(data);
        break;
    default:
        break;
    }
}

void UIWorld_Button_EventDungeon::OnClickImpl()
{
    if (InPeriod())
    {
        _moveReady = true;
        SendMessage(MessageID::Call_ChangeAction_NewYearShow);
        return;
    }
    SendMessage(MessageID::Call_Popup_ShowToast,
                kit::Format("popup_msg_eventworld_limit", ShortDateTime(CloseTime)));
}

// Tower and maze -------------------------------------------------------------------------------

void UIWorld_Button_Season::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(_mode.Answer);
    AddListener(_mode.Minutes);
}

void UIWorld_Button_Season::OnEnable()
{
    UIButtonBase::OnEnable();
    if (_asked)
        return;
    _asked = true;
    SendMessage(_mode.Request);
}

void UIWorld_Button_Season::OnClickImpl()
{
    _buttonClick = true;
    SendMessage(_mode.Request);
}

void UIWorld_Button_Season::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == _mode.Minutes)
    {
        if (const int32_t* minutes = data.As<int32_t>())
        {
            _maintenance = *minutes == 0;
            ShowClose();
        }
        return;
    }
    if (msgID != _mode.Answer)
        return;
    if (const auto maze = data.As<Msg_MazeSeasonDateInfo>())
        OnAnswer(maze->IsMaintenance, maze->MaintenanceReminingMinute);
    else if (const auto tower = data.As<Msg_TowerSeasonDateInfo>())
        OnAnswer(tower->IsMaintenance, tower->MaintenanceReminingMinute);
}

void UIWorld_Button_Season::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    // A mode without a contents-open row has no condition to show: its button stays as it is.
    const bool gated =
        Table_Manager::Instance().GetData<Table_Contents_open_info>(static_cast<int32_t>(_mode.Content)) != nullptr;
    _notOpen = userData != nullptr && gated && !userData->IsEnableContents(_mode.Content);
    ShowClose();
}

void UIWorld_Button_Season::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIWorld_Button_Season::ShowClose() { Show(Close, _maintenance || _notOpen); }

void UIWorld_Button_Season::OnAnswer(bool maintenance, int32_t minutesToNext)
{
    _maintenance = maintenance;
    ShowClose();
    if (!_buttonClick)
        return;
    if (maintenance)
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Format(_mode.StartKey, minutesToNext));
    else
        SendMessage(MessageID::Call_Navigation_Goto, static_cast<Type_Navigation>(_mode.Target));
    _buttonClick = false;
}
