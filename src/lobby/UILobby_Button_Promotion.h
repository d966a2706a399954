#pragma once
// Opens the promotion list.

#include "ui/UIButtonBase.h"

/// Opens the promotion list.
class UILobby_Button_Promotion : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
