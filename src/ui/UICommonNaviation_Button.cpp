/*
 * Sends the button's fixed target as soon as it is tapped.
 */
#include "ui/UICommonNaviation_Button.h"

void UICommonNaviation_Button::OnClickImpl() { SendMessageImmediate(MessageID::Call_Navigation_Goto, Navigation); }
