#pragma once

#include "ui/UIButtonBase.h"

/// Opens the exchange popup on the group arena coin's exchange.
class UIPvP3vs3_Button_Shop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
