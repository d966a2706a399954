/*
 * Builds the list of request stages, keeps the selection and starts the chosen stage. The entries
 * are built once the guild is known and rebuilt when new user data comes in. A start runs from
 * OnClickStart to SendStart, directly while free plays last and otherwise through the coin popup's
 * callback. _stageReady blocks a second start in between, until a start error or the popup's
 * closing clears it.
 */
#include "guild/UIGuildRequest_List.h"

#include <algorithm>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_StageStart.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Guild_request_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "guild/UIGuildRequest_List_Item.h"
#include "guild/UIUseGuildCoin_Popup.h"

// With 3 free plays a day, 1 play leaves 2, and 5 plays leave 0 rather than -2.
int32_t UIGuildRequest_List::FreePlaysLeft(const Data_User& userData)
{
    return std::max(0, GameDefine::Instance().ServerSetting.guild_stage_free_play -
                           userData.DailyPlayGuildStage());
}

void UIGuildRequest_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Guild_Request_Enter);
    AddListener(MessageID::Event_Guild_Request_Index);
    AddListener(MessageID::Event_Select_Guild_Request);
    AddListener(MessageID::Event_Change_Team_Index);
    AddListener(MessageID::Event_ReadyBattle_StartBattle);
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Event_UI_Hide);
}

void UIGuildRequest_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    // The last played team is taken over once only; later updates of the user would otherwise undo
    // a choice made through Event_Change_Team_Index.
    if (_userData && !_teamSet)
    {
        _curTeamIndex = _userData->LastPlayedTeamIndex();
        _teamSet = true;
    }
    ShowCount();
    if (_dataGuild)
    {
        SetEntries();
        ShowSelected();
    }
}

void UIGuildRequest_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    // Uses _userData as the base class has left it, and repeats the whole redraw, since the count,
    // the free marks and the cost all depend on the user.
    SetUserData(_userData);
}

void UIGuildRequest_List::ShowCount()
{
    if (!TMP_Count || !_userData)
        return;
    TMP_Count->SetText(kit::Format("ui_daily_entercount", FreePlaysLeft(*_userData),
                                           GameDefine::Instance().ServerSetting.guild_stage_free_play));
}

void UIGuildRequest_List::SetEntries()
{
    _listInfo.clear();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_request_info>();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        // A row whose stage is not in the stage table is left out.
        if (!Table_Manager::Instance().GetData<Table_Stage>(row->stage_id))
            continue;
        auto info = std::make_shared<UIGuildRequest_List_Item::RequestInfo>();
        // Taken from the table position and not from the size of _listInfo: with the second of
        // four rows left out, the entries carry 0, 2 and 3.
        info->Index = static_cast<int32_t>(i);
        info->Table_Request = row;
        info->DataGuild = _dataGuild;
        info->DataUser = _userData;
        info->DataStage = std::make_shared<Data_Stage>(row->stage_id, "", 0);
        info->Selected = info->Index == _curIndex;
        _listInfo.push_back(std::move(info));
    }
    Reset();
    Set(192.0f, -61.0f, 0.0f, 110.0f, 1, DataList(_listInfo.begin(), _listInfo.end()));
}

// Null when the list is empty or the selected position belongs to a row that was left out; callers
// have to test for it.
std::shared_ptr<UIGuildRequest_List_Item::RequestInfo> UIGuildRequest_List::SelectedEntry() const
{
    for (const auto& entry : _listInfo)
        if (entry->Index == _curIndex)
            return entry;
    return nullptr;
}

void UIGuildRequest_List::ShowSelected()
{
    const auto entry = SelectedEntry();
    // Without an entry the panel keeps the stage it showed before.
    if (!ReadyBattle || !entry)
        return;
    // The start is free while the day's free plays last; then it shows the guild coins the
    // coin popup will ask.
    const int32_t cost = _userData && FreePlaysLeft(*_userData) == 0 && entry->Table_Request
                             ? entry->Table_Request->cost_guild_coin
                             : 0;
    // With 3 of 3 free plays used and a price of 50 the cost is 50; with 2 used it is 0.
    ReadyBattle->SetActivePoint(cost, cost);
    ReadyBattle->SetCostCurrency(ID_Currency::GuildCoin, 0);
    ReadyBattle->SetStageInfo(entry->DataStage, nullptr, true);
}

void UIGuildRequest_List::Select(int32_t index)
{
    // The index is stored even when no entry carries it; then no row is marked and the panel stays
    // as it was.
    _curIndex = index;
    for (const auto& entry : _listInfo)
        entry->Selected = entry->Index == _curIndex;
    UpdateInfos();
    ShowSelected();
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Battle_GuildRequestIndex, _curIndex);
}

void UIGuildRequest_List::SendStart(const std::shared_ptr<Data_Stage>& stage)
{
    GameAnalyticsManager::Instance().GameStartType = GameAnalyticsManager::ResourceItemID::GuildRequestGame;
    auto packet = std::make_shared<Network::Packet_StageStart>(stage->StageID);
    packet->RequestData()->team_index = _curTeamIndex;
    SendMessage(MessageID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(std::move(packet)));
}

void UIGuildRequest_List::OnClickStart()
{
    if (_stageReady || !_userData)
        return;
    const auto entry = SelectedEntry();
    if (!entry || !entry->Table_Request)
        return;
    _stageReady = true;
    // Without the player's own model of the stage the entry's display stage starts it: the
    // start needs only the id.
    std::shared_ptr<Data_Stage> stage = _userData->GetStageData(entry->Table_Request->stage_id);
    if (!stage)
        stage = entry->DataStage;
    const auto row = entry->Table_Request;
    const int32_t plays = _userData->DailyPlayGuildStage();
    const int32_t free = GameDefine::Instance().ServerSetting.guild_stage_free_play;
    // At a price of 50, 49 coins end here with a toast and 50 go on to the popup. Leaving before
    // the input lock and clearing _stageReady lets the player try again at once.
    if (plays >= free && _userData->GuildCoin() < row->cost_guild_coin)
    {
        _stageReady = false;
        SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("msg_popup_guildcoin_leak"));
        return;
    }
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    if (plays < free)
    {
        SendStart(stage);
        return;
    }
    auto info = std::make_shared<UIUseGuildCoin_Popup::UseCoinInfo>();
    info->Table_Request = row;
    info->DataStage = stage;
    // The callback may run after this list is gone, so it tests the Ref before it starts; the
    // stage is kept alive by the callback itself.
    engine::Ref<UIGuildRequest_List> self = this;
    info->CallBack = [self, stage]
    {
        if (self)
            self->SendStart(stage);
    };
    // The popup is pushed first, so that the message after it finds a receiver for the coin info.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIUseGuildCoin_Popup::PopupName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Use_GuildCoin, engine::Payload(info)));
}

void UIGuildRequest_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Guild_Request_Enter:
        if (auto guild = data.As<Data_Guild>())
        {
            _dataGuild = guild;
            SetEntries();
            ShowSelected();
        }
        break;
    case MessageID::Event_Guild_Request_Index:
    case MessageID::Event_Select_Guild_Request:
        // Neither event is checked against the guild level here; the row's own tap handler keeps
        // locked stages out.
        if (const int32_t* index = data.As<int32_t>())
            Select(*index);
        break;
    case MessageID::Event_Change_Team_Index:
        if (const int32_t* team = data.As<int32_t>())
            _curTeamIndex = *team;
        break;
    case MessageID::Event_ReadyBattle_StartBattle:
        OnClickStart();
        break;
    case MessageID::Response_Net_Error:
        // Errors of other packets must not free a start that is still pending.
        if (auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::StageStart)
            _stageReady = false;
        break;
    case MessageID::Event_UI_Hide:
        if (const std::string* name = data.As<std::string>();
            name && *name == UIUseGuildCoin_Popup::PopupName)
            _stageReady = false;
        break;
    default:
        break;
    }
}
