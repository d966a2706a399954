/*
 * Posts the tab's Category number as the change event's payload.
 */
#include "stage/UIBattleStistics_Button_Category.h"

void UIBattleStistics_Button_Category::OnClickImpl()
{
    SendMessage(MessageID::Event_BattleStaistics_CategoryChange, Category);
}
