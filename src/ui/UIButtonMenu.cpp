/*
 * Posts the popup request with the window's name on each accepted click.
 */
#include "ui/UIButtonMenu.h"

void UIButtonMenu::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Push_Popup, SettingWindow);
}
