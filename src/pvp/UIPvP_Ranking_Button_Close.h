/*
 * Declares a button whose own click handler only sends a message.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP_Ranking_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
