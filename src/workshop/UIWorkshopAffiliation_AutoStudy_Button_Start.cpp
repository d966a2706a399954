/*
 * Passes the click on; the popup window decides whether a run begins.
 */
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Start.h"

void UIWorkshopAffiliation_AutoStudy_Button_Start::OnClickImpl()
{
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Start);
}
