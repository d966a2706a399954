#pragma once

#include "ui/UIButtonBase.h"

/// On the all-open overlay: claims the all-bingo reward.
class UIEventPanel_Bingo_GetReward_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
