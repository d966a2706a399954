/*
 * Posts the exit event on a click; listeners do the rest.
 */
#include "stage/UIBattleMazeResult_Button_Exit.h"

using ID = MessageID;

void UIBattleMazeResult_Button_Exit::OnClickImpl()
{
    SendMessage(ID::Event_Battle_Click_Exit);
}
