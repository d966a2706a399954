#pragma once

#include "heroine/EnhancePopupControl.h"

/// Shows the heroine's other piece, the previous one.
class UICharacterInfo_Equipment_Button_Previous : public EnhancePopupControl
{
protected:
    void OnClickImpl() override;
};
