#pragma once

#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "guild/UIGuild_Reward_userList.h"

/// The raid lobby's reward button: keeps the lobby's raid record and opens the reward popup
/// with it, on a click and on the tutorial's step.
class UIGuild_Button_Reward : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuild_Reward_userList::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_GuildCooperative_Call_Rewards; }
    MessageID TutorialMessage() const override { return MessageID::Call_Tutorial_GuildRaid_RewardPopup; }
};
