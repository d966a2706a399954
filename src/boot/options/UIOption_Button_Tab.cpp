/*
 * Posts the tab number in `Index` when clicked.
 */
#include "boot/options/UIOption_Button_Tab.h"

void UIOption_Button_Tab::OnClickImpl() { SendMessage(MessageID::Event_Option_ChangedTap, static_cast<int32_t>(Index)); }
