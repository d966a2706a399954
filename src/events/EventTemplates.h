#pragma once
// The templates of the event window.

/// Registers the event window "UI/UIEvent", its tab "UI/CommonUI/UIEvent_List_ItemTap", the
/// monthly day "UI/CommonUI/UIMonthReward_ListItem" and the three attendance panels under
/// "UI/SubUI/EventUI/": "UIEventPanel_MonthReward", "UIEventPanel_NewbieAttandence_En" and
/// "UIEventPanel_7DaysReward_En". The reward cells are the common widget
/// "UI/CommonUI/UICommonRewardSlot".
void RegisterEventTemplates();
