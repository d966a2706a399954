#pragma once

#include "ui/UIButtonBase.h"

/// Ends the edit menu.
class UITeam_Button_CharacterEditEnd : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
