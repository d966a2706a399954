#pragma once
// The templates of the number pad and the small popups.

/// Registers the popup windows "UI/UINumberPad" (ten digit keys, delete, reset, enter and
/// close), "UI/UIEvaluation", "UI/UISpecialReward" (five cells; its opening clip of 0.3 real
/// seconds ends with the event "EndedShowAnimation") and "UI/UIRewardInfo". Their reward
/// cells are the common widget "UI/CommonUI/UICommonRewardSlot".
void RegisterSmallPopupTemplates();
