#pragma once
// The templates of the raid's buff, ticket trade and reward popups and of the raid lobby's
// point bar, member ranking and popup buttons.

/// The panels the raid lobby places (instantiate them under the lobby's layout).
namespace raid_reward_templates
{
inline constexpr const char* PointBar = "UI/CommonUI/UIGuild_PT_Progress";
inline constexpr const char* Ranking = "UI/CommonUI/UIGuild_PointList";
} // namespace raid_reward_templates

namespace engine
{
class GameObject;
}

/// Puts the buff, ticket trade and reward buttons' behaviour on the raid lobby's buttons of
/// those names, and the point bar and the ranking into its places "UIGuild_PT_Progress" and
/// "UIGuild_PointList", filling them.
void AttachRaidRewardParts(engine::GameObject& lobby);

/// Registers "UI/UIGuild_Popup_TicketDonation", "UI/UIGuild_TradePopup", "UI/UIGuild_Reward"
/// with its two row templates, and the lobby panels above with the ranking row.
void RegisterRaidRewardTemplates();
