/*
 * Asks for the UIAccountReward popup to be pushed on a click.
 */
#include "missions/UIUserProfile_Button_RewardLevel.h"

void UIUserProfile_Button_RewardLevel::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIAccountReward"));
}
