/*
 * A click only sends Call_Guild_Shop; opening is left to the receiver.
 */
#include "guild/UIGuild_Button_GuildShop.h"

void UIGuild_Button_GuildShop::OnClickImpl()
{
    SendMessage(MessageID::Call_Guild_Shop);
}
