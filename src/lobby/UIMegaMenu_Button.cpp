#include "lobby/UIMegaMenu_Button.h"

void UIMegaMenu_Button::OnClickImpl()
{
    if (Type == ButtonType::Close)
        SendMessage(MessageID::Call_MegaMenu_Hide);
    else
        SendMessageImmediate(MessageID::Call_Navigation_Goto, Navigation);
}
