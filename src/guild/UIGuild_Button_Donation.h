#pragma once

#include "ui/UIButtonBase.h"

/// The joined window's donation button: opens the popup.
class UIGuild_Button_Donation : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
