/*
 * Turns a click into a popup request on the message bus.
 */
#include "guild/UIGuild_Button_UnJoinedTab.h"

void UIGuild_Button_UnJoinedTab::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(CreatePopupName));
}
