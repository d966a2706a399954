#pragma once
// Opens the profile popup.

#include "ui/UIButtonBase.h"

/// Opens the profile popup.
class UILobby_Button_UserInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
