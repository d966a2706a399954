#pragma once
// Leaves the battle for the lobby.

#include "ui/UIButtonBase.h"

/// Leaves the battle for the lobby.
class UIBattle_Button_GotoLobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
