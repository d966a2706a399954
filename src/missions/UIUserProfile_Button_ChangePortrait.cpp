/*
 * Asks for the UIChangeProfileHero popup to be pushed on a click.
 */
#include "missions/UIUserProfile_Button_ChangePortrait.h"

void UIUserProfile_Button_ChangePortrait::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIChangeProfileHero"));
}
