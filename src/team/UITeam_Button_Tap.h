#pragma once

#include "ui/UIButtonBase.h"

/// Switches the editor to tab `Index`.
class UITeam_Button_Tap : public UIButtonBase
{
public:
    int32_t Index = 1;

protected:
    void OnClickImpl() override;
};
