/*
 * Turns a click into a message carrying the buff's integer value.
 */
#include "guild/UIGuild_Raid_Button_Dona.h"

void UIGuild_Raid_Button_Dona::OnClickImpl()
{
    SendMessage(MessageID::Event_Click_Button_RaidDonation, static_cast<int32_t>(BuffType));
}
