#pragma once
// Hides the HUD so that the heroine can be looked at.

#include "ui/UIButtonBase.h"

/// Hides the HUD so that the heroine can be looked at.
class UILobby_Button_HideUI : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
