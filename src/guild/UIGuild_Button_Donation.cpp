/*
 * A click pushes the donation popup by name, without any data.
 */
#include "guild/UIGuild_Button_Donation.h"

#include "guild/UIGuild_Donation.h"

void UIGuild_Button_Donation::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIGuild_Donation::PopupName));
}
