#pragma once
// Brings the HUD back.

#include "ui/UIButtonBase.h"

/// Brings the HUD back.
class UILobby_Button_ShowUI : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
