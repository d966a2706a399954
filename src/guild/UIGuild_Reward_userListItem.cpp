/*
 * Fills a personal reward row and sets its cover and claimed mark. UpdateInfo stores the raid data
 * that UpdateStatus reads, so a status update before it changes nothing. A click sends the table
 * row, which the list turns into a claim.
 */
#include "guild/UIGuild_Reward_userListItem.h"

#include <string>

#include "core/Msg_Send_GuildRaidInfo.h"
#include "guild/GuildRaidRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_raid_reward.h"
#include "guild/UIGuild_RaidRewardParts.h"

using guild_raid::IsMember;

void UIGuild_Reward_userListItem::UpdateInfo()
{
    _RaidRewardInfo = _data.As<Raid_Reward_ListInfo>();
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidRewardInfo->SendMsg)
        return;
    RaidData = _RaidRewardInfo->SendMsg->Guild_Raid_Data;
    _userData = _RaidRewardInfo->SendMsg->UserData;
    const Table_Guild_raid_reward& row = *_RaidRewardInfo->Reward_TableInfo;
    ShowRow(guild_raid_rules::Columns(row), row.target_pt);
    UpdateStatus();
}

void UIGuild_Reward_userListItem::UpdateStatus()
{
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !RaidData)
        return;
    const int32_t target = _RaidRewardInfo->Reward_TableInfo->target_pt;
    const std::string point = RaidData->GetPointToUserID(Data_User::UserId());
    // With a target of 500, 499 points keep the cover and 500 lift it. An empty point entry keeps
    // it even for a target of 0.
    _IsActiveButton = IsMember(*RaidData) && !point.empty() && guild_raid_rules::MyPoints(*RaidData) >= target;
    _IsComplete = guild_raid_rules::Claimed(*RaidData, target, false);
    // The two marks are independent: a claimed row can also be covered.
    kit::Show(ButtonDisable, !_IsActiveButton);
    kit::Show(ButtonComplete, _IsComplete);
}

void UIGuild_Reward_userListItem::OnClickImpl()
{
    if (_RaidRewardInfo && _RaidRewardInfo->Reward_TableInfo)
        SendMessage(MessageID::Event_Click_GuildRaid_Reward, _RaidRewardInfo->Reward_TableInfo);
}
