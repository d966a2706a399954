/*
 * Declares the button that opens the weekly compensation popup when clicked.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP_Button_WeeklyRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
