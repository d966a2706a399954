/*
 * A click sends the exit request at once and pops nothing itself.
 */
#include "lobby/UITermsOfService_Button_Close.h"

void UITermsOfService_Button_Close::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_PopupDialog_Exit);
}
