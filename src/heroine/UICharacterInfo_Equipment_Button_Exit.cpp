/*
 * Posts Call_UI_Pop on a click and changes nothing itself.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Exit.h"

void UICharacterInfo_Equipment_Button_Exit::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
