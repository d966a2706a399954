/*
 * Keeps the filter's shown state in the button itself: a click flips both marks before the message
 * goes out.
 */
#include "team/sort/UITeam_Button_Favorite.h"

#include "ui/kit/WidgetParts.h"
#include "ui/kit/UITemplateParts.h"

void UITeam_Button_Favorite::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(On, false);
    kit::Show(Off, true);
}

void UITeam_Button_Favorite::OnClickImpl()
{
    _on = !_on;
    kit::Show(On, _on);
    kit::Show(Off, !_on);
    SendMessage(MessageID::Event_Team_Click_Favorite);
}
