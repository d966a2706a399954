#pragma once

#include "ui/UIButtonBase.h"

/// Opens the account level rewards.
class UIUserProfile_Button_RewardLevel : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
