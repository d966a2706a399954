/*
 * Turns a click into one Call_Tutorial_Stage3End message, sent without a payload.
 */
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"

void UIBattle_Button_TutorialEnd::OnClickImpl()
{
    SendMessage(MessageID::Call_Tutorial_Stage3End);
}
