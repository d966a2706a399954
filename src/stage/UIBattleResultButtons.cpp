/*
 * Turns clicks on the result buttons into messages and keeps no state. The stage and maze screens
 * share ids for going on and for leaving, so a listener cannot tell them apart by id.
 */
#include "stage/UIBattleResultButtons.h"

using ID = MessageID;

void UIBattle_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
    SendMessage(ID::Call_ClearTicket_Close);
}

void UIBattle_Button_GotoLobby::OnClickImpl()
{
    SendMessage(ID::Event_Battle_Click_Exit);
}

void UIBattle_Button_Next::OnClickImpl()
{
    SendMessage(ID::Event_Battle_GameResult_NextInfo);
}

void UIBattle_Button_NextStage::OnClickImpl()
{
    // Sent immediately, not posted, so the lock is handled ahead of the next-stage request.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Battle_NextStage);
}

void UIBattle_Button_Restart::OnClickImpl()
{
    SendMessage(ID::Call_Battle_Restart);
}

void UIBattleMazeResult_Button_Next::OnClickImpl()
{
    SendMessage(ID::Event_Battle_GameResult_NextInfo);
}

void UIBattleMazeResult_Button_Exit::OnClickImpl()
{
    SendMessage(ID::Event_Battle_Click_Exit);
}
