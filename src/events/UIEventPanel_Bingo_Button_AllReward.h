#pragma once

#include "ui/UIButtonBase.h"

/// Opens the reward popup on one of its pages.
class UIEventPanel_Bingo_Button_AllReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
