#pragma once

#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "guild/UIGuild_RaidBuffs_info.h"

/// The raid lobby's buff button: keeps the lobby's raid record and opens the buff popup with
/// it, on a click and on the tutorial's step.
class UIGuild_Button_RaidBuffs : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuild_RaidBuffs_info::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_GuildCooperative_Call_Buffs; }
    MessageID TutorialMessage() const override { return MessageID::Call_Tutorial_GuildRaid_BuffPopup; }
};
