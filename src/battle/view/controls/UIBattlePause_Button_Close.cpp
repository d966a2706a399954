/*
 * Sends the resume message first and the pop request second.
 */
#include "battle/view/controls/UIBattlePause_Button_Close.h"

#include "engine/GameObject.h"

void UIBattlePause_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Hide_Battle_Pause);
    SendMessage(MessageID::Call_UI_Pop);
}
