/*
 * Turns a click into the exit event, sending no resume message.
 */
#include "battle/view/controls/UIBattlePause_Button_Lobby.h"

#include "engine/GameObject.h"

void UIBattlePause_Button_Lobby::OnClickImpl() { SendMessage(MessageID::Event_Battle_Click_Exit); }
