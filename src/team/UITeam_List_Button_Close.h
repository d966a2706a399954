/*
 * Declares a button whose click handler is its only addition.
 */
#pragma once

#include "ui/UIButtonBase.h"

/// Closes "UITeam_List".
class UITeam_List_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
