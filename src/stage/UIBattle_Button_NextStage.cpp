/*
 * Locks input immediately, so no second click precedes the posted start.
 */
#include "stage/UIBattle_Button_NextStage.h"

using ID = MessageID;

void UIBattle_Button_NextStage::OnClickImpl()
{
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Call_Battle_NextStage);
}
