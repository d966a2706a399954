#pragma once
// Closes the screen.

#include "ui/UIButtonBase.h"

/// Closes the screen.
class UILobbyChange_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
