/*
 * Posts the previous-piece message and leaves the switch to its listeners.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Previous.h"

void UICharacterInfo_Equipment_Button_Previous::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_Equipment_PreviousButton);
}
