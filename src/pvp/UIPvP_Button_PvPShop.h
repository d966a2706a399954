#pragma once

#include "ui/UIButtonBase.h"

/// Opens the exchange popup on the arena coin's exchange.
class UIPvP_Button_PvPShop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
