#pragma once

#include "ui/UIButtonBase.h"

/// Opens the profile heroine chooser.
class UIUserProfile_Button_ChangePortrait : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
