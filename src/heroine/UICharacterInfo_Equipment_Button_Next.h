#pragma once

#include "heroine/EnhancePopupControl.h"

/// Shows the heroine's other piece, the next one.
class UICharacterInfo_Equipment_Button_Next : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};
