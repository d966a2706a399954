/*
 * Turns a click into a pop request, sent as a message.
 */
#include "heroine/UICharacterInfo_Equipment_Button_EnchantWindowClose.h"

#include "net/Record.h"

namespace
{

using M = MessageID;

} // namespace

void UICharacterInfo_Equipment_Button_EnchantWindowClose::OnClickImpl()
{
    SendMessage(M::Call_UI_Pop);
}
