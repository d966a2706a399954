#include "stage/UIBattleResultButtons.h"

using ID = MessageID;

void UIBattle_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
    SendMessage(ID::Call_ClearTicket_Close);
}

void UIBattle_Button_GotoLobby::OnClickImpl()
{
    // True: the battle scene leaves for the lobby screen itself, as the button says, rather
    // than for the stage window the other ways out of a battle return to.
    SendMessage(ID::Event_Battle_Click_Exit, true);
}

void UIBattle_Button_Next::OnClickImpl()
{
    SendMessage(ID::Event_Battle_GameResult_NextInfo);
}

void UIBattle_Button_NextStage::OnClickImpl()
{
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
