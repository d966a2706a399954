/*
 * Turns a click into the touch message, posted without a sender.
 */
#include "lobby/UIIntroTouchToStartButton.h"

void UIIntroTouchToStartButton::OnClickImpl()
{
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}
