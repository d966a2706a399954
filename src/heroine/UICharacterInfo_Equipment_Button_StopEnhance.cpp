/*
 * Sends the stop message at once and keeps no state.
 */
#include "heroine/UICharacterInfo_Equipment_Button_StopEnhance.h"

void UICharacterInfo_Equipment_Button_StopEnhance::OnClickImpl()
{
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Button_Stophance);
}
