/*
 * Sends Call_UI_Pop on a click; it closes nothing itself.
 */
#include "pvp/UIRank_Button_Close.h"

void UIRank_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
