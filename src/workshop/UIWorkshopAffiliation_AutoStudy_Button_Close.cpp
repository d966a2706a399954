#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Close.h"

void UIWorkshopAffiliation_AutoStudy_Button_Close::OnClickImpl()
{
    // Input is never locked before a run starts, so there is nothing to unlock.
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_StudyEnd);
    SendMessage(MessageID::Call_UI_Pop);
}
