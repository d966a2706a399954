/*
 * Draws one guild reward row from its list payload and reports clicks on it. UpdateInfo unpacks
 * the payload and then calls UpdateStatus, which compares the guild's points with the row's
 * target.
 */
#include "guild/UIGuild_GuildReward_userListItem.h"

#include "core/Msg_Send_GuildRaidInfo.h"
#include "guild/GuildRaidRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "guild/UIGuild_RaidRewardParts.h"

using guild_raid::IsMember;

void UIGuild_GuildReward_userListItem::UpdateInfo()
{
    _RaidRewardInfo = _data.As<Raid_GuildReward_ListInfo>();
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidRewardInfo->SendMsg)
        return;
    _RaidData = _RaidRewardInfo->SendMsg->Guild_Raid_Data;
    _userData = _RaidRewardInfo->SendMsg->UserData;
    const Table_Guild_raid_guild_reward& row = *_RaidRewardInfo->Reward_TableInfo;
    ShowRow(guild_raid_rules::Columns(row), row.target_pt);
    UpdateStatus();
}

void UIGuild_GuildReward_userListItem::UpdateStatus()
{
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidData)
        return;
    // For a non-member the marks and buttons are left as they were; just the completion flag is
    // cleared.
    if (!IsMember(*_RaidData))
    {
        _IsComplete = false;
        return;
    }
    const int32_t target = _RaidRewardInfo->Reward_TableInfo->target_pt;
    const int32_t points = _RaidData->GuildRaid_Point;
    // Reaching the target exactly counts: at a target of 500, 500 points make the row active and
    // 499 do not.
    _IsActiveButton = points >= target;
    if (_RaidRewardInfo->IsRewardPeriod)
    {
        // In the claim period completion means already claimed, while in the season branch it
        // means the target is reached.
        _IsComplete = guild_raid_rules::Claimed(*_RaidData, target, true);
        kit::Show(ButtonBend, true);
        kit::Show(Complete, false);
        kit::Show(ButtonComplete, _IsComplete);
        kit::Show(ButtonShortCut, points < target);
        kit::Show(AllDimObj, points < target);
    }
    else
    {
        _IsComplete = points >= target;
        kit::Show(ButtonBend, false);
        kit::Show(Complete, _IsComplete);
    }
}

void UIGuild_GuildReward_userListItem::OnClickImpl()
{
    if (_RaidRewardInfo && _RaidRewardInfo->Reward_TableInfo)
        SendMessage(MessageID::Event_Click_GuildRaid_GuildReward, _RaidRewardInfo->Reward_TableInfo);
}
