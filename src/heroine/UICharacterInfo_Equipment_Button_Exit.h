#pragma once

#include "heroine/EnhancePopupControl.h"

/// Closes the enhancement popup.
class UICharacterInfo_Equipment_Button_Exit : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};
