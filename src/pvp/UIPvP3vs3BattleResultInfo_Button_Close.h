#pragma once

#include "ui/UIButtonBase.h"

/// Closes the grade popup; both grade keys become 0 so that it does not open again.
class UIPvP3vs3BattleResultInfo_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
