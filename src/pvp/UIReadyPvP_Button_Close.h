/*
 * Declares a button that overrides nothing but its click handling.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIReadyPvP_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
