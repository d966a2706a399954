/*
 * Declares a button that adds only its own click action.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIRank_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
