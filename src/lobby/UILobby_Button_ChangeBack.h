#pragma once
// Opens the lobby customisation.

#include "ui/UIButtonBase.h"

/// Opens the lobby customisation.
class UILobby_Button_ChangeBack : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
