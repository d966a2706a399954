#pragma once
// What the raid reward screens share: the reward columns of the reward rows, the reward
// dialog of a claim's reply, the player's raid record and the season by the season table.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Msg_RewardInfo.h"
#include "net/RewardInfo.h"

class Data_GuildRaid;
class MessageListener;
struct Msg_Popup_Reward;

namespace guild_raid_rules
{

/// The five reward columns of a personal or guild reward row, in order, empty ones included.
template <class Row> std::vector<Msg_RewardInfo::Reward> Columns(const Row& row)
{
    return {{row.reward1_type, row.reward1_id, row.reward1_count},
            {row.reward2_type, row.reward2_id, row.reward2_count},
            {row.reward3_type, row.reward3_id, row.reward3_count},
            {row.reward4_type, row.reward4_id, row.reward4_count},
            {row.reward5_type, row.reward5_id, row.reward5_count}};
}

/// The reward dialog of a claim's reply: every reward in order, equal kind and id added up.
std::shared_ptr<Msg_Popup_Reward> RewardDialog(const std::vector<Network::RewardInfo>& rewards);

/// The player's raid points: the member's point text as a number; 0 for a non-member or a
/// text that is no number.
int32_t MyPoints(const Data_GuildRaid& raid);
/// Whether the player's claimed list of the raid model holds `threshold` (personal rewards, or
/// guild rewards with `guild`); false for a non-member.
bool Claimed(const Data_GuildRaid& raid, int32_t threshold, bool guild);
/// The id of the last raid season whose span holds the local now by the season table; 0 when
/// none does. A season row with an empty or unreadable date takes no part.
int32_t GetSeasonNumToTable();

/// Pushes the reward preview "UIRewardInfo" from `sender` and hands it `info`.
void ShowPreview(MessageListener& sender, std::shared_ptr<Msg_RewardInfo> info);

} // namespace guild_raid_rules
