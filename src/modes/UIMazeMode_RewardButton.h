/*
 * A popup button preset to "UIMaze_Info"; its base does the rest.
 */
#pragma once

#include "modes/UIMazeMode_Extras.h"

class UIMazeMode_RewardButton : public UIMazeMode_PopupButton
{
public:
    UIMazeMode_RewardButton() { Popup = "UIMaze_Info"; }
};
