#pragma once
// The templates of the number pad, the small popups and the enhancement production.

/// Registers the popup windows "UI/UINumberPad" (ten digit keys, delete, reset, enter and
/// close), "UI/UIEvaluation", "UI/UISpecialReward" (five cells; its opening clip of 0.3 real
/// seconds ends with the event "EndedShowAnimation"), "UI/UIRewardInfo" and the enhancement
/// production "UI/UIEnhanceDirection" (its skeleton "UISkeletons/fx_ui_enhance_direction").
/// Their reward cells are the common widget "UI/CommonUI/UICommonRewardSlot". Beside them
/// the content-unlocked window "UI/UIContentsUnlock" (an unlock clip of 1.5 real seconds)
/// and the content-opened window "UI/UIContentsOpen".
void RegisterSmallPopupTemplates();
