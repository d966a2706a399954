/*
 * Posts Call_UI_Pop on a click, without naming a popup.
 */
#include "heroine/UICharacterInfo_Equipment_Button_MultiEnhanceCancel.h"

void UICharacterInfo_Equipment_Button_MultiEnhanceCancel::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
