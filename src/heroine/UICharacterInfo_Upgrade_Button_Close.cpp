/*
 * A press sends Call_UI_Pop, which names no particular screen.
 */
#include "heroine/UICharacterInfo_Upgrade_Button_Close.h"

#include <charconv>

void UICharacterInfo_Upgrade_Button_Close::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
