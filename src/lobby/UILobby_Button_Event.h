#pragma once
// Opens the event window.

#include "ui/UIButtonBase.h"

/// Opens the event window.
class UILobby_Button_Event : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
