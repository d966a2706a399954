/*
 * Builds the preview from the class's constants on each click and passes it to the shared
 * ShowPreview helper; no player data is read.
 */
#include "guild/UIGuild_Button_PersonalRewardInfo.h"

#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "guild/GuildRaidRules.h"

void UIGuild_Button_PersonalRewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    info->Rewards = {{ID_Currency::Gold, 0, Gold}, {ID_Currency::Heart, 0, Heart}, {ID_Currency::Item, Potion, PotionCount}};
    guild_raid_rules::ShowPreview(*this, std::move(info));
}
