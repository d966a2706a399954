#pragma once
// Leaves the battle (Event_Battle_Click_Exit); an arena battle ends as a loss.

#include "ui/UIButtonBase.h"

/// Leaves the battle (Event_Battle_Click_Exit); an arena battle ends as a loss.
class UIBattlePause_Button_Lobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
