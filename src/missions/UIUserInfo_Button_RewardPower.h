#pragma once

#include "ui/UIButtonBase.h"

/// Opens the power ranking board and asks for the achievements behind it.
class UIUserInfo_Button_RewardPower : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
