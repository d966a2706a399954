#pragma once

#include "ui/UIButtonBase.h"

/// Shown between seasons: a dialog, then back to the lobby.
class UIPvP_Button_SeasonEnd : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
