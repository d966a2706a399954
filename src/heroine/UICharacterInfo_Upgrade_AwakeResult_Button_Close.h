/*
 * Adds a distinct type whose behaviour comes entirely from UICharacterInfo_Upgrade_Button_Close.
 */
#pragma once

#include "heroine/UICharacterInfo_Upgrade_Button_Close.h"

class UICharacterInfo_Upgrade_AwakeResult_Button_Close : public UICharacterInfo_Upgrade_Button_Close
{
};
