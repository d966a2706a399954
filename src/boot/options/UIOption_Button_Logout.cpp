/*
 * Passes a click on as a logout message, delivered immediately.
 */
#include "boot/options/UIOption_Button_Logout.h"

void UIOption_Button_Logout::OnClickImpl() { SendMessageImmediate(MessageID::Call_GameService_Logout); }
