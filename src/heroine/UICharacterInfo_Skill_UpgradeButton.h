#pragma once

#include "ui/UIButtonBase.h"

/// Opens the upgrade popup for the picked card.
class UICharacterInfo_Skill_UpgradeButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
