/*
 * A click sends the exit request at once; nothing here pops the popup.
 */
#include "lobby/UISingIn_Button_Close.h"

void UISingIn_Button_Close::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_PopupDialog_Exit);
}
