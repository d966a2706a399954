#pragma once

#include "ui/UIButtonBase.h"

/// Opens the greeting dialog with the current greeting.
class UIUserInfo_Button_ChangeGreeting : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
