/*
 * A click sends Call_UI_Pop without a payload and nothing else.
 */
#include "pvp/UIPvP_Ranking_Button_Close.h"

void UIPvP_Ranking_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
