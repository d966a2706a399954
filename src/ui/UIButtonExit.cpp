/*
 * Posts the close message once for each click the guard accepts.
 */
#include "ui/UIButtonExit.h"

void UIButtonExit::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Pop);
}
