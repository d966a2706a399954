/*
 * Turns a click into a message carrying the tab's integer value.
 */
#include "guild/UIGuild_Raid_RewardTap.h"

#include "guild/UIGuild_RewardInfo.h"

void UIGuild_Raid_RewardTap::OnClickImpl()
{
    SendMessage(MessageID::Event_Click_Button_RaidRewardTap, static_cast<int32_t>(Tap));
}
