/*
 * Runs the shared click handling, then opens the reward popup with the message that selects its
 * box reward page.
 */
#include "events/UIEventPanel_Bingo_Button_BasicReward.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"

void UIEventPanel_Bingo_Button_BasicReward::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    bingo_buttons::OpenRewardPopup(*this, MessageID::Event_Bingo_OnClick_BasicReward);
}
