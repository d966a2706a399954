/*
 * Passes the player model on to the panel's track, level label and package list, skipping any part
 * that isn't set.
 */
#include "missions/UIEventPanel_LevelReward.h"

#include "missions/UIAccountReward_GoodsList.h"
#include "missions/UIAccountReward_ProgressBar.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UIEventPanel_LevelReward::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    // The base runs first, because the parts below are filled from _userData and not from the
    // argument.
    UIEventPanelBase::SetUserDataPanel(userData);
    if (ProgressBar)
        ProgressBar->SetRewardList(_userData);
    if (TMP_Level && _userData)
        TMP_Level->SetText(std::to_string(_userData->Level()));
    if (GoodsList)
        GoodsList->SetUserInfo(_userData);
}
