#pragma once
// The seasonal event panel's shop button.

#include "ui/UIButtonBase.h"

/// Opens the shop popup already on the seasonal exchange list.
class UIEventPanel_ThanksGiving_Button_Shop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
