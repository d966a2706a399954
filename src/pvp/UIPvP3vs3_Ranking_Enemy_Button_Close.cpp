#include "pvp/UIPvP3vs3_Ranking_Enemy_Button_Close.h"

void UIPvP3vs3_Ranking_Enemy_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
