/*
 * Sends the pause request on a click; UIBattlePauseWindow stops the time.
 */
#include "battle/view/controls/UIBattle_Button_Pause.h"

void UIBattle_Button_Pause::OnClickImpl() { SendMessage(MessageID::Show_Battle_Pause); }
