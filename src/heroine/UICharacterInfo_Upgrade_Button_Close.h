#pragma once

#include "ui/UIButtonBase.h"

/// Closes the screen it sits on (the awakening and rebirth popups and result screens).
class UICharacterInfo_Upgrade_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
