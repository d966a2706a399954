/*
 * Posts the next-piece message and leaves the switch to its listeners.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Next.h"

void UICharacterInfo_Equipment_Button_Next::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_Equipment_NextButton);
}
