/*
 * Turns opening, row and start messages into a chosen stage and a started raid battle. Opening the
 * screen stores the raid record, stage and team; a row click swaps the stage, and a start request
 * reads them all. A free try goes straight to StartTry, whose start message comes back to this
 * same class and runs HandOver, while a paid try leaves through the cost popup. HandOver takes the
 * team from the saved choice and the stage from the model again, not from the members, so the team
 * must be saved before the start message goes out.
 */
#include "guild/UIGuild_ReadyBattleInfo.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "records/Msg_BattleStageReady.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "guild/UIGuildCooperTeamInfo.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_User.h"
#include "model/ModelQueries.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "stage/UICommonSDReadyBattle.h"
#include "guild/UIGuild_Ready_BattleStart.h"
#include "guild/UIGuild_CoopReady_listItem.h"
#include "guild/UIGuild_UseRaidCoin.h"
#include "guild/UIGuild_ReadyParts.h"
#include "guild/UIGuild_Ready.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Guild_raid_info.h"
#include "core/SceneName.h"

using guild_raid::ID;
using guild_raid::StateKey;
using guild_raid::RaidOf;
using guild_raid::PlayCounts;

namespace
{
// Stage indexes count from 0; a negative index or one past the end gives null, so index 4 of four
// stages is refused.
std::shared_ptr<Data_Stage_GuildRaid> StageAt(const Data_GuildRaid& raid, int32_t index)
{
    const auto stages = raid.Stages();
    if (index < 0 || static_cast<size_t>(index) >= stages.size())
        return nullptr;
    return stages[static_cast<size_t>(index)];
}
} // namespace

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
            // A negative index from RaidTeamIndex, or a missing player, falls back to team 0, so a
            // start has an index to save.
            _curTeamIndex = player ? std::max(UIGuildCooperTeamInfo::RaidTeamIndex(*player), 0) : 0;
            const auto raid = RaidOf(Msg_GuildraidInfo);
            _stageInfo = raid ? StageAt(*raid, ready->StageIndex) : nullptr;
            if (!_stageInfo)
                engine::Log::Warning(
                    fmt::format("the raid ready screen opened on stage index {}, which the season "
                                "does not have",
                                ready->StageIndex));
            // Without a stage this returns early and the panel is not given anything new to show.
            ShowStage(_curTeamIndex);
        }
        break;
    case ID::Event_Select_Guild_RaidStage:
        if (const auto row = data.As<UIGuild_CoopReady_listItem::RaidStageInfo>(); row && row->Raid_StageData)
        {
            _stageInfo = row->Raid_StageData;
            // Passes -1 rather than a team index and leaves _curTeamIndex alone, so a team picked
            // earlier is still the one a start uses.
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

// Decides between a free start, a cost popup and a refusal toast. No coin or ticket is taken here,
// and on the paid path neither team nor stage index is saved.
void UIGuild_ReadyBattleInfo::OnStartBattle()
{
    const auto raid = RaidOf(Msg_GuildraidInfo);
    const auto player = Msg_GuildraidInfo ? Msg_GuildraidInfo->UserData : nullptr;
    if (!_stageInfo || !raid || !player)
        return;
    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    const auto [plays, paid] = PlayCounts(*raid);
    const int32_t level = _stageInfo->Level;
    // With a free limit of 2, plays 0 and 1 start at once, and 2 falls through to the paid path.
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
        // Coins come before the limit: 100 coins against a price of 300 toast the missing cost
        // even when the paid tries are used up too.
        if (player->GuildCoin() < price)
        {
            SendMessageImmediate(ID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_limit_cost"));
            return;
        }
        // This cap holds for coin stages only; the ticket branch below does not look at the paid
        // count.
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
    // The popup gets the level and team along with the price, since the start happens only after
    // its yes button.
    request->CurrentLevel = level;
    request->CurrentTeamIndex = _curTeamIndex;
    SendMessage(ID::Call_UI_Push_Popup, std::string(UIGuild_UseRaidCoin::PopupName));
    SendMessage(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(
                                                  ID::Call_PopUp_GuildRaidUseCoin, engine::Payload(request)));
}

// Starts without asking for a price, so the caller must have settled that the try is free.
void UIGuild_ReadyBattleInfo::StartTry(int32_t level, int32_t teamIndex)
{
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    // Saved before the start message, because HandOver finds the team through RaidTeamIndex and
    // not through _curTeamIndex.
    SaveManager::SetInt(SaveManager::Key::GuildRaidTeam, teamIndex);
    SendMessage(ID::Event_GuildRaid_StageStart, level);
    // Stored from 0 for the return to the lobby: level 3 becomes index 2.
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
    // The callback writes to the local stage by reference, so it has to be answered within this
    // call; a later answer would leave stage null at the check below.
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
    // The battle scene gets team, stage and user in one record, inside a delivery that is sent
    // ahead of the load.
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
    // The event alone does not mean a won battle; only the stored key lets the toast through.
    if (!store.ContainsKey(StateKey::GuildRaidStageComplete))
        return;
    const auto raid = RaidOf(Msg_GuildraidInfo);
    const auto row = raid && _stageInfo ? guild_raid::RowOfLevel(*raid, _stageInfo->StageID) : nullptr;
    if (row)
        SendMessage(ID::Call_Popup_ShowToast, kit::Format("ui_guildraid_ticket_donate_point",
                                                                  GameUtil::NumberToText(row->clear_pt)));
    // Removed even when no row was found, so the mark cannot set off a toast at a later hide
    // event.
    store.Remove(StateKey::GuildRaidStageComplete);
}
