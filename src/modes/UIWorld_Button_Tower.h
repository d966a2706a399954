/*
 * Declares a season button that adds nothing but its own constructor.
 */
#pragma once

#include "modes/UIWorldWindow.h"

class UIWorld_Button_Tower : public UIWorld_Button_Season
{
public:
    UIWorld_Button_Tower();
};
