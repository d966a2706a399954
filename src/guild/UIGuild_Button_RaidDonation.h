#pragma once

#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "guild/UIGuildRaid_TradeTicketInfo.h"

/// The raid lobby's ticket trade button: keeps the lobby's raid record and opens the popup with it.
class UIGuild_Button_RaidDonation : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuildRaid_TradeTicketInfo::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_Call_Guild_RaidDonation; }
};
