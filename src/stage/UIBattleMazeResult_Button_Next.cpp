/*
 * Posts the next-info event, which UIBattleMazeResultSuccess answers by switching pages.
 */
#include "stage/UIBattleMazeResult_Button_Next.h"

using ID = MessageID;

void UIBattleMazeResult_Button_Next::OnClickImpl()
{
    SendMessage(ID::Event_Battle_GameResult_NextInfo);
}
