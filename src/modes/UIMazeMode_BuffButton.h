/*
 * Presets the popup name, so the inherited click opens that popup.
 */
#pragma once

#include "modes/UIMazeMode_Extras.h"
#include "modes/UIMazeBuff.h"

class UIMazeMode_BuffButton : public UIMazeMode_PopupButton
{
public:
    UIMazeMode_BuffButton() { Popup = "UIMazeBuff"; }
};
