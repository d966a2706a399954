/*
 * Turns a click into the cancel message and leaves closing to its listeners.
 */
#include "missions/UICurrencyTrade_Button_No.h"

void UICurrencyTrade_Button_No::OnClickImpl()
{
    SendMessage(MessageID::Event_CurrencyTrade_No);
}
