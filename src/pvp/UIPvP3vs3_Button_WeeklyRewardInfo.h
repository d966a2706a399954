/*
 * A button that adds nothing but its own click action.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP3vs3_Button_WeeklyRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
