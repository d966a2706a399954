/*
 * A button whose one addition to UIButtonBase is its click handler.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP3vs3_Button_History : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
