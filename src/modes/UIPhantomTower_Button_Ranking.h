#pragma once

#include "modes/UIPhantomTower_Ranking_Item.h"

/// Opens the tower ranking popup "UITower_Ranking".
class UIPhantomTower_Button_Ranking : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
