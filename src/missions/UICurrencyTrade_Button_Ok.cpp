/*
 * Turns a click into the OK message; the attached trade decides what follows.
 */
#include "missions/UICurrencyTrade_Button_Ok.h"

void UICurrencyTrade_Button_Ok::OnClickImpl()
{
    SendMessage(MessageID::Event_CurrencyTrade_Ok);
}
