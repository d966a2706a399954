#pragma once
// The account level reward track and its package goods: the event window's tab 104 panel
// "UIEventPanel_AccountReward" and the profile's popup "UIAccountReward".

/// Registers the panel "UI/SubUI/EventUI/UIEventPanel_AccountReward", the popup
/// "UI/UIAccountReward" and the node "UI/CommonUI/UIAccountReward_Reward".
void RegisterAccountRewardTemplates();
