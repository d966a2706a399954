/*
 * Runs the shared click handling, then opens the reward popup with the message that selects its
 * all-bingo page.
 */
#include "events/UIEventPanel_Bingo_Button_AllReward.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"

void UIEventPanel_Bingo_Button_AllReward::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    bingo_buttons::OpenRewardPopup(*this, MessageID::Event_Bingo_OnClick_AllReward);
}
