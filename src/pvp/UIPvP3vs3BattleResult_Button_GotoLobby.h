/*
 * Declares the result screen's button that leads to the lobby.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP3vs3BattleResult_Button_GotoLobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
