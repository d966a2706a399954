#pragma once

#include "ui/UIButtonBase.h"

/// Posts the automatic selection.
class UITeam_Button_AutoSelection : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
