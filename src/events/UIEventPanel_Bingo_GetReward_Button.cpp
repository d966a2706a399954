/*
 * Announces a press on the claim button; the claim itself is handled by the message's listeners.
 */
#include "events/UIEventPanel_Bingo_GetReward_Button.h"

void UIEventPanel_Bingo_GetReward_Button::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Event_Bingo_OnClick_GetReward);
}
