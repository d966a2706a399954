/*
 * A button whose press opens the popup's box reward page.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIEventPanel_Bingo_Button_BasicReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
