/*
 * Declares the button that opens the season buff popup when clicked.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP_Button_SeasonBuff : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
