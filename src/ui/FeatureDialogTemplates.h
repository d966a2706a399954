#pragma once
// The templates of the reward dialog and the feature dialogs.

/// Registers under "UI/SubUI/" the reward dialog "UIPopDialog_Reward" and the feature dialogs
/// "UIPopDialog_Charge", "UIPopDialog_ImmediatelyComplete", "UIPopDialog_GreetingChange",
/// "UIPopDialog_GrindResult" (ten cells), "UIPopDialog_SkillDetailView" (three active rank
/// slots) and "UIPopDialog_ValkyrieProductionComplete", each with show and hide clips, and
/// the popup window "UI/UIPopDialog_FreeGacha". Their reward cells are the common widget
/// "UI/CommonUI/UICommonRewardSlot".
void RegisterFeatureDialogTemplates();
