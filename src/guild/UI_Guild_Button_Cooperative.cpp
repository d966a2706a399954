/*
 * Turns a click on the raid button, or a message asking it to open by itself, into one screen or
 * one toast. Both ways run through the click handler, which asks for the user and the guild's
 * raid, gathers the answers in one shared record and then picks the outcome from the two season
 * numbers and the membership. The lobby and the reward popup receive that record in a message sent
 * after their push. An automatic opening first leaves a mark in the UI state store, and the
 * outcomes other than the lobby take it away.
 */
#include "guild/UI_Guild_Button_Cooperative.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "engine/Time.h"
#include "guild/GuildRules.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "model/ModelQueries.h"
#include "model/ModelTime.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"

UI_Guild_Button_Cooperative::Decision UI_Guild_Button_Cooperative::Decide(int32_t guildSeason,
                                                                          int32_t tableSeason, bool member)
{
    if (guildSeason == tableSeason)
        return member ? Decision::OpenLobby : Decision::SeasonLimitToast;
    // The seasons differ here, so a member took part in a season that is not the running one:
    // guild season 1 against table season 2, or against 0 when no season runs, leads to the
    // rewards.
    if (guildSeason != 0)
        return member ? Decision::OpenRewards : Decision::OffSeasonToast;
    return tableSeason != 0 ? Decision::SeasonLimitToast : Decision::OffSeasonToast;
}

int32_t UI_Guild_Button_Cooperative::GetSeasonNumToTable()
{
    const auto now = engine::Time::LocalNow();
    int32_t season = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_raid_season_info>())
    {
        // Both dates are brought to device local time because now is local as well; a date that
        // names no zone is read as universal time.
        const auto start = ModelTime::ParseToDeviceLocal(row->start_date, ModelTime::Zoneless::Universal);
        const auto end = ModelTime::ParseToDeviceLocal(row->end_date, ModelTime::Zoneless::Universal);
        // The span is half open: a row counts from its start moment on but no longer at its end,
        // so where one season ends as the next starts, just the next one matches. A row with an
        // unparsed date is passed over.
        if (start && end && *start <= now && *end > now)
            season = row->id;
    }
    return season;
}

void UI_Guild_Button_Cooperative::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    _sendMsg = std::make_shared<Msg_Send_GuildRaidInfo>();
}

void UI_Guild_Button_Cooperative::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Guild_CooperativeUIAutoOpen);
}

void UI_Guild_Button_Cooperative::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Guild_CooperativeUIAutoOpen)
        return;
    // The mark has to be set before the click is run, because ShowPopup may remove it within that
    // same call.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::GuildRaidStageAutoMove, int32_t{0});
    OnClickImpl();
}

void UI_Guild_Button_Cooperative::OnClickImpl()
{
    if (!_sendMsg)
        _sendMsg = std::make_shared<Msg_Send_GuildRaidInfo>();
    const ModelQueries::UserDataCallback onUser = [this](std::shared_ptr<Data_User> user)
    {
        // The copy comes first; the move on the next line leaves the parameter empty.
        _user = user;
        _sendMsg->UserData = std::move(user);
    };
    SendMessageImmediate(MessageID::Get_Info_UserData, engine::Payload::Callback(onUser));
    const ModelQueries::GuildRaidCallback onRaid = [this](std::shared_ptr<Data_GuildRaid> raid)
    {
        _sendMsg->Guild_Raid_Data = std::move(raid);
    };
    // ShowPopup reads the record right after this, so both answers have to arrive during the
    // immediate sends.
    SendMessageImmediate(MessageID::Get_GuildRiad_Data, engine::Payload::Callback(onRaid));
    ShowPopup();
}

void UI_Guild_Button_Cooperative::ShowPopup()
{
    if (!_sendMsg->Guild_Raid_Data || !_sendMsg->UserData || !_user)
        return;
    const Data_GuildRaid& raid = *_sendMsg->Guild_Raid_Data;
    const Decision decision =
        Decide(raid.GuildRaid_Season, GetSeasonNumToTable(), raid.IsRaidMember(Data_User::UserId()));
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The payload carries the shared pointer, so a receiver that keeps the record also sees what a
    // later click puts into it.
    const engine::Payload record(_sendMsg);
    switch (decision)
    {
    case Decision::OpenLobby:
        // The push goes out before the delivery meant for the pushed screen. The mark is left in
        // the store on this path alone.
        SendMessage(MessageID::Call_UI_Push, std::string(LobbyName));
        SendMessage(
            MessageID::Call_UI_MessageAfterPush,
            std::make_shared<Msg_DeliveryData>(MessageID::Event_GuildCooperative_Call_GuildData, record));
        return;
    case Decision::OpenRewards:
        store.Remove(UIStateInfoManager::Key::GuildRaidStageAutoMove);
        SendMessage(MessageID::Call_UI_Push_Popup, std::string(RewardPopupName));
        SendMessage(
            MessageID::Call_UI_MessageAfterPush,
            std::make_shared<Msg_DeliveryData>(MessageID::Event_GuildCooperative_Call_Rewards, record));
        return;
    case Decision::SeasonLimitToast:
        store.Remove(UIStateInfoManager::Key::GuildRaidStageAutoMove);
        SendMessage(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_season_limit_msg"));
        return;
    case Decision::OffSeasonToast:
        store.Remove(UIStateInfoManager::Key::GuildRaidStageAutoMove);
        SendMessage(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_guildraid_off_season_msg"));
        return;
    }
}
