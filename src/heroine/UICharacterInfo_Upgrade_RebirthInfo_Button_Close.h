/*
 * A close button that takes its press handling unchanged from the base class.
 */
#pragma once

#include "heroine/UICharacterInfo_Upgrade_Button_Close.h"

class UICharacterInfo_Upgrade_RebirthInfo_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};
