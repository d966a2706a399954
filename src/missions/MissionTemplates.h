#pragma once
// The templates of the achievement window.

/// Registers the achievement window "UI/UIAchievement" with its four tab pages and the two
/// entries its lists build ("UI/CommonUI/UIAchievement_ListItem" and
/// "UI/CommonUI/UIAchievementMission_ListItem"). The reward slot of the entries is the common
/// widget "UI/CommonUI/UICommonRewardSlot".
void RegisterMissionTemplates();
