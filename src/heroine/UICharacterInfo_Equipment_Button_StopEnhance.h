#pragma once

#include "ui/UIButtonBase.h"

/// Asks the repeat run to stop after the attempt under way.
class UICharacterInfo_Equipment_Button_StopEnhance : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
