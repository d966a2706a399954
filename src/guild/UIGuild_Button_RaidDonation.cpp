#include "guild/UIGuild_Button_RaidDonation.h"

#include "guild/UIGuildRaid_TradeTicketInfo.h"
