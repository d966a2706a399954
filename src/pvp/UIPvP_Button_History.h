/*
 * Declares the button that opens the history popup when clicked.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP_Button_History : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
