/*
 * A click asks for the popup to close first, then sends the title's touch-to-start event.
 */
#include "lobby/UISingIn_Button_Guest.h"

#include "core/LogManager.h"
#include "lobby/UISingIn.h"

void UISingIn_Button_Guest::OnClickImpl()
{
    LogManager::Log("UISingIn: guest sign-in");
    SendMessage(MessageID::Call_UI_Pop);
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}
