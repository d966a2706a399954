#pragma once
// The templates of the season-pass window.

/// Registers "UI/UIVeltraPass" with its three tab contents ("UI/SubUI/UIVeltraPassReward",
/// "UI/SubUI/UIVeltraPassDaily", "UI/SubUI/UIVeltraPassWeekly") and the two items their lists
/// build ("UI/CommonUI/UIVeltraPassReward_ListItem", "UI/CommonUI/UIVeltraPassAchievement_Item").
/// The reward slots are the common widget "UI/CommonUI/UICommonRewardSlot".
void RegisterVeltraPassTemplates();
