#include "guild/UIGuild_Ready.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "records/Msg_BattleStageReady.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "guild/UIGuild_Cooperative.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/ModelQueries.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Guild_raid_info.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"

namespace
{

using ID = MessageID;
using StateKey = UIStateInfoManager::Key;

std::shared_ptr<Data_GuildRaid> RaidOf(const std::shared_ptr<Msg_Send_GuildRaidInfo>& record)
{
    return record ? record->Guild_Raid_Data : nullptr;
}

std::shared_ptr<Data_Stage_GuildRaid> StageAt(const Data_GuildRaid& raid, int32_t index)
{
    const auto stages = raid.Stages();
    if (index < 0 || static_cast<size_t>(index) >= stages.size())
        return nullptr;
    return stages[static_cast<size_t>(index)];
}

bool Locked(const Data_GuildRaid& raid, const Table_Guild_raid_info& row)
{
    return raid.GuildRaid_Point < row.condition_count;
}

/// The player's free tries played today and paid guild-coin tries used.
std::pair<int32_t, int32_t> PlayCounts(const Data_GuildRaid& raid)
{
    const std::string me = Data_User::UserId();
    return {raid.GetFreeCountToID(me), raid.GetLimitTimeToID(me)};
}

} // namespace

namespace guild_raid
{

bool PaidWithGuildCoin(const Table_Guild_raid_info& row)
{
    return row.enter_item_id == 0;
}

std::shared_ptr<const Table_Guild_raid_info> RowOfLevel(const Data_GuildRaid& raid, int32_t level)
{
    if (level < 1 || static_cast<size_t>(level) > raid.RaidInfo.size())
        return nullptr;
    return raid.RaidInfo[static_cast<size_t>(level - 1)];
}

} // namespace guild_raid

// The enter button --------------------------------------------------------------------------------

void UIGuild_Ready_BattleStart::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    _readyRaidInfo = std::make_shared<BattleReadyData>();
}

void UIGuild_Ready_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Call_RaidStageInfo_Left,
                  ID::Event_Call_RaidStageInfo_Right, ID::Call_Tutorial_GuildRaid_ReadyEnterButton,
                  ID::Event_Net_UpdateGuildRaidData})
        AddListener(id);
}

void UIGuild_Ready_BattleStart::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const int32_t count = _raidData ? static_cast<int32_t>(_raidData->RaidInfo.size()) : 0;
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
    {
        auto record = data.As<Msg_Send_GuildRaidInfo>();
        if (!record)
            return;
        _readyRaidInfo->RaidData = record;
        _raidData = record->Guild_Raid_Data;
        _readyRaidInfo->totalClearCount = _raidData ? _raidData->GuildRaid_Point : 0;
        Draw();
        UIStateInfoManager& store = UIStateInfoManager::Instance();
        if (!store.ContainsKey(StateKey::GuildRaidStageAutoMove))
            return;
        // The stored index is read out of the payload: a typed view of the returned copy
        // would not outlive this statement.
        const engine::Payload stored = store.GetInfo(StateKey::GuildRaidStageIndex);
        if (const int32_t* index = stored.As<int32_t>())
        {
            SendMessageImmediate(ID::Call_RaidStageInfo_Index, *index);
            _readyRaidInfo->StageIndex = *index;
            Draw();
            OpenReady();
        }
        store.Remove(StateKey::GuildRaidStageAutoMove);
        store.Remove(StateKey::GuildRaidStageIndex);
        SendMessage(ID::Call_ChangeAction_Hide);
        break;
    }
    case ID::Event_Net_UpdateGuildRaidData:
        Draw();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        _readyRaidInfo->StageIndex = guild_raid::MoveLeft(_readyRaidInfo->StageIndex, count);
        Draw();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _readyRaidInfo->StageIndex = guild_raid::MoveRight(_readyRaidInfo->StageIndex, count);
        Draw();
        break;
    case ID::Call_Tutorial_GuildRaid_ReadyEnterButton:
        OpenReady();
        break;
    default:
        break;
    }
}

void UIGuild_Ready_BattleStart::Draw()
{
    if (!_raidData)
        return;
    const auto row = guild_raid::RowOfLevel(*_raidData, _readyRaidInfo->StageIndex + 1);
    kit::Show(DisableObj, row && Locked(*_raidData, *row));
    kit::SetText(Guild_PointText,
                      GameUtil::NumberToText(std::min(_raidData->GuildRaid_Point, MaxAppearPoint)) + "/" +
                          GameUtil::NumberToText(_raidData->GetGuildMaxPointFromTable()));
}

void UIGuild_Ready_BattleStart::OnClickImpl()
{
    if (!_raidData)
        return;
    const auto row = guild_raid::RowOfLevel(*_raidData, _readyRaidInfo->StageIndex + 1);
    if (!row)
        return;
    if (Locked(*_raidData, *row))
    {
        SendMessage(ID::Call_Popup_ShowToast,
                    kit::Format("ui_guildraid_limit_stage", row->condition_count));
        return;
    }
    OpenReady();
}

void UIGuild_Ready_BattleStart::OpenReady()
{
    SendMessage(ID::Call_UI_Push, std::string(ReadyName));
    SendMessage(ID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(ID::Event_Call_Guild_BattleReady,
                                                   engine::Payload(_readyRaidInfo)));
}

// A stage row -------------------------------------------------------------------------------------

void UIGuild_CoopReady_listItem::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(ID::Event_Select_Guild_RaidStage);
}

void UIGuild_CoopReady_listItem::UpdateInfo()
{
    _info = Data().As<RaidStageInfo>();
    if (!_info || !_info->Raid_StageData || !_info->Guild_Data)
        return;
    const Data_Stage_GuildRaid& stage = *_info->Raid_StageData;
    const Data_GuildRaid& raid = *_info->Guild_Data;
    if (Image_Portrait)
        ui_sprite::Apply(*Image_Portrait, ResourceLoad::GetCharacterPotraitImage(stage.Boss_Resource, 0));
    kit::SetText(TMP_StageName, guild_rules::Text(stage.NameKey));
    kit::SetText(TMP_GetPoint, GameUtil::NumberToText(stage.ClearPoint));
    kit::Show(Lock, raid.GuildRaid_Point < stage.Condition_count);
    kit::SetText(TMP_OpenCondition,
                      kit::Format("ui_guildraid_limit_stage", stage.Condition_count));
    kit::SetText(TMP_Cost, std::to_string(stage.NeedEnergy));

    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    const auto [plays, paid] = PlayCounts(raid);
    const bool free = setting.guild_raid_stage_free_try - plays >= 1;
    kit::Show(Free, free);
    kit::Show(Cost, !free);
    const auto row = guild_raid::RowOfLevel(raid, stage.Level);
    if (!free && row)
    {
        if (guild_raid::PaidWithGuildCoin(*row))
        {
            kit::SetText(TMP_Cost, "x " + GameUtil::NumberToText(stage.NeedEnergy));
            if (Slot_Cost)
                Slot_Cost->Set(ID_Currency::GuildCoin, 0, 0, false, false);
            kit::SetText(TMP_TicketCount, kit::Format("ui_guildraid_guildcoin_limit_num", paid,
                                                                   setting.guild_raid_stage_limit));
        }
        else
        {
            if (Slot_Cost)
                Slot_Cost->Set(ID_Currency::Item, row->enter_item_id, 0, false, false);
            kit::SetText(TMP_Cost, "x " + std::to_string(TicketCost));
            kit::SetText(TMP_TicketCount, "");
        }
    }
    kit::Show(Selected, _info->Selected);
}

void UIGuild_CoopReady_listItem::OnClickImpl()
{
    if (_info)
        SendMessage(ID::Event_Select_Guild_RaidStage, engine::Payload(_info));
}

void UIGuild_CoopReady_listItem::OnMessage(MessageID msgID, MessageListener* sender,
                                           const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Select_Guild_RaidStage || !_info || !_info->Raid_StageData)
        return;
    const auto chosen = data.As<RaidStageInfo>();
    if (!chosen || !chosen->Raid_StageData)
        return;
    _info->Selected = chosen->Raid_StageData->Level == _info->Raid_StageData->Level;
    kit::Show(Selected, _info->Selected);
}

// The stage list ----------------------------------------------------------------------------------

void UIGuild_BattleReady_Stage::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(ID::Event_Call_Guild_BattleReady);
}

void UIGuild_BattleReady_Stage::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
}

void UIGuild_BattleReady_Stage::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(std::move(userData));
}

void UIGuild_BattleReady_Stage::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Call_Guild_BattleReady)
        return;
    const auto ready = data.As<UIGuild_Ready_BattleStart::BattleReadyData>();
    if (!ready)
        return;
    Guild_Info = ready->RaidData;
    _selectIndex = ready->StageIndex;
    _totalClearCount = ready->totalClearCount;
    _listInfo.clear();
    const auto raid = RaidOf(Guild_Info);
    if (raid)
    {
        const auto stages = raid->Stages();
        for (size_t i = 0; i < stages.size(); ++i)
        {
            auto row = std::make_shared<UIGuild_CoopReady_listItem::RaidStageInfo>();
            row->Raid_StageData = stages[i];
            row->Guild_Data = raid;
            row->DataUser = Guild_Info->UserData;
            row->Selected = static_cast<int32_t>(i) == _selectIndex;
            _listInfo.push_back(std::move(row));
        }
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine,
        DataList(_listInfo.begin(), _listInfo.end()));
    SendMessage(ID::Request_GuildRaid_DateInfo);
    SendMessage(ID::Call_GuildRaid_EnableAutoMaintenanceCheck, true);
}

// The controller ----------------------------------------------------------------------------------

void UIGuild_ReadyBattleInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id :
         {ID::Event_Call_Guild_BattleReady, ID::Event_Select_Guild_RaidStage, ID::Event_Change_Team_Index,
          ID::Event_ReadyBattle_StartBattle, ID::Event_GuildRaid_StageStart, ID::Event_ChangeAction_Hidden})
        AddListener(id);
}

void UIGuild_ReadyBattleInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
}

void UIGuild_ReadyBattleInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Call_Guild_BattleReady:
        if (const auto ready = data.As<UIGuild_Ready_BattleStart::BattleReadyData>())
        {
            Msg_GuildraidInfo = ready->RaidData;
            const auto player = Msg_GuildraidInfo ? Msg_GuildraidInfo->UserData : nullptr;
            _curTeamIndex = player ? std::max(UIGuildCooperTeamInfo::RaidTeamIndex(*player), 0) : 0;
            const auto raid = RaidOf(Msg_GuildraidInfo);
            _stageInfo = raid ? StageAt(*raid, ready->StageIndex) : nullptr;
            if (!_stageInfo)
                engine::Log::Warning(
                    fmt::format("the raid ready screen opened on stage index {}, which the season "
                                "does not have",
                                ready->StageIndex));
            ShowStage(_curTeamIndex);
        }
        break;
    case ID::Event_Select_Guild_RaidStage:
        if (const auto row = data.As<UIGuild_CoopReady_listItem::RaidStageInfo>(); row && row->Raid_StageData)
        {
            _stageInfo = row->Raid_StageData;
            ShowStage(-1);
        }
        break;
    case ID::Event_Change_Team_Index:
        if (const int32_t* team = data.As<int32_t>())
            _curTeamIndex = *team;
        break;
    case ID::Event_ReadyBattle_StartBattle:
        OnStartBattle();
        break;
    case ID::Event_GuildRaid_StageStart:
        if (const int32_t* level = data.As<int32_t>())
            HandOver(*level);
        break;
    case ID::Event_ChangeAction_Hidden:
        ShowCompleteToast();
        break;
    default:
        break;
    }
}

void UIGuild_ReadyBattleInfo::ShowStage(int32_t teamIndex)
{
    const auto raid = RaidOf(Msg_GuildraidInfo);
    if (!BattleInfo || !raid || !_stageInfo)
        return;
    const auto [plays, paid] = PlayCounts(*raid);
    BattleInfo->GuildRaid_StageInfo(_stageInfo, Msg_GuildraidInfo->UserData, plays, paid, teamIndex);
}

void UIGuild_ReadyBattleInfo::OnStartBattle()
{
    const auto raid = RaidOf(Msg_GuildraidInfo);
    const auto player = Msg_GuildraidInfo ? Msg_GuildraidInfo->UserData : nullptr;
    if (!_stageInfo || !raid || !player)
        return;
    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    const auto [plays, paid] = PlayCounts(*raid);
    const int32_t level = _stageInfo->Level;
    if (plays < setting.guild_raid_stage_free_try)
    {
        StartTry(level, _curTeamIndex);
        return;
    }
    const auto row = guild_raid::RowOfLevel(*raid, level);
    if (!row)
        return;
    auto request = std::make_shared<UIGuild_UseRaidCoin::PopupInfo>();
    if (guild_raid::PaidWithGuildCoin(*row))
    {
        const int32_t price = row->enter_guild_coin;
        if (player->GuildCoin() < price)
        {
            SendMessageImmediate(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_limit_cost"));
            return;
        }
        if (paid >= setting.guild_raid_stage_limit)
        {
            SendMessageImmediate(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_guildcoin_limit"));
            return;
        }
        request->CurrentType = ID_Currency::GuildCoin;
        request->CurrentID = 0;
        request->CurrentCount = price;
    }
    else
    {
        if (player->GetItemCount(row->enter_item_id) < 1)
        {
            SendMessageImmediate(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_limit_cost"));
            return;
        }
        request->CurrentType = ID_Currency::Item;
        request->CurrentID = row->enter_item_id;
        request->CurrentCount = UIGuild_CoopReady_listItem::TicketCost;
    }
    request->CurrentLevel = level;
    request->CurrentTeamIndex = _curTeamIndex;
    SendMessage(ID::Call_UI_Push_Popup, std::string(UIGuild_UseRaidCoin::PopupName));
    SendMessage(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(
                                                  ID::Call_PopUp_GuildRaidUseCoin, engine::Payload(request)));
}

void UIGuild_ReadyBattleInfo::StartTry(int32_t level, int32_t teamIndex)
{
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, teamIndex);
    SendMessage(ID::Event_GuildRaid_StageStart, level);
    UIStateInfoManager::Instance().SetInfo(StateKey::GuildRaidStageIndex, level - 1);
}

void UIGuild_ReadyBattleInfo::HandOver(int32_t level)
{
    const auto player = Msg_GuildraidInfo ? Msg_GuildraidInfo->UserData : nullptr;
    const int32_t teamIndex = player ? UIGuildCooperTeamInfo::RaidTeamIndex(*player) : -1;
    const auto team = player && teamIndex >= 0 ? player->GetTeamByIndex(teamIndex) : nullptr;
    if (team)
        team->PlayReady();
    std::shared_ptr<Data_Stage_GuildRaid> stage;
    const ModelQueries::GuildRaidCallback onRaid = [&stage, level](std::shared_ptr<Data_GuildRaid> raid)
    {
        if (raid)
            stage = raid->GetStage(level);
    };
    SendMessageImmediate(ID::Get_GuildRiad_Data, engine::Payload::Callback(onRaid));
    if (!stage || !team)
    {
        // The start locked the input: without a stage or a team to fight with it is given back.
        engine::Log::Error(fmt::format("guild raid start: {} for level {}; the start is given up",
                                       stage ? "no team" : "no raid stage", level));
        SendMessage(ID::Call_InputEvent_Unlock);
        SendMessage(ID::Call_Popup_ShowToast, guild_rules::Text("ui_game_error"));
        return;
    }
    auto ready = std::make_shared<Msg_BattleStageReady>();
    ready->AllyTeamData = team;
    ready->StageData = stage;
    ready->UserData = player;
    SendMessage(
        ID::Call_Scene_MesssageAfterLoad,
        std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart, engine::Payload(std::move(ready))));
    SendMessage(ID::Call_Scene_Load, TutorialDataManager::Instance().IsTutorialPlay
                                         ? SceneName::BattleTutorialScene
                                         : SceneName::BattleStageScene);
}

void UIGuild_ReadyBattleInfo::ShowCompleteToast()
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    if (!store.ContainsKey(StateKey::GuildRaidStageComplete))
        return;
    const auto raid = RaidOf(Msg_GuildraidInfo);
    const auto row = raid && _stageInfo ? guild_raid::RowOfLevel(*raid, _stageInfo->StageID) : nullptr;
    if (row)
        SendMessage(ID::Call_Popup_ShowToast, kit::Format("ui_guildraid_ticket_donate_point",
                                                                  GameUtil::NumberToText(row->clear_pt)));
    store.Remove(StateKey::GuildRaidStageComplete);
}

// The cost popup ----------------------------------------------------------------------------------

void UIGuild_UseRaidCoin::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIGuild_UseRaidCoin> self = this;
    if (YesButton)
        YesButton->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickYes();
            });
    if (NoButton)
        NoButton->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickNo();
            });
}

void UIGuild_UseRaidCoin::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PopUp_GuildRaidUseCoin);
}

void UIGuild_UseRaidCoin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_PopUp_GuildRaidUseCoin)
        return;
    const auto info = data.As<PopupInfo>();
    if (!info)
        return;
    kit::SetText(Title, guild_rules::Text("ui_information"));
    kit::SetText(Text, kit::Format("ui_guildraid_cost_enter", info->CurrentCount));
    kit::SetText(YesText, guild_rules::Text("ui_ok"));
    kit::SetText(NoText, guild_rules::Text("ui_cancel"));
    if (ItemSlot)
        ItemSlot->Set(info->CurrentType, info->CurrentID, 0, false, false);
    kit::SetText(Value, std::to_string(info->CurrentCount));
    _curLevel = info->CurrentLevel;
    _curTeamIndex = info->CurrentTeamIndex;
}

void UIGuild_UseRaidCoin::OnClickYes()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, _curTeamIndex);
    SendMessage(ID::Event_GuildRaid_StageStart, _curLevel);
    UIStateInfoManager::Instance().SetInfo(StateKey::GuildRaidStageIndex, _curLevel - 1);
}

void UIGuild_UseRaidCoin::OnClickNo()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessageImmediate(ID::Call_UI_Pop);
}

// The second cost panel ---------------------------------------------------------------------------

void UIGuild_RaidUseCoin::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIGuild_RaidUseCoin> self = this;
    if (Button_OK)
        Button_OK->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickOK();
            });
}

void UIGuild_RaidUseCoin::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Use_GuildRaidCoin);
}

void UIGuild_RaidUseCoin::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Use_GuildRaidCoin)
        return;
    _info = data.As<UseCoinInfo>();
    if (!_info || !_info->Table_Raid_info)
        return;
    const Table_Guild_raid_info& row = *_info->Table_Raid_info;
    if (!guild_raid::PaidWithGuildCoin(row))
    {
        if (ItemSlot && (row.enter_item_id == 10005 || row.enter_item_id == 10006))
            ItemSlot->Set(ID_Currency::Item, row.enter_item_id, 0, false, false);
        const int32_t owned = _info->UserData ? _info->UserData->GetItemCount(row.enter_item_id) : 0;
        kit::SetText(TMP_Count, GameUtil::NumberToText(owned));
    }
    else
    {
        if (ItemSlot)
            ItemSlot->Set(ID_Currency::GuildCoin, 0, 0, false, false);
        kit::SetText(TMP_Count, GameUtil::NumberToText(row.enter_guild_coin));
    }
}

void UIGuild_RaidUseCoin::OnClickOK()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info || !_info->Table_Raid_info)
        return;
    const Table_Guild_raid_info& row = *_info->Table_Raid_info;
    const auto& player = _info->UserData;
    const bool canPay =
        player && (guild_raid::PaidWithGuildCoin(row) ? player->GuildCoin() >= row.enter_guild_coin
                                                      : player->GetItemCount(row.enter_item_id) > 0);
    if (!canPay)
    {
        SendMessage(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_limit_cost"));
        return;
    }
    if (_info->CallBack)
        _info->CallBack();
}
