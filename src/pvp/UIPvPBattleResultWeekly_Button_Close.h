/*
 * Declares the weekly popup's close button, which overrides only the click.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvPBattleResultWeekly_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
